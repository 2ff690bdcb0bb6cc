#pragma once

#include "app/PBase.h"
#include "cooking/slush/FruitOrder.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXBase;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The fruit slush dish's blender step (game number 52). The dish with the three fruits of the choice step
/// slides in and is dragged onto the blender, where the fruits drop in; then a tray of ice, dragged the same
/// way; then a downward swipe on the switch runs the blender, which pours the slush into the cup, and the page
/// zooms on the cup before the tap game (53) opens. Shows the first step's star and lights none. Main thread
/// only.
class P016_02 : public PBase {
public:
    /// Action tags of the delayed hints: the one after an arrival, the one after a failed drop.
    static constexpr int kTagHintAfterArrival = 12154;
    static constexpr int kTagHintAfterMiss = 12156;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// 52.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout, then the items parked and the fruits of the handed-over order
    /// on the dish (a missing picture logged, the page still built); false (logged) when the layout or one of
    /// its nodes is missing.
    bool init() override;
    /// The page base's, then the star bar with the first star and the dish sliding in.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    /// The fruit numbers on the dish, first fruit first, from the handed-over order.
    const cooking::FruitOrder& getFruits() const { return fruits_; }
    bool isTouching() const { return touching_; }
    bool isHintShown() const { return hintShown_; }
    /// Whether the switch swipe was accepted.
    bool isLeverPulled() const { return leverPulled_; }

private:
    bool initData();
    void initDishFruit();
    void beginGame();
    void goinFruit();
    void goinIce();
    void addEvent4Ice();
    /// The shared drag callbacks of the dish and the tray.
    void addDragEvents(GXBase* item, engine::Node* node);
    void addSwitchTouchEvent();

    bool touchIceAble(engine::Node* item);
    bool touchIceMove(engine::Node* item, GXTouchEvent* event);
    void touchIceEnded(engine::Node* item);
    void dropFruit();
    void dropFruitIn();
    void fruitIn();
    void dropIce();

    bool onSwitchTouchAble();
    bool onSwitchWillMoveTo(GXTouchEvent* event);
    void onSwitchTouchEnded();
    void pullLever();
    void onMachineComplete(int track);
    void finalGo();

    void hint();
    void arrowHint();

    bool ready_ = false;
    GXLayer* tray_ = nullptr;
    engine::ParticleSystemQuad* trayParticle_ = nullptr;
    GXSprite* dish_ = nullptr;
    GXSprite* dishFruits_[cooking::kFruitsPerSlush] = {};
    engine::Node* pourPoint_ = nullptr;
    GXLayer* dropZone_ = nullptr;
    GXSprite* arrow_ = nullptr;
    engine::ParticleSystemQuad* zoomParticle_ = nullptr;
    GXSkeletonAnimation* machine_ = nullptr;
    GXSkeletonAnimation* switch_ = nullptr;
    engine::ParticleSystemQuad* machineParticle_ = nullptr;
    GXSprite* cup_ = nullptr;
    GXSprite* cupFront_ = nullptr;
    GXSprite* front_ = nullptr;

    bool touching_ = false;
    bool hintShown_ = false;
    bool leverPulled_ = false;
    bool dropped_ = false;
    cooking::FruitOrder fruits_{};
    int fruitsIn_ = 0;
};
