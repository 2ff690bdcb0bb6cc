#pragma once
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Label;

/// What a menu item calls when it is tapped; the argument is the item.
using ccMenuCallback = std::function<void(Ref*)>;

/// A tappable entry of a `Menu`: its box is its content rectangle; a tap that starts and ends on it
/// activates it, which calls its callback while it is enabled.
class MenuItem : public Node {
public:
    /// An item without picture (size zero) calling the callback.
    static MenuItem* create(const ccMenuCallback& callback = nullptr);
    virtual bool initWithCallback(const ccMenuCallback& callback);

    /// Calls the callback when enabled.
    virtual void activate();
    /// A finger came onto the item or left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(const ccMenuCallback& callback) { callback_ = callback; }
    /// The item's box in its parent's space (position less the anchor, content size).
    Rect rect() const;

private:
    ccMenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

/// An item that shows a node (usually a label) and takes its size.
class MenuItemLabel : public MenuItem {
public:
    /// Null for a null label.
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback = nullptr);
    virtual bool initWithLabel(Node* label, const ccMenuCallback& callback);

    /// Shows another node (held as the only drawn child at the item's origin); the size follows it.
    virtual void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    /// Sets the text when the shown node is a label; the size follows.
    virtual void setString(const std::string& text);

private:
    Node* label_ = nullptr;
};

/// An item showing a text in the system font of all font items (name and size set class-wide).
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text, const ccMenuCallback& callback = nullptr);
    virtual bool initWithString(const std::string& text, const ccMenuCallback& callback);

    /// The system font of items made afterwards; "Arial" (any name that is no font file is the bundled
    /// system font) and 32 points at first.
    static void setFontName(const std::string& name);
    static const std::string& getFontName();
    static void setFontSize(int size);
    static int getFontSize();
    /// Back to "Arial" at 32 points. The tests' reset calls it.
    static void resetFontForTesting();
};

}  // namespace engine
