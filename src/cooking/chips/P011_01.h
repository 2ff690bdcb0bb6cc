#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/PBase.h"

namespace engine {
class MotionStreak;
class Node;
class ParticleSystemQuad;
class Touch;
}  // namespace engine
class b2World;
class GLESDebugDraw;
class GXSkeletonAnimation;
class GXSprite;
class PolygonSlicer;

/// The chips dish's peeling and slicing step (game number 11), its first page. A board slides up, a potato
/// rolls in on it and stands still with four peel pieces, which are tapped off; 1.5 s after the last one the
/// potato becomes a body in the page's own zero-gravity world and is sliced by swipes until it lies in more
/// than 20 pieces: star 1 lights and 2.5 s later the frying step (33) opens. Main thread only.
class P011_01 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// The registry's preload: the layout on the preloader's workers.
    static void asyncLoadSceneResource();

    P011_01();
    /// Frees the slicer and the world with its bodies.
    ~P011_01() override;

    /// 11.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the board below the screen and the peel pieces untouchable.
    void initSceneJson(const std::string& file) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// The page base's start, the board's entrance and the star bar at once.
    void startGame() override;
    /// The slicer's frame step, from the slicing stage on.
    void update(float dt) override;

    // ---- state ----

    /// 0 board moving in, 1 peeling, 2 slicing.
    int getStage() const { return stage_; }
    /// Peel pieces tapped off.
    int getPeeledCount() const { return peeledCount_; }
    /// The page's world; null before slicing.
    b2World* getWorld() const { return world_.get(); }
    /// The layer of the potato's pieces; null before slicing.
    GXLayer* getPieceContainer() const { return pieceContainer_; }
    /// Whether the slicing stage has seen a touch.
    bool isTouched() const;

private:
    bool initShow();
    void nextStep();
    void fingerTip();
    void stopFingerTip();
    void cutFirstTip();
    /// The potato's first piece layer and body in the piece container.
    void addPumpkingBox();
    /// The board's static body.
    void addCaiBanBox();
    void gameOver();
    /// The slicing stage: the shapes, the layout's touches, the trail, the hint, the world and its bodies.
    void startSlicing();
    /// After a cut that leaves more than 20 pieces.
    void onSlicingComplete();

    bool onPeelTuDouTouchAble();
    bool onPeelTuDouWillMoveTo();
    void onPeelTuDouTouchEnded(engine::Node* node);

    bool ready_ = false;
    GXSprite* board_ = nullptr;
    GXLayer* potato_ = nullptr;
    std::array<GXSprite*, 4> peels_{};
    GXSkeletonAnimation* rollingPotato_ = nullptr;
    engine::Node* potatoLayer_ = nullptr;
    GXLayer* photoLayer_ = nullptr;
    int stage_ = 0;
    int peeledCount_ = 0;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<GLESDebugDraw> debugDraw_;
    GXLayer* pieceContainer_ = nullptr;
    std::array<engine::ParticleSystemQuad*, 2> peelParticles_{};
    engine::MotionStreak* trail_ = nullptr;
    std::unique_ptr<PolygonSlicer> slicer_;
    /// The touch of the current slicing move, dropped when the slicing completes.
    engine::Touch* slicingTouch_ = nullptr;
};
