#pragma once
#include <array>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;

/// The brownie dish's mixing step (game number 48). A big bowl and a shelf slide in; the flour, three plates
/// (nuts, butter, chocolate) and the eggs are dragged onto the bowl one at a time in any order; once all five
/// are in, the shelf leaves and a mixer comes in; a tap on it mixes, and 3 s later the mould step (49) opens.
/// Lights no star. Main thread only.
class P015_04 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// Nothing in the bowl, the first hint 1.5 s away, pointing at the flour.
    P015_04();

    /// 48.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the slide-ins and the star bar with the two stars of the earlier steps.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    /// Whether an item is held or still animating (no other item can be picked up).
    bool isBusy() const { return busy_; }
    /// Items that have landed in the bowl.
    int getItemsAdded() const { return itemsAdded_; }
    /// The z-order of the bowl layer added last.
    float getLayerCounter() const { return layerCounter_; }
    /// 0 points at the flour, 1 at the eggs, 3 at the first unused plate slot.
    int getHintStage() const { return hintStage_; }
    /// Seconds the next finger hint waits.
    float getHintDelay() const { return hintDelay_; }
    /// Whether the eggs have gone into the bowl.
    bool areEggsDone() const { return eggsDone_; }
    /// Whether the mixer has been tapped.
    bool isMixerUsed() const { return mixerUsed_; }

private:
    static constexpr int kPlates = 3;

    bool findNodes();
    void initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();
    /// The first plate slot not yet used; null (and the hint stopped) when all are used.
    GXSprite* TipSprite();

    bool onFlourSwitchTouchAble();
    bool onFlourSwitchWillMoveTo();
    void onFlourSwitchTouchEnded();
    void pourFlour();

    bool onPlateSwitchTouchAble(GXSprite* plate);
    bool onPlateSwitchWillMoveTo(GXSprite* plate);
    void onPlateSwitchTouchEnded(GXSprite* plate);

    bool onJiDanSwitchTouchAble();
    bool onJiDanSwitchWillMoveTo();
    void onJiDanSwitchTouchEnded();
    void onEggAnimationComplete(int track);

    void JiaoBan();
    void TipeDemp();
    bool onToolSwitchTouchAble();
    bool onToolSwitchWillMoveTo();
    void onToolSwitchTouchEnded();
    void finish();

    GXLayer* bowl_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* front_ = nullptr;
    GXSprite* flourInBowl_ = nullptr;
    std::array<GXSprite*, kPlates> plateContents_{};
    GXSprite* eggsInBowl_ = nullptr;
    engine::Node* eggSpot_ = nullptr;
    GXSprite* shelf_ = nullptr;
    GXLayer* flour_ = nullptr;
    engine::Node* flourPourPlace_ = nullptr;
    GXSkeletonAnimation* flourPour_ = nullptr;
    std::array<GXSprite*, kPlates> slots_{};
    std::array<GXSprite*, kPlates> plates_{};
    GXSprite* eggSlot_ = nullptr;
    GXSkeletonAnimation* eggPlate_ = nullptr;
    engine::Node* eggCrackPlace_ = nullptr;
    GXSprite* toolPlace_ = nullptr;
    GXSkeletonAnimation* mixer_ = nullptr;
    GXSkeletonAnimation* mixingBowl_ = nullptr;
    GXSprite* mixerHighlight_ = nullptr;
    engine::Node* shadow_ = nullptr;
    std::array<engine::ParticleSystemQuad*, 3> particles_{};
    GXLayer* hintLayer_ = nullptr;
    engine::Node* background_ = nullptr;

    bool busy_ = false;
    bool flourOverBowl_ = false;
    bool plateOverBowl_ = false;
    bool eggsOverBowl_ = false;
    int itemsAdded_ = 0;
    float layerCounter_ = 0.0f;
    bool eggPlateHeld_ = false;
    bool eggsDone_ = false;
    int hintStage_ = 0;
    float hintDelay_;
    bool mixerUsed_ = false;
    bool ready_ = false;
};
