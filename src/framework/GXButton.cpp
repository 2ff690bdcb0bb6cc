/*
 * Builds the button, manages its title label and ties animations and sound to the touch hooks. For
 * the squash type the hooks share pressedInside_: the press sets it, moves flip it as the finger
 * crosses the edge, and the lift reads it to decide on the release bounce. The animations scale
 * around the saved rest scale, so that is stored before the idle animation starts on entering.
 */
#include "framework/GXButton.h"

#include "base/Ref.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXUtils.h"

namespace {

/// Above the nine-slice sprite (z 0) in the protected node.
constexpr int kTitleZOrder = 1;
constexpr float kClickSoundVolume = 1.0f;

}  // namespace

GXButton::ClickAniType GXButton::s_defaultClickAniType = GXButton::kClickAniNone;
GXButton::NormalAniType GXButton::s_defaultNormalAniType = GXButton::kNormalAniNone;
std::string GXButton::s_defaultClickSoundName;

void GXButton::resetDefaultsForTesting() {
    s_defaultClickAniType = kClickAniNone;
    s_defaultNormalAniType = kNormalAniNone;
    s_defaultClickSoundName.clear();
}

GXButton* GXButton::create(const std::string& file) {
    auto* button = new GXButton();
    return engine::autoreleaseIfInitialised(button, button->initWithFile(file, true));
}

GXButton* GXButton::create() { return engine::createAutoreleased<GXButton>(); }

GXButton::GXButton()
    : clickAniType_(s_defaultClickAniType),
      normalAniType_(s_defaultNormalAniType),
      clickSoundName_(s_defaultClickSoundName) {
    keepContentSize(true);
}

// ---- title ----

void GXButton::addTitleLabel(engine::Label* label) {
    titleLabel_ = label;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Placed once: a later change of the button's size leaves it where it is.
    label->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    getProtectedNode()->addChild(label, kTitleZOrder);
}

void GXButton::addTitleLabel(engine::Label* label, const engine::Color3B& textColor) {
    label->setTextColor(engine::Color4B(textColor, 255));
    addTitleLabel(label);
}

// Lets font, size and colour be set before there is text. The label stays hidden until setTitle
// gives it a string that is not empty.
engine::Label* GXButton::ensureTitleLabel() {
    if (titleLabel_) return titleLabel_;
    engine::Label* label = engine::Label::create();
    label->setVisible(false);
    addTitleLabel(label);
    return label;
}

void GXButton::setTitle(const std::string& text) {
    engine::Label* label = ensureTitleLabel();
    label->setString(text);
    label->setVisible(!text.empty());
}

void GXButton::setTitle(const std::string& text, const std::string& fontFile, float fontSize,
                        const engine::Color3B& color) {
    // A label made on demand by another setter counts as a title too, and then this call changes
    // nothing.
    if (!titleLabel_) addTitleLabel(engine::Label::createWithTTF(text, fontFile, fontSize), color);
}

void GXButton::setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Color3B& color) {
    if (!titleLabel_) addTitleLabel(engine::Label::createWithSystemFont(text, fontName, fontSize), color);
}

void GXButton::setTitleFont(const std::string& fontFile) {
    engine::Label* label = ensureTitleLabel();
    engine::TTFConfig config = label->getTTFConfig();
    config.fontFilePath = fontFile;
    label->setTTFConfig(config);
}

void GXButton::setTitleFontSize(float size) {
    engine::Label* label = ensureTitleLabel();
    engine::TTFConfig config = label->getTTFConfig();
    // The font file decides which size is set, so a TrueType title needs setTitleFont before this
    // call.
    if (config.fontFilePath.empty()) {
        label->setSystemFontSize(size);
        return;
    }
    config.fontSize = size;
    label->setTTFConfig(config);
}

void GXButton::setTitleColor(const engine::Color3B& color) { ensureTitleLabel()->setColor(color); }

// ---- types ----

void GXButton::setClickAniType(ClickAniType type) {
    clickAniType_ = type;
    // A button that is not running yet gets this in onEnterTransitionDidFinish.
    if (type == kClickAniSquash && isRunning()) setMoveAble(true);
}

void GXButton::setNormalAniType(NormalAniType type) {
    normalAniType_ = type;
    if (isRunning()) playNormalAni();
}

// ---- event hooks ----

void GXButton::doEventClick(engine::Node* node, GXTouchEvent* event) {
    // playClickAniScale both tests and starts the pulse. When it refuses, neither the sound nor
    // GXBase's click follows.
    if (clickAniType_ == kClickAniPulse && !playClickAniScale()) return;
    // An unregistered key plays nothing; the click goes on.
    if (!clickSoundName_.empty()) GXUtils::playEffect(clickSoundName_, false, kClickSoundVolume);
    GXBase::doEventClick(node, event);
}

bool GXButton::doEventTouchAble(engine::Node* node, GXTouchEvent* event) {
    if (clickAniType_ == kClickAniSquash) {
        // The idle animation also drives the scale and would fight the squash. The release bounce
        // starts it again.
        stopActionByTag(kTagNormal);
        pressedInside_ = true;
        runSquash();
    }
    return GXBase::doEventTouchAble(node, event);
}

bool GXButton::doEventWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    if (clickAniType_ != kClickAniSquash) return GXBase::doEventWillMoveTo(node, event);
    // Only a crossing of the edge starts an action: press, slide off and slide back give squash,
    // leave bounce, squash, while moves on one side start nothing.
    const bool inside = containsTouchLocation(event->touch);
    if (inside && !pressedInside_) {
        pressedInside_ = true;
        runSquash();
    } else if (!inside && pressedInside_) {
        pressedInside_ = false;
        runLeaveBounce();
    }
    // Movable only to hear of the finger's moves: the button stays where it is.
    GXBase::doEventWillMoveTo(node, event);
    // On false, dragTo returns before it sets the position or calls doEventMoving. GXBase's answer
    // is dropped.
    return false;
}

void GXButton::doEventTouchEnded(engine::Node* node, GXTouchEvent* event) {
    // The flag stays: the next press sets it again.
    if (clickAniType_ == kClickAniSquash && pressedInside_) runReleaseBounce();
    GXBase::doEventTouchEnded(node, event);
}

void GXButton::onEnterTransitionDidFinish() {
    GXSpriteImageView::onEnterTransitionDidFinish();
    // The idle animation reads the saved scale when it is built, so the save has to come first. A
    // button entering at scale 2 then breathes between 2 and 1.6.
    saveCurrentScale();
    playNormalAni();
    if (clickAniType_ == kClickAniSquash) setMoveAble(true);
}
