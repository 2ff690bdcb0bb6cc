/*
 * Implements the items of a menu as three layers: a node with a callback, one that shows another
 * node, and one that builds its own text label. Each init function calls the one of the layer
 * below, so a font item passes through initWithString(), initWithLabel() and initWithCallback().
 * The font name and size are shared by all font items and read when an item is initialised, so
 * later changes leave existing items as they are.
 */
#include "engine/nodes/menus/MenuItem.h"

#include "engine/nodes/labels/Label.h"

namespace engine {
namespace {

constexpr const char* kDefaultFontName = "Arial";
constexpr int kDefaultFontSize = 32;

// A local static is built on first use, so the name is ready even for code that runs during static
// initialisation.
std::string& fontName() {
    static std::string name = kDefaultFontName;
    return name;
}

int fontSize = kDefaultFontSize;

}  // namespace

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    auto* item = new MenuItem();
    return autoreleaseIfInitialised(item, item->initWithCallback(callback));
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item.
    retain();
    // Calling a copy keeps the running function alive if the callback replaces or clears
    // callback_.
    const ccMenuCallback callback = callback_;
    callback(this);
    release();
}

// Position (100, 50), an anchor at (20, 10) points and size 40 x 20 give a box from (80, 40).
// Scale and rotation are not applied.
Rect MenuItem::rect() const {
    const Vec2& anchor = getAnchorPointInPoints();
    return Rect(getPosition().x - anchor.x, getPosition().y - anchor.y, getContentSize().width,
                getContentSize().height);
}

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
    auto* item = new MenuItemLabel();
    return autoreleaseIfInitialised(item, item->initWithLabel(label, callback));
}

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
    if (!label || !initWithCallback(callback)) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label_) {
        setContentSize(Size::ZERO);
        return;
    }
    // With its anchor and position at zero the node covers the item's content rectangle from the
    // origin, which is the area tested for taps.
    label_->setAnchorPoint(Vec2::ZERO);
    label_->setPosition(Vec2::ZERO);
    addChild(label_);
    setContentSize(label_->getContentSize());
}

// Does nothing when the shown node is not a Label. The size is copied again because the tap area
// would otherwise keep the old text's extent.
void MenuItemLabel::setString(const std::string& text) {
    auto* label = dynamic_cast<Label*>(label_);
    if (!label) return;
    label->setString(text);
    setContentSize(label->getContentSize());
}

MenuItemFont* MenuItemFont::create(const std::string& text, const ccMenuCallback& callback) {
    auto* item = new MenuItemFont();
    return autoreleaseIfInitialised(item, item->initWithString(text, callback));
}

bool MenuItemFont::initWithString(const std::string& text, const ccMenuCallback& callback) {
    Label* label = Label::createWithSystemFont(text, fontName(), static_cast<float>(fontSize));
    return label && initWithLabel(label, callback);
}

void MenuItemFont::setFontName(const std::string& name) { fontName() = name; }

const std::string& MenuItemFont::getFontName() { return fontName(); }

void MenuItemFont::setFontSize(int size) { fontSize = size; }

int MenuItemFont::getFontSize() { return fontSize; }

void MenuItemFont::resetFontForTesting() {
    fontName() = kDefaultFontName;
    fontSize = kDefaultFontSize;
}

}  // namespace engine
