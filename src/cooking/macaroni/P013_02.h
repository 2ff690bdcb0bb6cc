#pragma once
#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXBase;
class GXLayer;
class GXSprite;
class GXSkeletonAnimation;

/// The macaroni dish's sauce step (game number 38). The cream carton and the cheese pack are dragged into the
/// bowl in either order; each pours with its own animation and leaves. The end of the second pour lights star 1
/// and brings the whisk; one touch on it mixes the sauce, and 2.5 s after the mixing animation the onion step
/// (39) opens. Main thread only.
class P013_02 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// Nothing poured, held or mixed.
    P013_02() = default;

    /// 38.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, then the ingredients coming in and the star bar moving in after 1 s.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    /// Pours counted: the cream's drop and each pour end below two.
    int getPourCount() const { return pourCount_; }
    bool isMixStarted() const { return mixStarted_; }

private:
    bool initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();

    void pickUp(GXLayer* held, GXLayer* other);
    void returnToRest(GXLayer* held, GXLayer* other, bool hint);
    bool onCheeseTSwitchTouchAble();
    bool onCheeseTSwitchWillMoveTo();
    void onCheeseTSwitchTouchEnded();
    bool onCheeseSwitchTouchAble();
    bool onCheeseSwitchWillMoveTo();
    void onCheeseSwitchTouchEnded();
    void pourCheese();
    void cheeseBackOut();
    void pourCream();
    void creamBackOut();
    void pourEnd(bool cheese);

    void SwitchShow();
    void TipeDemp();
    bool onToolSwitchTouchAble();
    bool onToolSwitchWillMoveTo();
    void onToolSwitchTouchEnded();
    void mixEnded();

    engine::Vec2 inParentOf(const engine::Node* node, const engine::Node* place) const;

    GXLayer* cheese_ = nullptr;
    engine::Node* cheesePiece1_ = nullptr;
    engine::Node* cheesePiece2_ = nullptr;
    engine::Node* cheeseShadow_ = nullptr;
    engine::Node* cheeseParent_ = nullptr;
    GXLayer* cream_ = nullptr;
    GXSkeletonAnimation* creamSkeleton_ = nullptr;
    engine::Node* creamShadow_ = nullptr;
    GXLayer* bowl_ = nullptr;
    GXSprite* mixCream_ = nullptr;
    GXSprite* mixCheese1_ = nullptr;
    GXSprite* mixCheese2_ = nullptr;
    GXSprite* mix_ = nullptr;
    GXLayer* pourPlace_ = nullptr;
    GXSkeletonAnimation* whisk_ = nullptr;
    GXSkeletonAnimation* mixBowl_ = nullptr;
    GXSprite* mixBowlShadow_ = nullptr;
    engine::ParticleSystemQuad* mixParticles_[3] = {};
    GXSprite* whiskHint_ = nullptr;
    GXLayer* hintLayer_ = nullptr;
    GXSprite* tool_ = nullptr;
    GXSprite* toolTips_ = nullptr;
    bool ready_ = false;

    int pourCount_ = 0;
    bool cheeseOverBowl_ = false;
    bool creamOverBowl_ = false;
    bool dragMoved_ = false;
    bool mixStarted_ = false;
};
