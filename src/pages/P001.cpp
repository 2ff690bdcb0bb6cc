/*
 * Sets up the dress-up page in two stages. While initialising, initSceneJson builds the model,
 * picker and pets and leaves the model transparent and the pets hidden; when the entry transition
 * ends, onEnterTransitionDidFinish fades the model in and shows the picker. The saved new-player
 * flag decides whether the finger hint starts, and the first touch on a picker category both stops
 * the hint and clears that flag. The two snapshot hooks work as a pair that hides the picker and
 * brings it back.
 */
#include "pages/P001.h"

#include <new>
#include <vector>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/Model.h"
#include "engine/actions/AppearanceActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/StarProgressBar.h"

namespace {

constexpr const char* kLightName = "light";
constexpr const char* kLightMaskName = "light_mask";
constexpr const char* kFinishParticleName = "finishparticle";

// The pets: numbers 8 to 17, two drawn at their places.
constexpr int kFirstPet = MODEL_FOX;
constexpr int kLastPet = MODEL_SQUIRREL;
constexpr const char* kPetNodes[] = {"modelpet001", "modelpet002"};

// The entrance.
constexpr float kRevealSeconds = 0.3f;
constexpr float kAutoAnimationDelay = 4.0f;
constexpr float kAutoAnimationInterval = 13.0f;
constexpr const char* kEntrySound = "Common:023";
constexpr const char* kRevealParticle = "character.plist";
constexpr int kParticleZOrder = 200;
constexpr const char* kRoomVoice = "P001:001";
constexpr float kStarBarDelay = 1.0f;
constexpr float kPickerDelay = 2.0f;

// The drag hint: from 30 left of the picker to the page's centre, after 4 s, every 6 s.
constexpr float kDragTipLeft = 30.0f;
constexpr float kDragTipDelay = 4.0f;
constexpr unsigned int kDragTipRepeats = 429496729u;
constexpr float kDragTipMoveTime = 0.0f;
constexpr float kDragTipPause = 6.0f;

}  // namespace

engine::Node* P001::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P001();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P001::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P001::getGameNumber() const { return GAME_DRESS_UP_ROOM; }

bool P001::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return true;
}

void P001::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    // Returning here also skips the model, the picker and the pets, so the later methods test
    // those pointers before they use them.
    if (!_sceneJson) {
        engine::log("P001: no page layout %s", file.c_str());
        return;
    }
    if (engine::Node* light = _sceneJson->getSubNode(kLightName)) light->setOpacity(0);
    if (engine::Node* mask = _sceneJson->getSubNode(kLightMaskName)) mask->setVisible(false);
    if (engine::Node* particles = _sceneJson->getSubNode(kFinishParticleName))
        HVUtils::setIsParticlesInNodeVisible(particles, false);

    model = initModel(MODEL_MIRRA, MODEL_TYPE_STAND);
    // Made transparent rather than invisible, because the entrance is a FadeTo, which changes
    // opacity only and would leave an invisible node unseen.
    if (model) model->setOpacity(0);
    initScrollMenu(kDressModeMirra);
    initNPCModel();
    // Set after initScrollMenu, when the picker can be there. The lambda holds a bare pointer to
    // the page, so the callback must not be called once the page is gone.
    if (picker) picker->_categoryTouchedCallback = [this](engine::Node*, GXTouchEvent*) { onCategoryTouched(); };
}

void P001::initNPCModel() {
    std::vector<int> pets;
    for (int number = kFirstPet; number <= kLastPet; ++number) pets.push_back(number);
    // Shuffling the whole list and taking the first two gives different pets without a retry: an
    // order beginning 12, 9 puts 12 at "modelpet001" and 9 at "modelpet002".
    GameUtils::MakeRandomVector(pets);
    for (int i = 0; i < 2; ++i) {
        engine::Node* place = _sceneJson ? _sceneJson->getSubNode(kPetNodes[i]) : nullptr;
        if (!place) {
            engine::log("P001: the page layout has no \"%s\"", kPetNodes[i]);
            // A missing place costs only its own pet; the other place is still filled.
            continue;
        }
        Model* pet = Model::create(place, pets[i], MODEL_TYPE_STAND, false, false);
        if (!pet) continue;
        // Pet and place are hidden separately, so code that reveals a spectator has to see to
        // both.
        pet->setVisible(false);
        place->setVisible(false);
        spectators[Model::getModeNameByNo(static_cast<MODELNAME>(pets[i]), MODEL_TYPE_STAND)] = pet;
    }
}

void P001::onCategoryTouched() {
    // dragTipNode doubles as the sign that a hint is running. It is cleared with the stop, so
    // further touches do not stop it a second time.
    if (dragTipNode) {
        HVTipHelper::stopFingerDragTip(this);
        dragTipNode = nullptr;
    }
    // Outside the test on purpose of order: a touch that comes while no hint runs still keeps the
    // next entry from starting one.
    GameSaveData::getInstance()->setNewPlayTechP001(false);
}

void P001::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (model) {
        model->runAction(engine::FadeTo::create(kRevealSeconds, 255));
        model->setAutoAnimationEnable(true, kAutoAnimationDelay, kAutoAnimationInterval);
        model->setClickAnimationEnable(true, 0.0f);
    }
    Common::sound.play(kEntrySound);
    // Tested apart from the block above so that the entry sound plays between the two, with or
    // without a model.
    if (model) {
        HVUtils::playParticle(kRevealParticle, model, kParticleZOrder);
        model->clickVoiceKey = kRoomVoice;
        model->autoVoiceKey = kRoomVoice;
    }
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(1, false, true);
    }
    if (picker) picker->show(true, kPickerDelay, true);
    if (GameSaveData::getInstance()->getIsNewPlayTechP001()) startDragTip();
}

void P001::startDragTip() {
    if (!picker || !picker->getParent()) return;
    // The picker's position is in its parent's coordinates and the hint's in the page's, so it
    // goes through world space. With an unscaled page at the world origin, a picker at (500, 300)
    // gives a start of (470, 300).
    const engine::Vec2 pickerWorld = picker->getParent()->convertToWorldSpace(picker->getPosition());
    const engine::Vec2 from = convertToNodeSpace(pickerWorld - engine::Vec2(kDragTipLeft, 0.0f));
    const engine::Vec2 to(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    dragTipNode = HVTipHelper::playFingerDragTip(this, from, to, kDragTipDelay, kDragTipRepeats, nullptr,
                                                 kDragTipMoveTime, kDragTipPause);
}

void P001::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (picker) picker->setVisible(false);
}

void P001::onSnapshotClosed() {
    DressLayer::onSnapshotClosed();
    if (picker) picker->setVisible(true);
}

namespace {
// Nothing uses this object by name; constructing it at program start is what ties the game number
// to the page's factory and preloader.
const PLoader registration(GAME_DRESS_UP_ROOM, &P001::createSceneNode, &P001::asyncLoadSceneResource);
}  // namespace
