// Character numbers, creation and the plain accessors.

#include "characters/Model.h"

#include <array>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "characters/BubbleTouch.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSkeletonDataCache.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

namespace {

// These names are also keys: they select the character row, prefix the sounds and name the dress
// file. A walking variant with its own name thus has its own row and its own saved dress.
struct ModelNames {
    const char* standing;
    const char* walking;
};

// By character number; a walking variant exists for the guests and friends 1..7 only.
constexpr std::array<ModelNames, 21> kModelNames = {{
    {"mirra", "mirra"},
    {"fguest_a", "fguest_a_w"},
    {"fguest_b", "fguest_b_w"},
    {"fguest_c", "fguest_c_w"},
    {"quenby", "quenby_w"},
    {"mguest_a", "mguest_a_w"},
    {"mguest_b", "mguest_b_w"},
    {"tansy", "tansy_w"},
    {"fox", "fox"},
    {"kaola", "kaola"},
    {"deer", "deer"},
    {"pig", "pig"},
    {"rabbit", "rabbit"},
    {"cat", "cat"},
    {"lion", "lion"},
    {"dog", "dog"},
    {"redrabbit", "redrabbit"},
    {"squirrel", "squirrel"},
    {"white", "white"},
    {"purple", "purple"},
    {"yellow", "yellow"},
}};

// The prefix is matched against the start of the character name, so "fguest" covers "fguest_a" as
// well as "fguest_a_w".
struct SharedGuestSkeleton {
    const char* prefix;
    std::vector<const char*> textures;
};

// Guests that share one skeleton by skins: their cached data and pages are dropped before a guest is built
// unless the creator keeps them.
const SharedGuestSkeleton kSharedGuestSkeletons[] = {
    {"fguest",
     {"game/skeleton/p002/fguest/fguest.png", "game/skeleton/p002/fguest/fguest2.png",
      "game/skeleton/p002/fguest/fguest3.png", "game/skeleton/p002/fguest/fguest4.png"}},
    {"mguest", {"game/skeleton/p002/mguest/mguest.png", "game/skeleton/p002/mguest/mguest2.png"}},
};

constexpr const char* kHeartMarkerFile = "game/02_main/heart.png";

void dropSharedGuestSkeleton(const std::string& name, const std::string& skeletonFile) {
    for (const SharedGuestSkeleton& shared : kSharedGuestSkeletons) {
        if (!GXUtils::startWith(name, shared.prefix)) continue;
        // The cache key carries the extension, while the skeleton file in the character row is
        // written without it.
        GXSkeletonDataCache::getInstance()->removeSkeletonData(skeletonFile + ".json");
        for (const char* texture : shared.textures) engine::TextureCache::getInstance()->removeTextureForKey(texture);
    }
}

}  // namespace

// A missing picture gives an empty sprite instead of null, so the icon, lock and heart marker can
// be used without a null test.
GXSprite* Model::spriteOrEmpty(const std::string& file) {
    if (GXSprite* sprite = GXSprite::create(file, true)) return sprite;
    engine::log("Model: picture \"%s\" missing; an empty sprite stands in", file.c_str());
    return GXSprite::create();
}

std::string Model::getModeNameByNo(MODELNAME number, ModelType type) {
    // The cast sends negative numbers past the end of the table, so one bounds test rejects both
    // sides. Number 4 gives "quenby" standing and "quenby_w" walking; 8 gives "fox" for both; 21
    // and -1 give an empty name.
    const auto index = static_cast<unsigned int>(number);
    if (index >= kModelNames.size()) return "";
    return type == MODEL_TYPE_WALK ? kModelNames[index].walking : kModelNames[index].standing;
}

// An unknown number returns null before anything is built, so callers must test the result.
Model* Model::create(engine::Node* placeholder, int number, ModelType type, bool useSavedDress,
                     bool keepSkeletonCache) {
    const std::string name = getModeNameByNo(static_cast<MODELNAME>(number), type);
    if (name.empty()) return nullptr;
    auto* model = new Model();
    return engine::autoreleaseIfInitialised(
        model, model->init(placeholder, name, number, useSavedDress, keepSkeletonCache));
}

