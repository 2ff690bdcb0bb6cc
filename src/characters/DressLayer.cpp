// The dress-up page base: the dress target, the picker of each mode, taps and drops on the character, and the
// operations the subclasses call on entry.
#include "characters/DressLayer.h"

#include <cstdio>
#include <vector>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "config/ConfigDataTemplate.h"
#include "config/DressConfig.h"
#include "engine/WeakNode.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/StarProgressBar.h"
#include "ui/VScrollLayer.h"

namespace {

// Turns the picker's taps and drops into changes of the character's dress. Both kinds of input end
// in changeDressup, which dresses the model, lets playParticle reward the change and record its
// category, and then relights the star bar from those records. The methods share the pointers
// model and picker, and either may be null while the page is set up or after a failed build. The
// subclass has to store initModel's result in model before it calls displayCurrentModel, which
// does nothing without a target. The mode stored by initScrollMenu later decides what
// refreshScrollSelectState marks.
constexpr const char* kModelNodeName = "model";
constexpr float kMaleGuestLift = 40.0f;
constexpr float kCategoryIconSpacing = 20.0f;

/// The categories of a mode, in picker order.
const std::vector<std::string>& categoriesOf(eDressMode mode) {
    // The suffixes matter as much as the order: reactions, particles and the banner check test
    // endings such as "dress", "hair" or "shoes", so a renamed category can change its effects
    // without any error. The lists are static because the function returns references to them.
    static const std::vector<std::string> mirra = {"mirra_hair",  "mirra_crown", "mirra_mask",
                                                   "mirra_dress", "mirra_apron", "mirra_necklace"};
    static const std::vector<std::string> femaleGuest = {"fguest_crown", "fguest_dress", "fguest_mask",
                                                         "fguest_socks", "fguest_shoes"};
    static const std::vector<std::string> maleGuest = {"mguest_crown", "mguest_dress", "mguest_mask",
                                                       "mguest_shoes"};
    static const std::vector<std::string> femaleGuestCancel = {"fguest_cancel", "fguest_crown", "fguest_dress",
                                                               "fguest_mask",   "fguest_socks", "fguest_shoes"};
    switch (mode) {
        case kDressModeMirra: return mirra;
        case kDressModeFemaleGuest: return femaleGuest;
        case kDressModeFemaleGuestCancel: return femaleGuestCancel;
        default: return maleGuest;
    }
}

// Must equal the first entry of the femaleGuestCancel list; dressCategoryTansyClicked compares a
// tapped icon's string with it.
constexpr const char* kCancelCategory = "fguest_cancel";

// Drops and returns of a dragged copy.
constexpr float kDropFlySeconds = 0.3f;
// Shorter than the flight, so the copy is fully opaque for its last 0.1 s before it is hidden.
constexpr float kDropFadeSeconds = 0.2f;
constexpr float kReturnSeconds = 0.3f;

// The stars by dressed categories.
constexpr int kThreeStarsAbove = 5;
// Inclusive, while kThreeStarsAbove is exclusive: 2 dressed categories give 1 star, 3 to 5 give 2,
// and 6 give 3.
constexpr int kTwoStarsFrom = 3;

// The reveal of the target.
constexpr float kRevealFadeSeconds = 0.3f;
constexpr const char* kRevealParticle = "character.plist";
constexpr int kParticleZOrder = 200;
constexpr const char* kRevealSound = "Common:014";
constexpr float kScrollDemoDelay = 1.5f;
constexpr float kAutoAnimationDelay = 4.0f;
constexpr float kAutoAnimationInterval = 13.0f;

struct RemarkVoice {
    const char* modelName;
    const char* voiceKey;
};
constexpr RemarkVoice kRemarkVoices[] = {
    {"mirra", "Common:076"},    {"quenby", "Common:078"},   {"tansy", "Common:080"},
    {"mguest_a", "Common:079"}, {"mguest_b", "Common:079"},
};
constexpr const char* kOtherRemarkVoice = "Common:077";

}  // namespace

DressLayer::DressLayer() = default;

DressLayer::~DressLayer() = default;

std::string DressLayer::remarkVoiceKey(const std::string& modelName) {
    for (const RemarkVoice& row : kRemarkVoices)
        if (modelName == row.modelName) return row.voiceKey;
    return kOtherRemarkVoice;
}

// Looks up the stand name whatever type the model was built with, so the result can be compared
// with the keys of spectators and with literals such as "mirra".
std::string DressLayer::targetName() const {
    return model ? Model::getModeNameByNo(static_cast<MODELNAME>(model->getModelNo()), MODEL_TYPE_STAND) : "";
}

