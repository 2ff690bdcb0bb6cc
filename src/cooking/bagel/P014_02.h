#pragma once
#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;
class TipArrowSprite;

/// The bagel dish's oven step (game number 42). The dough ring is dragged onto the oven's glow; the dish, then
/// tapped, slides into the oven and the door closes; the switch bakes it: the glow fades in over 4 s, 1 s
/// later the door opens, star 2 lights and 2.5 s later the shape step (43) opens. A pet idles beside the oven
/// and reacts to taps. Star 1 shows lit from the entry; nothing is handed to later steps. Main thread only.
class P014_02 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    P014_02();
    ~P014_02() override;

    /// 42.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the first hint 1 s later, and the star bar with star 1 lit at once.
    void onEnterTransitionDidFinish() override;
    /// The jump arrow every 60th frame while it is wanted, and the pet's idle timer.
    void update(float dt) override;

    // ---- state ----

    bool isRingPlaced() const { return ringPlaced_; }
    bool isRingOverTarget() const { return ringOverTarget_; }
    bool isRingLocked() const { return ringLocked_; }
    bool isArrowActive() const { return arrowActive_; }
    bool isArrowJumping() const { return arrowJumping_; }
    int getHintDelay() const { return hintDelay_; }
    /// The switch's hint arrow; null until the door has closed.
    TipArrowSprite* getSwitchHintArrow() const { return switchHintArrow_; }
    float getPetIdleTime() const { return petIdleTime_; }
    bool isPetIdleShown() const { return petIdleShown_; }
    bool isPetBusy() const { return petBusy_; }

private:
    bool initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();
    void jumpSprite();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();
    void hideJumpArrow();

    bool onSisi003SwitchTouchAble(GXTouchEvent* event);
    bool onSisi003SwitchWillMoveTo();
    void onSisi003SwitchTouchEnded();
    void onDishSwitchTouchEnded();
    void doorClosed();
    bool onOvenSwitchTouchAble();
    void onOvenSwitchTouchEnded();
    void bakingDone();
    bool onPlaySwitchTouchAble();
    void onPlaySwitchTouchEnded();
    void petCompleted(int track);

    GXSprite* oven_ = nullptr;
    GXSprite* dish_ = nullptr;
    engine::Node* ringPlace_ = nullptr;
    engine::Node* closedDoor_ = nullptr;
    engine::Node* openDoor_ = nullptr;
    GXSprite* jumpArrow_ = nullptr;
    GXSprite* ring_ = nullptr;
    engine::Node* ovenGlow_ = nullptr;
    GXSprite* ovenSwitch_ = nullptr;
    engine::Node* switchSpark_ = nullptr;
    engine::Node* shadow_ = nullptr;
    GXSkeletonAnimation* pet_ = nullptr;
    GXLayer* photoLayer_ = nullptr;
    engine::ParticleSystemQuad* smoke_ = nullptr;
    engine::ParticleSystemQuad* yellowStars_ = nullptr;

    bool ringPlaced_ = false;
    bool ringOverTarget_ = false;
    bool ringLocked_ = false;
    bool arrowActive_ = false;
    bool arrowJumping_ = false;
    int frameCount_ = 0;
    int hintDelay_ = 0;
    TipArrowSprite* switchHintArrow_ = nullptr;
    float petIdleTime_ = 0.0f;
    bool petIdleShown_ = false;
    bool petBusy_ = false;
    bool ready_ = false;
};
