#pragma once
#include <array>

#include "app/PBase.h"
#include "cooking/brownie/ChosenMould.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSprite;
class TipArrowSprite;

/// The brownie dish's baking step (game number 50). The filled mould chosen in the mould step slides in; a
/// tap puts it into the oven, a tap on the switch bakes it: the batter fades into the baked brownie while the
/// oven glows, then the oven opens with smoke and the finishing step (51) follows. The star bar shows the
/// stars of the mould step and lights none. Main thread only.
class P015_06 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// 50.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, then the oven opens, the mould slides in and the star bar shows the mould
    /// step's stars at once.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    /// The index 0..5 of the mould baked.
    int getMould() const { return mould_; }
    /// Whether the mould has been touched (the jumping arrow then stops).
    bool isMouldTouched() const { return mouldTouched_; }
    /// The switch's hint arrow; null until the oven door has shut over the mould.
    TipArrowSprite* getSwitchArrow() const { return switchArrow_; }

private:
    bool findNodes();
    void initGameStart();
    void showGameStart();
    void jumpSprite();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();

    bool onBigmujuSwitchTouchAble();
    bool onBigmujuSwitchWillMoveTo();
    void onBigmujuSwitchTouchEnded();
    void shutOven();

    bool onOoffSwitchTouchAble();
    bool onOoffSwitchWillMoveTo();
    void onOoffSwitchTouchEnded();
    void afterGlow();
    void openOven();
    void playParticleAtGlow(const char* file);

    std::array<GXLayer*, cooking::brownie::kMoulds> moulds_{};
    engine::Node* openDoor_ = nullptr;
    engine::Node* closedDoor_ = nullptr;
    engine::Node* glow_ = nullptr;
    GXSprite* switch_ = nullptr;
    engine::Node* switchSparkle_ = nullptr;
    GXSprite* mouldArrow_ = nullptr;

    int mould_ = 0;
    bool mouldTouched_ = false;
    TipArrowSprite* switchArrow_ = nullptr;
    bool ready_ = false;
};