// The name and the placeholder are checked before anything is built. The placeholder is hidden
// only once the model exists, so a failed build leaves the layout as it was.
Model* DressLayer::initModel(int number, ModelType type) {
    const std::string name = Model::getModeNameByNo(static_cast<MODELNAME>(number), type);
    if (name.empty()) return nullptr;
    engine::Node* placeholder = _sceneJson ? _sceneJson->getSubNode(kModelNodeName) : nullptr;
    if (!placeholder) {
        engine::log("DressLayer: the page layout has no \"%s\"", kModelNodeName);
        return nullptr;
    }
    Model* target = Model::create(placeholder, number, type, true, false);
    if (!target) return nullptr;
    target->setAutoAnimationFromConfig();
    target->setClickAnimationFromConfig();
    placeholder->setVisible(false);
    if (GXUtils::startWith(name, "mguest")) target->setPositionY(target->getPositionY() + kMaleGuestLift);
    target->clickVoiceKey = remarkVoiceKey(name);
    return target;
}

void DressLayer::initScrollMenu(eDressMode mode) {
    dressMode = mode;
    // The old picker leaves the page before a new one is created, so two never show together. If
    // creation fails the pointer stays null, which is why the other methods test it.
    if (picker) {
        picker->removeFromParent();
        picker = nullptr;
    }
    picker = ScrollDoubleLayer::create(kDirectionRight, this);
    if (!picker) return;
    picker->initCategoryIcons(categoriesOf(mode), kCategoryIconSpacing);
    if (mode == kDressModeMirra) picker->updataCloseBtn();
    // Only this mode has an entry that is not a real category. Once the callback is set, the
    // handler must open the ordinary categories itself through clickedCategory.
    if (mode == kDressModeFemaleGuestCancel)
        picker->_categoryClickCallback = [this](engine::Node* icon, GXTouchEvent* event) {
            dressCategoryTansyClicked(icon, event);
        };
    picker->_itemClickCallback = [this](engine::Node* item, GXTouchEvent* event) { dressItemClicked(item, event); };
    picker->_itemDragEndCallback = [this](engine::Node* item, GXTouchEvent* event) { dressItemDragEnd(item, event); };
}

void DressLayer::refreshScrollSelectState() {
    if (!picker || !model) return;
    if (dressMode != kDressModeFemaleGuest && dressMode != kDressModeMaleGuest &&
        dressMode != kDressModeFemaleGuestCancel)
        return;
    // The cancel mode is mapped to the plain female list, so the model is never asked what it
    // wears in the cancel category.
    const eDressMode guestMode = dressMode == kDressModeMaleGuest ? kDressModeMaleGuest : kDressModeFemaleGuest;
    for (const std::string& category : categoriesOf(guestMode)) {
        const int item = model->getCategorySelectedIndex(category);
        picker->setItemIsSelected(category, item, item > 0, nullptr);
    }
}

int DressLayer::getDressStars() const {
    int dressed = 0;
    for (const auto& entry : dressedCategories)
        if (entry.second > 0) ++dressed;
    if (dressed > kThreeStarsAbove) return 3;
    if (dressed >= kTwoStarsFrom) return 2;
    return 1;
}

void DressLayer::changeDressup(std::string category, int item) {
    if (!model) return;
    // Both conditions are needed. With hair 3 worn and the crown changed last, tapping hair 3
    // again passes this test and is applied and rewarded anew; a second tap right after that is
    // ignored.
    if (model->getCategorySelectedIndex(category) == item && model->getLastDressCategory() == category) return;
    GameSaveData::getInstance()->setNewPlayTechP001(true);
    if (_sceneJson) HVTipHelper::stopFingerDragTip(_sceneJson);
    model->changeDressUp(category, item, false);
    if (item > 0) {
        // Hair is forced, so it skips the one-second limit that playParticle puts on other
        // categories.
        playParticle(category, category == "mirra_hair");
        showNextButton();
    }
    // Has to follow playParticle, which enters the category in dressedCategories. If two
    // categories were dressed and this is the third, the bar goes to 2 stars; computed earlier it
    // would still show 1.
    if (_starProgressBar) _starProgressBar->lightToStar(getDressStars(), true, true);
}

void DressLayer::dressItemClicked(engine::Node* item, GXTouchEvent* /*event*/) {
    const GXBase* icon = item ? GXBase::convertToGXBase(item) : nullptr;
    if (!icon) return;
    const GXBase* background = item->getParent() ? GXBase::convertToGXBase(item->getParent()) : nullptr;
    // The selection is read from the icon's parent, the item number from the icon's tag. Tag 4 on
    // a selected background gives item 4, on an unselected one item 0, which takes the category
    // off.
    const int index = background && background->isSelected() ? static_cast<int>(icon->getUserTag()) : 0;
    changeDressup(icon->getUserString(), index);
}

