/*
 * Sets up the night page and brings its characters on stage. Initialisation picks a talk from the
 * three-star count and walks through its lines, which fills speakers_ in speaking order and gives
 * the characters other than the heroine an entrance. Once the page's transition is over, the
 * heroine appears and the walkers set off. Each walker is then swapped for a standing figure, and
 * the swap at the second entrance starts the talk. The talk itself works on planIndex_ and
 * speakers_, so both must be ready before it begins.
 */
#include "restaurant/P051.h"

#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "config/AnimeTemplate.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "restaurant/P051Talk.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kLayoutFile = "game/json/night.json";
constexpr const char* kHeroineNode = "mirra";

/// Where an entering character starts walking and where it then stands: the first one crosses to "model002".
struct Entrance {
    const char* walkFrom;
    const char* standAt;
};
// Handed out in this order by addEntrant. The number of entries must not exceed the two slots of
// entrants_, because the bounds check there uses this table.
constexpr Entrance kEntrances[] = {{"model001walk", "model002"}, {"model002walk", "model001"}};

constexpr int kLastPerson = MODEL_TANSY;
// A row with this speaker number stands for a pet that is drawn when the characters are built.
constexpr int kPetLine = -1;

constexpr const char* kAppearSound = "Common:018";
constexpr const char* kAppearParticle = "particles/character.plist";
constexpr engine::Vec2 kAppearParticleOffset(0.0f, 100.0f);
constexpr int kTopZOrder = 999999;

// Together these set the start of the talk: 1 s of waiting, 3 s of walking and kTalkDelay of 2 s
// make 6 s after the entry.
constexpr float kWalkDelay = 1.0f;
constexpr float kWalkSeconds = 3.0f;
constexpr float kSwapFadeSeconds = 0.2f;
constexpr float kTalkDelay = 2.0f;

}  // namespace

engine::Node* P051::createSceneNode(void*) {
    auto* page = new (std::nothrow) P051();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P051::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P051::getGameNumber() const { return GAME_CLOSING_TIME; }

bool P051::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return true;
}

// Takes a talk from the stored rotation, so each call moves that rotation on; it is meant to run
// once per page.
void P051::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    GameSaveData* state = GameSaveData::getInstance();
    planIndex_ = closingtalk::takeTalk(state->getCurGameGet3StarsCount());
    // Cleared after takeTalk has been given the count, so the next closing time counts from zero.
    // Both happen before the layout check, and the talk is therefore chosen even without a layout.
    state->setCurGameGet3StarsCount(0);
    if (!_sceneJson) {
        engine::log("P051: layout %s missing; the talk is spoken without characters", file.c_str());
        return;
    }
    buildCharacters();
}

// ---- characters ----

void P051::buildCharacters() {
    if (engine::Node* placeholder = _sceneJson->getSubNode(kHeroineNode)) {
        // The placeholder gives way to the model built from it. The model stays hidden until
        // onEnterTransitionDidFinish shows it with particles.
        placeholder->setVisible(false);
        heroineModel_ = Model::create(placeholder, MODEL_MIRRA, MODEL_TYPE_STAND, true, false);
        if (heroineModel_) heroineModel_->setVisible(false);
    }
    // Line numbers start at 1, as in the row keys. A missing row has been logged by lineOf and is
    // skipped.
    for (int line = 1; line <= closingtalk::kLinesPerTalk; ++line) {
        const AnimeTemplate* row = closingtalk::lineOf(planIndex_, line);
        if (!row) continue;
        const int character = closingtalk::speakerOf(*row);
        if (character == MODEL_MIRRA) {
            // The heroine may be listed more than once when she has several lines. That does no
            // harm, as turnTo stops at the first match.
            if (heroineModel_) speakers_.push_back(heroineModel_);
            continue;
        }
        // The pet is drawn once, here. When its line comes, turnTo finds it by its number being
        // above kLastPerson, not by the drawn value.
        addEntrant(character == kPetLine ? closingtalk::drawPet() : character);
    }
}

namespace {

/// The character at the layout node's place, scales, parent and z-order, the node hidden; null (logged) when
/// either is missing.
Model* createAt(GXLayerJson* layout, const char* nodeName, int character, ModelType type) {
    engine::Node* node = layout->getSubNode(nodeName);
    if (!node || !node->getParent()) {
        engine::log("P051: no place %s in the layout", nodeName);
        return nullptr;
    }
    Model* model = Model::create(nullptr, character, type, true, false);
    if (!model) return nullptr;
    // Hidden only once the model exists, so a failed creation leaves the layout's own node in
    // view.
    node->setVisible(false);
    model->setPosition(node->getPosition());
    model->setScaleX(node->getScaleX());
    model->setScaleY(node->getScaleY());
    node->getParent()->addChild(model, node->getLocalZOrder());
    return model;
}

}  // namespace

