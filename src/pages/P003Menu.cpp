/*
 * Offers two buttons and passes control to the stored callback of the one clicked. Both buttons
 * share the same touch handlers and are told apart by tag only. After init they have scale 0, so
 * showBtn must run before the player can use them. A press locks the chooser, and the release
 * either unlocks it or goes on to the callback.
 */
#include "pages/P003Menu.h"

#include <new>

#include "app/Common.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/Model.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXActionInstant.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/Interaction.h"

using namespace std::placeholders;

namespace {

constexpr const char* kDoubleLabel = "double";
constexpr const char* kDoubleKey = "p003_menu:double";
constexpr const char* kHeroinePlace = "model";
/// The heroine idles after 5 s, every 13 s.
constexpr float kAutoAnimationDelay = 5.0f;
constexpr float kAutoAnimationInterval = 13.0f;
constexpr const char* kHeroineParticle = "love.plist";
constexpr const char* kShowSound = "P003:012";
constexpr float kShowSoundDelay = 1.8f;
/// The buttons spin in after this wait.
constexpr float kSpinInWait = 2.0f;
constexpr float kSpinDegrees = 360.0f;
constexpr int kBreathKind = 0;
constexpr const char* kClickParticle = "particles/magic.plist";
constexpr int kSparkleZOrder = 999999;
constexpr const char* kClickSound = "P003:013";

}  // namespace

P003Menu* P003Menu::create() {
    auto* menu = new (std::nothrow) P003Menu();
    return menu ? engine::autoreleaseIfInitialised(menu, menu->init()) : nullptr;
}

bool P003Menu::init() {
    if (!GXLayer::init()) return false;
    layout_ = GXLayerJson::create(kLayoutFile);
    if (!layout_) {
        engine::log("P003Menu: no layout %s", kLayoutFile);
        return false;
    }
    addChild(layout_);
    easyButton_ = layout_->getSubSprite("easy");
    hardButton_ = layout_->getSubSprite("hard");
    if (!easyButton_ || !hardButton_) {
        engine::log("P003Menu: the layout lacks the \"easy\" or the \"hard\" button");
        return false;
    }
    for (GXSprite* button : {easyButton_, hardButton_}) {
        button->setOnTouchAble(std::bind(&P003Menu::onBtnTouchAble, this, _1, _2));
        button->setOnWillMoveTo(std::bind(&P003Menu::onBtnWillMoveTo, this, _1, _2));
        button->setOnTouchEnded(std::bind(&P003Menu::onBtnTouchEnded, this, _1, _2));
        // The buttons stay invisible until showBtn grows them to scale 1.
        button->setScale(0.0f);
    }
    easyButton_->setTag(kEasyTag);
    hardButton_->setTag(kHardTag);
    // Without a message the layout's own text stays.
    GameUtils::setLableString(dynamic_cast<engine::Label*>(hardButton_->getChildByName(kDoubleLabel)), kDoubleKey);
    initHeroine();
    return true;
}

// The heroine is optional: a missing place or a failed model does not make init fail. The
// placeholder is hidden in both outcomes of Model::create.
void P003Menu::initHeroine() {
    engine::Node* place = layout_->getSubNode(kHeroinePlace);
    if (!place) {
        engine::log("P003Menu: no place \"%s\" for the heroine", kHeroinePlace);
        return;
    }
    if (Model* heroine = Model::create(place, MODEL_MIRRA, MODEL_TYPE_STAND, true, false)) {
        heroine->setAutoAnimationFromConfig();
        heroine->setClickAnimationFromConfig();
        heroine->setAutoAnimationEnable(true, kAutoAnimationDelay, kAutoAnimationInterval);
        heroine->setClickAnimationEnable(true, 0.0f);
        heroine->clickParticleFile = kHeroineParticle;
    }
    place->setVisible(false);
}

// The seconds cover the spin alone and come on top of the fixed wait: with 0.5 a button can be
// pressed after 2.5 s. The sound starts 0.2 s before the spin.
void P003Menu::showBtn(float seconds) {
    Common::sound.play(kShowSound, 0.0f, kShowSoundDelay, false, nullptr, 1.0f);
    for (GXSprite* button : {easyButton_, hardButton_}) {
        button->setEnabled(false, true);
        // The button is enabled only after the spawn has ended, so it cannot be pressed half
        // grown. The last lambda captures the pointer by value, since a reference to the loop
        // variable would dangle by the time it runs.
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSpinInWait),
            engine::Spawn::create(engine::RotateBy::create(seconds, kSpinDegrees), engine::ScaleTo::create(seconds, 1.0f)),
            GXActionSetEnabled::create(true, true),
            engine::CallFunc::create([button] { Interaction::idle(button, kBreathKind, 0.0f, 1.0f, nullptr); })));
    }
}

bool P003Menu::onBtnTouchAble(engine::Node* node, GXTouchEvent* /*event*/) {
    Interaction::stopIdle(node);
    // Only the dragged-off branch of onBtnTouchEnded lifts this lock; a click leaves it in place.
    setEnabled(false, true);
    return true;
}

void P003Menu::onBtnTouchEnded(engine::Node* node, GXTouchEvent* event) {
    if (!event->isClick()) {
        Interaction::idle(node, kBreathKind, 0.0f, 1.0f, nullptr);
        setEnabled(true, true);
        return;
    }
    GameUtils::playParticle(node, kClickParticle, engine::Vec2::ZERO, kSparkleZOrder, true);
    HVActionHelper::playBounceAction(node, 1, false);
    if (isSoundKeyKnown(kClickSound)) Common::sound.play(kClickSound);
    // A reference, so that clearing it below empties the member and not a copy. Any tag other than
    // the easy one selects the hard callback.
    std::function<void()>& callback = node->getTag() != kEasyTag ? hardCallback_ : easyCallback_;
    if (!callback) return;
    // Moved out first: the callback runs once and may replace the chooser's callbacks.
    const std::function<void()> chosen = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing this
    // before the call keeps a callback that the chosen one may set.
    callback = nullptr;
    chosen();
    // This still uses the menu after the callback has returned, so the callback must leave the
    // menu alive.
    setVisible(false);
}