// The order matters: the row fills config_, which names the skeleton, and the size, dress, heart
// marker, click animation and bubble all need one or both. With a placeholder the character also
// takes its place in the scene here.
bool Model::init(engine::Node* placeholder, const std::string& name, int number, bool useSavedDress,
                 bool keepSkeletonCache) {
    if (!GXLayer::init()) return false;

    modelNo_ = number;
    modelName_ = name;
    const ModelConfig* row = ConfigDataTemplate<ModelConfig>::find(name);
    if (!row) {
        engine::log("Model: no character row \"%s\"", name.c_str());
        return false;
    }
    // The row is copied, so the character's other methods read config_ without looking it up
    // again.
    config_ = *row;
    idleAnimation_ = config_.idleAnimation;

    // Must come before the skeleton is created, which would otherwise be able to pick up the
    // cached data.
    if (!keepSkeletonCache) dropSharedGuestSkeleton(name, config_.skeletonFile);

    skeleton_ = GXSkeletonAnimation::createWithFile(config_.skeletonFile, 1.0f);
    if (!skeleton_) {
        engine::log("Model: skeleton \"%s\" of \"%s\" unreadable", config_.skeletonFile.c_str(), name.c_str());
        return false;
    }
    addChild(skeleton_);
    // Names of one or two characters count as no animation.
    if (config_.firstAnimation.size() > 2) skeleton_->playAnimation(config_.firstAnimation, true, 0);
    if (!config_.skinName.empty()) {
        skeleton_->setSkin("");
        skeleton_->setToSetupPose();
        skeleton_->setSkin(config_.skinName);
    }

    const engine::Size size = config_.touchSize();
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    // The origin is the middle of the bottom edge, so the position is where the character stands.
    // The skeleton is shifted by half the width to match: at a width of 200 it sits at x = 100.
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    skeleton_->setPosition(size.width * 0.5f, 0.0f);

    // The placeholder lends position, scale, rotation and parent but is neither removed nor
    // hidden. One without a parent still lends the rest, and adding the character to the scene is
    // then left to the caller.
    if (placeholder) {
        engine::Node* parent = placeholder->getParent();
        engine::Vec2 position = placeholder->getPosition();
        if (parent) {
            // One step below the placeholder: an order of 5 there gives 4 here.
            parent->addChild(this, placeholder->getLocalZOrder() - 1);
            position = getParent()->convertToNodeSpace(parent->convertToWorldSpace(position));
        }
        setPosition(position);
        setScaleX(placeholder->getScaleX());
        setScaleY(placeholder->getScaleY());
        setRotation(placeholder->getRotation());
    }

    dressAtCreation(useSavedDress);
    // Comes after placing, so that the saved properties are the placeholder's scale and position
    // rather than the defaults.
    saveCurrentProperties();

    heartMarker_ = spriteOrEmpty(kHeartMarkerFile);
    heartMarker_->setVisible(false);
    heartMarker_->setPosition(engine::PointFromString(config_.heartPos));
    // The high order keeps the marker in front of the think bubble, which is added to the same
    // skeleton with the default order.
    skeleton_->addChild(heartMarker_, 9999);

    initClickAnimation();
    initThinkBubble();
    return true;
}

Model::~Model() = default;

bool Model::isAnimal() const { return config_.isPet; }

// ---- accessors ----

int Model::getModelNo() const { return modelNo_; }
GXSkeletonAnimation* Model::getSkeleton() const { return skeleton_; }
int Model::getWaitPosIndex() const { return waitPosIndex_; }
void Model::setWaitPosIndex(int index) { waitPosIndex_ = index; }
int Model::getMirraBubbleIconIndex() const { return mirraBubbleIconIndex_; }
void Model::setMirraBubbleIconIndex(int index) { mirraBubbleIconIndex_ = index; }
int Model::getFoodIndex() const { return foodIndex_; }
void Model::setFoodIndex(int index) { foodIndex_ = index; }
int Model::getDeskIndex() const { return deskIndex_; }
void Model::setDeskIndex(int index) { deskIndex_ = index; }
int Model::getHeartCnt() const { return heartCnt_; }
void Model::setHeartCnt(int count) { heartCnt_ = count; }
bool Model::getPlaySoundByBubbleCount() const { return playSoundByBubbleCount_; }
// Chooses how playBubblePopSound behaves: by count, one pop in three sounds; otherwise every
// visible pop may.
void Model::setPlaySoundByBubbleCount(bool byCount) { playSoundByBubbleCount_ = byCount; }
BubbleType Model::getRoleBubbleType() const { return roleBubbleType_; }
void Model::setRoleBubbleType(BubbleType type) { roleBubbleType_ = type; }
GXBase* Model::getModelHand() const { return modelHand_; }
void Model::setModelHand(GXBase* hand) { modelHand_ = hand; }

// ---- engine hooks ----

void Model::onEnter() { GXLayer::onEnter(); }

void Model::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void Model::onExit() {
    // The character may leave the scene in the middle of a press, so the press is given up here
    // rather than left to a touch end.
    bubbletouch::abandon(bubbleHoldsPress_);
    GXLayer::onExit();
}

void Model::update(float /*dt*/) {}