void P051::addEntrant(int character) {
    if (entrantCount_ >= static_cast<int>(sizeof kEntrances / sizeof kEntrances[0])) {
        engine::log("P051: no entrance left for character %d", character);
        return;
    }
    const Entrance& places = kEntrances[entrantCount_];
    // The slot is used up even if one of the figures cannot be created. moveInModle and
    // swapEntrant therefore test both pointers.
    Entrant& entrant = entrants_[entrantCount_++];
    // Pets have no walking variant.
    const ModelType walking = character <= kLastPerson ? MODEL_TYPE_WALK : MODEL_TYPE_STAND;
    entrant.walker = createAt(_sceneJson, places.walkFrom, character, walking);
    entrant.guest = createAt(_sceneJson, places.standAt, character, MODEL_TYPE_STAND);
    // Without a standing figure the character is not a speaker, and its line is spoken without
    // one.
    if (!entrant.guest) return;
    // Transparent rather than hidden, because swapEntrant brings it in with a fade.
    entrant.guest->setOpacity(0);
    speakers_.push_back(entrant.guest);
}

// ---- entrance and walks ----

void P051::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    Common::sound.play(kAppearSound);
    if (heroineModel_) {
        GameUtils::playParticle(heroineModel_, kAppearParticle, kAppearParticleOffset, kTopZOrder, false);
        heroineModel_->setVisible(true);
    }
    moveInModle();
}

void P051::moveInModle() {
    for (int entrance = 0; entrance < entrantCount_; ++entrance) {
        const Entrant& entrant = entrants_[entrance];
        // The swap still has to happen for an incomplete pair: at the second entrance it is what
        // starts the talk.
        if (!entrant.walker || !entrant.guest) {
            // Nobody to watch walking: the figure stands at once, the timing stays.
            runActionDelay(kWalkDelay + kWalkSeconds, [this, entrance] { swapEntrant(entrance); });
            continue;
        }
        entrant.walker->playSkeletonAniWalk(true);
        // The target is the standing figure's place as seen from the walker, since the two may
        // have different parents.
        entrant.walker->runAction(engine::Sequence::create(
            engine::DelayTime::create(kWalkDelay),
            engine::MoveTo::create(kWalkSeconds, entrant.walker->getPositionFromNode(entrant.guest)),
            engine::CallFunc::create([this, entrance] { swapEntrant(entrance); })));
    }
    // With fewer than two entrants there is no swap at entrance 1, and the talk would never begin.
    // It is started here at the same 1 + 3 + 2 = 6 s.
    if (entrantCount_ < 2) {
        engine::log("P051: the talk has %d entering characters; it starts after the walks' time", entrantCount_);
        runActionDelay(kWalkDelay + kWalkSeconds + kTalkDelay, [this] { startPlaySound(); });
    }
}

void P051::swapEntrant(int entrance) {
    const Entrant& entrant = entrants_[entrance];
    // The walker fades out while the standing figure fades in over the same 0.2 s, so one seems to
    // turn into the other.
    if (entrant.walker) {
        entrant.walker->stopAllAnimation();
        entrant.walker->runAction(engine::FadeOut::create(kSwapFadeSeconds));
    }
    if (entrant.guest) {
        entrant.guest->runAction(engine::FadeIn::create(kSwapFadeSeconds));
        Common::sound.play(kAppearSound);
        entrant.guest->playParticlesToModel(kAppearParticle);
    }
    // Both entrances swap at about the same time. Tying the talk to the second one makes it start
    // once.
    if (entrance == 1) runActionDelay(kTalkDelay, [this] { startPlaySound(); });
}

void P051::onExit() {
    // Dropped before the base leaves, so a voice still playing cannot continue the talk on a page
    // that has been left.
    dropVoiceCallback();
    PBase::onExit();
}

namespace {
// A static object, constructed during static initialisation, that ties the page's number to its
// factory and its preloader.
const PLoader registration(GAME_CLOSING_TIME, &P051::createSceneNode, &P051::asyncLoadSceneResource);
}  // namespace
