#pragma once
#include "app/PBase.h"
#include "engine/WeakNode.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSprite;
class GXTouchEvent;
class TRModalDialogEx;

/// The brownie dish's nut crushing step (game number 46). A board, a bag and a whole nut slide in; on the first
/// visit in a run of the application a tip popup (closed only by its button) explains the step; every tap on
/// the bag swings the hammer at the tap point and crushes the nuts a little more. The release after the tenth
/// hit lights the second star, and 3.5 s later the sifting step (47) opens. Main thread only.
class P015_02 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// 46.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, then the star bar (in after 1 s, one star) and the opening.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    int getHitCount() const { return hitCount_; }
    bool isHammerUsed() const { return hammerUsed_; }
    /// The world point of the last tap on the bag.
    const engine::Vec2& getTapPoint() const { return tapPoint_; }
    /// The tip dialog around the popup; null when the page's set-up failed or once the tip has closed.
    TRModalDialogEx* getTipDialog() const { return tipDialog_.get(); }

private:
    bool findNodes();
    void initGameStart();
    void showGameStart();
    void tipDecision();
    void TipeDemp();
    void swingHammer();
    void crush();

    bool onBarSwitchTouchAble(GXTouchEvent* event);
    bool onBarSwitchWillMoveTo();
    void onBarSwitchTouchEnded();
    bool onCloseSwitchTouchAble();
    bool onCloseSwitchWillMoveTo();
    void onCloseSwitchTouchEnded();

    engine::Node* background_ = nullptr;
    GXLayer* nuts_ = nullptr;
    GXSprite* board_ = nullptr;
    GXSprite* bag_ = nullptr;
    GXSprite* wholeNut_ = nullptr;
    GXSprite* crushed1_ = nullptr;
    GXSprite* crushed2_ = nullptr;
    GXLayer* hammerLayer_ = nullptr;
    GXSprite* hammer_ = nullptr;
    engine::ParticleSystemQuad* hitParticles_ = nullptr;
    GXSprite* popup_ = nullptr;
    GXSprite* close_ = nullptr;
    GXSprite* swingHint_ = nullptr;
    /// Weak: the tip removes itself, with the popup, once closed.
    engine::WeakNode<TRModalDialogEx> tipDialog_;
    int hitCount_ = 0;
    bool hammerUsed_ = false;
    bool closeTouched_ = false;
    engine::Vec2 tapPoint_;
    bool ready_ = false;
};
