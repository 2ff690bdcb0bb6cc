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

/// The brownie dish's sifting step (game number 47). A bowl, a sieve and the flour slide in; the flour dragged
/// over the bowl's back tilts and pours, the flour builds up in the bowl in three stages, the tools leave, the
/// bowl moves to the middle and sparkles, and 3.5 s later the mixing step (48) opens. Lights no star. Main
/// thread only.
class P015_03 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// The flour free, the first hint 1.5 s away.
    P015_03();

    /// 47.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry; 1 s later the slide-ins and the star bar with the two stars of the earlier steps.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    /// Whether a touch on the flour was accepted and not undone.
    bool isFlourLocked() const { return flourLocked_; }
    /// Seconds the next finger hint waits.
    float getHintDelay() const { return hintDelay_; }

private:
    static constexpr int kFlourStages = 3;

    bool findNodes();
    void initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();

    bool onFlourSwitchTouchAble();
    bool onFlourSwitchWillMoveTo();
    void onFlourSwitchTouchEnded();
    void pour();
    void fillStage(int stage);
    void afterPour();
    void end();

    GXLayer* bowl_ = nullptr;
    std::array<engine::Node*, kFlourStages> flourStages_{};
    std::array<engine::ParticleSystemQuad*, 3> bowlParticles_{};
    engine::Node* light_ = nullptr;
    GXSprite* sieve_ = nullptr;
    GXLayer* flour_ = nullptr;
    GXSkeletonAnimation* pour_ = nullptr;
    engine::Node* flourShadow_ = nullptr;
    engine::Node* background_ = nullptr;
    GXLayer* hintLayer_ = nullptr;
    engine::Node* swingHint_ = nullptr;
    bool flourLocked_ = false;
    float hintDelay_;
    bool ready_ = false;
};
