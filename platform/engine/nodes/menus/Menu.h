#pragma once
#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;
class Touch;

/// A layer of menu items that takes taps: a touch that begins on an enabled, visible item is claimed and
/// swallowed, the item is selected while the finger is on it, and lifting the finger on it activates it.
/// The menu fills the window, ignores its anchor and starts at the window's centre (callers usually place it
/// at (0, 0) and their items in window points).
class Menu : public Layer {
public:
    /// An empty menu.
    static Menu* create();
    /// A menu of the items (null items are skipped), in order.
    template <typename... Items>
    static Menu* create(Items... items) {
        return createWithArray({static_cast<MenuItem*>(items)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    /// A disabled menu takes no touches.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onExit() override;

protected:
    /// Forgets a selected item that was removed.
    void onChildrenChanged() override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded();
    void onTouchCancelled();
    /// The front-most enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch);

    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;
    bool tracking_ = false;
};

}  // namespace engine
