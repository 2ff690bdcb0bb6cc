/*
 * Turns button taps and releases of the back and menu keys into calls to the toolbar's owner or to
 * the platform. A back key passes the visibility test, the search for a button and the shared time
 * test, and then takes the same path as a tap, followed by the back-key callback. The back-key
 * switch and the key times are static, so all toolbars share them, although each has a keyboard
 * listener of its own.
 */
#include "app/trkit/TRToolbar.h"

#include "app/trkit/ToolbarButtonTag.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "framework/GXButton.h"
#include "framework/GXUtils.h"

namespace {

constexpr const char* kBackKeyTime = "back";
constexpr const char* kMenuKeyTime = "menu";

// Keeps a node alive while a handler may remove it from its parent.
class Keeper {
public:
    explicit Keeper(engine::Node* node) : node_(node) { node_->retain(); }
    ~Keeper() { node_->release(); }
    // A copy would release the node a second time for a single retain.
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

private:
    engine::Node* node_;
};

}  // namespace

bool TRToolbar::s_backKeyEnabled = true;
std::map<std::string, int64_t> TRToolbar::s_keyClickedTimes;

TRToolbar* TRToolbar::create(const GXTouchCallback& onClick) {
    auto* toolbar = new TRToolbar();
    return engine::autoreleaseIfInitialised(toolbar, toolbar->init(onClick));
}

TRToolbar* TRToolbar::createBackKey(const std::function<void()>& onBackKey) {
    TRToolbar* toolbar = create(GXTouchCallback());
    if (toolbar) toolbar->setOnBackKey(onBackKey);
    return toolbar;
}

bool TRToolbar::init(const GXTouchCallback& onClick) {
    if (!GXLayer::init()) return false;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
        // Needed beyond the button press: the press may remove this toolbar from its parent, and
        // the back-key callback member is still read afterwards.
        Keeper keep(this);
        onKeyReleased(keyCode, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    clickCallback_ = onClick;
    return true;
}

GXButton* TRToolbar::addButton(const std::string& file, float x, float y, int tag, float scale, const char* joiner,
                               const char* suffix, int zOrder, int touchPriority) {
    GXButton* button = GXButton::create(file);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->setScale(scale);
    button->setTag(tag);
    button->setSelectedSpriteSuffix(joiner, suffix, false);
    button->setTouchSwallowsTouches(true);
    button->setTouchPriority(touchPriority);
    button->setOnClick([this](engine::Node* node, GXTouchEvent* event) {
        Keeper keep(this);
        onMenuButtonClick(node, event);
    });
    addChild(button, zOrder);
    return button;
}

GXButton* TRToolbar::getButtonByTag(int tag) const {
    return dynamic_cast<GXButton*>(getChildByTag(tag));
}

void TRToolbar::onMenuButtonClick(engine::Node* node, GXTouchEvent* event) {
    if (node && node->getTag() == TOOLBAR_BUTTON_MUSIC) {
        // The new state comes from the music alone and is written to both, so effects that were
        // out of step fall in line: with music on and effects muted, one tap mutes both. It is set
        // before the click callback runs, which therefore sees the new state.
        const bool mute = !GXUtils::getIsBGMusicMute();
        GXUtils::setIsBGMusicMute(mute);
        GXUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    if (clickCallback_) clickCallback_(node, event);
}

void TRToolbar::musicButtonStatus() {
    GXButton* toggle = getButtonByTag(TOOLBAR_BUTTON_MUSIC);
    if (!toggle) return;
    const bool muted = GXUtils::getIsBGMusicMute();
    const std::string& file = muted ? musicOffFile_ : musicOnFile_;
    const char* fallback = muted ? kDefaultMusicOffFile : kDefaultMusicOnFile;
    toggle->loadSpriteTexture(file.empty() ? std::string(fallback) : file, false, true);
}

void TRToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    musicOnFile_ = onFile;
    musicOffFile_ = offFile;
}

void TRToolbar::onEnter() {
    GXLayer::onEnter();
    // The mute state is shared beyond this toolbar and may have changed since the picture was last
    // loaded.
    musicButtonStatus();
}

void TRToolbar::resetForTesting() {
    s_backKeyEnabled = true;
    s_keyClickedTimes.clear();
}

GXButton* TRToolbar::findBackKeyButton() const {
    for (int tag : {TOOLBAR_BUTTON_BACK, TOOLBAR_BUTTON_HOME, TOOLBAR_BUTTON_CLOSE})
        if (GXButton* button = getButtonByTag(tag)) return button;
    return nullptr;
}

void TRToolbar::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (!GXUtils::isVisibleInParent(this)) return;
    switch (keyCode) {
        case engine::EventKeyboard::KeyCode::KEY_BACK: onBackKey(); break;
        case engine::EventKeyboard::KeyCode::KEY_MENU:
            // The menu key has a time of its own, so a menu press right after a back press is not
            // dropped.
            if (GXUtils::canClickWithStamps(s_keyClickedTimes, kMenuKeyTime, kKeyIntervalMs))
                GXUtils::callaction_void(kMenuKeyAction, "");
            break;
        default: break;
    }
}

void TRToolbar::onBackKey() {
    GXButton* button = findBackKeyButton();
    if (!s_backKeyEnabled) return;
    // A toolbar with nothing to do leaves the press to the toolbars below it.
    if (!button && !backKeyCallback_) return;
    // Tested last because an accepted press is recorded for all toolbars; a toolbar with nothing
    // to do would otherwise use it up. After a press accepted at 10000, one at 10500 is dropped
    // and one at 11000 is taken.
    if (!GXUtils::canClickWithStamps(s_keyClickedTimes, kBackKeyTime, kKeyIntervalMs)) return;
    // A button that refuses the press, being disabled or hidden, does not hold back the callback
    // below.
    if (button) pressBackKeyButton(button);
    // A copy: the callback may replace itself while it runs.
    if (const std::function<void()> callback = backKeyCallback_) callback();
}

void TRToolbar::pressBackKeyButton(GXButton* button) {
    // A disabled or hidden button still consumes the press.
    if (!button->isEnabled() || !(invisibleBackKey_ || GXUtils::isVisibleInParent(button))) return;
    Keeper keep(button);
    // Goes through the virtual method, so a derived toolbar's own tap handling also applies to the
    // back key.
    onMenuButtonClick(button, nullptr);
}