// Uses model without a test; dressItemDragEnd and playParticle make sure there is one before they
// call.
engine::Vec2 DressLayer::dropPointInWorld(const std::string& category) const {
    // Categories without a row (the guests') use the skeleton's origin.
    const DressConfig* row = ConfigDataTemplate<DressConfig>::find(category);
    const engine::Vec2 local = row ? engine::PointFromString(row->dropPoint) : engine::Vec2::ZERO;
    return model->getSkeleton()->convertToWorldSpace(local);
}

void DressLayer::dressItemDragEnd(engine::Node* item, GXTouchEvent* event) {
    const GXBase* icon = item ? GXBase::convertToGXBase(item) : nullptr;
    // The picker keeps the dragged copy in the item's user data; without a copy there is nothing
    // to land or return.
    auto* copy = item ? static_cast<engine::Node*>(item->getUserData()) : nullptr;
    if (!icon || !copy || !picker) return;
    // Category and number are read now and captured by value, because the landing callback runs
    // after the flight, when the icon may no longer exist.
    const std::string category = icon->getUserString();
    const int index = static_cast<int>(icon->getUserTag());
    // The picker, and with it the icon, may be replaced before the copy lands.
    engine::WeakNode<ScrollDoubleLayer> weakPicker(picker);
    engine::WeakNode<> weakItem(item);
    const auto resume = [weakPicker, weakItem] {
        if (ScrollDoubleLayer* owner = weakPicker.get()) owner->resumeScroll(weakItem.get());
    };
    // The touch itself must lie on the character; the position of the copy does not count.
    const bool onTarget = model && event && event->touch && model->containsTouchLocation(event->touch);
    if (!onTarget) {
        HVActionHelper::restoreNodeToSavedProperty(copy, kReturnSeconds, resume);
        return;
    }
    // MoveTo works in the coordinates of the copy's parent, so the world point is converted to
    // that space first.
    const engine::Vec2 drop = copy->getParent()->convertToNodeSpace(dropPointInWorld(category));
    copy->stopAllActions();
    // The spawn lasts as long as its longer part, 0.3 s. Only then is the copy hidden, the item
    // applied and the picker's scrolling resumed, so the dress changes when the copy arrives.
    copy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kDropFlySeconds, drop),
                              engine::FadeTo::create(kDropFadeSeconds, 255)),
        engine::Hide::create(), engine::CallFunc::create([this, category, index, resume] {
            changeDressup(category, index);
            resume();
        })));
}

void DressLayer::dressCategoryTansyClicked(engine::Node* icon, GXTouchEvent* /*event*/) {
    const GXBase* base = icon ? GXBase::convertToGXBase(icon) : nullptr;
    if (!base || !picker) return;
    if (base->getUserString() != kCancelCategory) {
        picker->clickedCategory(dynamic_cast<GXSprite*>(icon), true);
        return;
    }
    // Next is shown here because the cancel path does not go through changeDressup, which shows it
    // for items above 0.
    showNextButton();
    if (model) model->showWithDefaultConfig(false);
    // Must come after the reset, since the marks are read back from what the model wears.
    refreshScrollSelectState();
}

void DressLayer::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (picker && (GXUtils::endWith(picker->getCategory(), "shoes") || GXUtils::endWith(picker->getCategory(), "socks")))
        GXUtils::hideAds();
}

void DressLayer::displayCurrentModel(float delay) {
    if (!model) return;
    // The sequence runs on the model, so it ends with the model if that is removed during the
    // delay.
    model->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
        // Started as an action of its own, so the sound, the picker and the rest of this callback
        // begin with the fade instead of after it.
        model->runAction(engine::FadeTo::create(kRevealFadeSeconds, 255));
        HVUtils::playParticle(kRevealParticle, model, kParticleZOrder);
        Common::sound.play(kRevealSound);
        if (picker) picker->show(true, 0.0f, true);
        if (firstShow) {
            firstShow = false;
            char key[32];
            // The key differs by mode, for example "dress_1" for a female guest, so each mode's
            // demo is kept apart. The longest int needs 18 bytes with the prefix and terminator,
            // well within 32.
            std::snprintf(key, sizeof key, "dress_%i", static_cast<int>(dressMode));
            if (picker && picker->getItemList())
                HVActionHelper::playScrollBarDemoAction(picker->getItemList(), kScrollDemoDelay, key);
            showModelChangeUI();
        }
        // initModel only sets the animation lists; idle animations and click reactions are
        // switched on here, once the character is being revealed.
        model->setAutoAnimationEnable(true, kAutoAnimationDelay, kAutoAnimationInterval);
        model->setClickAnimationEnable(true, 0.0f);
        refreshScrollSelectState();
    })));
}

void DressLayer::noOperationCallback() {
    // finished is set as soon as Next is pressed, so this voice cannot start over the spectators'
    // remarks.
    if (!finished && model) HVUtils::playVoice(remarkVoiceKey(targetName()), 0.0f, 0.0f);
}

void DressLayer::setIdleParticleVisible(bool /*visible*/) {}

void DressLayer::showModelChangeUI() {}
