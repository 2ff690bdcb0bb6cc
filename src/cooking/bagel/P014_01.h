#pragma once
#include <array>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;
class TipArrowSprite;

/// The bagel dish's dough step (game number 14), its first page. A machine with four switches slides in over
/// four bowls; each switch, pressed once and one at a time, fills its bowl with dough. After the fourth fill the
/// board rises and the bowls pour onto it in the order 1 .. 4; the knife comes in and, dropped onto the dough,
/// cuts it (star 1); the strips move onto the board, one tap folds them, and 2.5 s after the fold the oven step
/// (42) opens. Two pets idle, react to taps and fidget every 6 s. Main thread only.
class P014_01 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    P014_01();
    ~P014_01() override;

    /// 14.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's start, then the opening 1 s later and the star bar moving in.
    void startGame() override;
    /// The pets' idle timer.
    void update(float dt) override;

    // ---- state ----

    bool isSwitchBusy() const { return switchBusy_; }
    int getFillCount() const { return fillCount_; }
    int getPourIndex() const { return pourIndex_; }
    /// The current hint arrow; null before the first.
    TipArrowSprite* getHintArrow() const { return hintArrow_; }
    bool isKnifeOverDough() const { return knifeOverDough_; }
    bool isKnifeTouchBusy() const { return knifeTouchBusy_; }
    bool isFolded() const { return folded_; }
    float getPetIdleTime() const { return petIdleTime_; }
    bool isPetIdlePaused() const { return petIdlePaused_; }
    bool isPetTouchBusy() const { return petTouchBusy_; }

private:
    static constexpr int kBowls = 4;

    struct Bowl {
        GXSprite* bowl = nullptr;
        GXSprite* button = nullptr;
        engine::Node* before = nullptr;
        engine::Node* after = nullptr;
        engine::ParticleSystemQuad* water = nullptr;
        GXSkeletonAnimation* pour = nullptr;
        engine::Node* pourPoint = nullptr;
        GXSprite* dough = nullptr;
    };

    bool initGameStart();
    void showGameStart();
    void machineArrived();

    bool onOffSwitchTouchAble(int index);
    void onOffSwitchTouchEnded(int index);
    void bowlFilled(int index);
    void switchMianTuan();
    void bowlPoured();

    bool onKnifeSwitchTouchAble();
    bool onKnifeSwitchWillMoveTo(GXTouchEvent* event);
    void onKnifeSwitchTouchEnded();
    void cut();
    void switchCutEnd();

    bool onCutSwitchTouchAble();
    void onCutSwitchTouchEnded();
    void folded();

    bool onSleepAnimationSwitchTouchAble();
    void onSleepAnimationSwitchTouchEnded(GXSkeletonAnimation* pet);
    void petCompleted(GXSkeletonAnimation* pet, int track);

    void fingerTip();
    void stopFingerTip();
    void makeHintArrow(const engine::Vec2& at);
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();

    std::array<Bowl, kBowls> bowls_{};
    GXSprite* machine_ = nullptr;
    GXSprite* board_ = nullptr;
    GXSprite* knife_ = nullptr;
    engine::ParticleSystemQuad* cutParticle_ = nullptr;
    engine::Node* knifePos_ = nullptr;
    engine::Node* knifePosTwo_ = nullptr;
    GXSprite* cutDough_ = nullptr;
    GXSprite* cutDoughEnd_ = nullptr;
    GXSkeletonAnimation* strips_ = nullptr;
    std::array<GXSkeletonAnimation*, 2> pets_{};
    engine::Node* hintLayer_ = nullptr;

    bool switchBusy_ = false;
    int fillCount_ = 0;
    int pourIndex_ = 0;
    TipArrowSprite* hintArrow_ = nullptr;
    bool knifeOverDough_ = false;
    bool knifeTouchBusy_ = false;
    bool folded_ = false;
    float petIdleTime_ = 0.0f;
    bool petIdlePaused_ = false;
    bool petTouchBusy_ = false;
    float fingerDelay_;
    bool ready_ = false;
};
