#pragma once
#include <memory>
#include <string>

#include "app/PBase.h"

namespace engine {
class MotionStreak;
class Node;
class Touch;
}  // namespace engine
class b2World;
class GXLayer;
class GXSprite;
class PolygonSlicer;

/// The macaroni dish's onion step (game number 39). A board slides in, the onion drops onto it and becomes a
/// body in the page's world (gravity (0, -10)); swipes cut it into pieces until more than 20 lie on the
/// board, and 2.5 s later the frying step (40) opens. Star 1 shows lit throughout. Main thread only.
class P013_03 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised; null when its layout or one of its
    /// nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// The registry's preload: the layout on the preloader's workers.
    static void asyncLoadSceneResource();

    P013_03();
    /// Frees the slicer and the world with its bodies.
    ~P013_03() override;

    /// 39.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    void initSceneJson(const std::string& file) override;
    void onEnter() override;
    /// The page base's, the entrance, then the star bar with star 1 lit at once.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;
    void onSnapshotClosed() override;
    /// The slicer's frame step, once the onion has arrived.
    void update(float dt) override;

    /// The page's world; null until the onion has arrived.
    b2World* getWorld() const { return physicsWorld_.get(); }
    /// The layer of the onion's pieces; null until the onion has arrived.
    GXLayer* getPiecesLayer() const { return piecesLayer_; }
    /// The slicer; null until the onion has arrived.
    PolygonSlicer* getSlicer() const { return slicer_.get(); }
    /// Whether the scene has been touched since the onion arrived.
    bool isFirstTouchDone() const;

private:
    bool initGameStart();
    void showGameStart();
    /// The shapes, the layout's touches, the trail, the hint, the world and its two bodies.
    void showstartPosAddBox();
    /// The onion's first piece node and body in the pieces layer.
    void addPumpkingBox();
    /// The board's static body, with walls along its sides that keep the pieces on it.
    void addCaiBanBox();
    void cutFirstTip();
    /// After the cut that leaves more than 20 pieces.
    void onSlicingComplete();
    void gameOver();

    bool ready_ = false;
    GXSprite* board_ = nullptr;
    GXSprite* onion_ = nullptr;
    std::unique_ptr<b2World> physicsWorld_;
    GXLayer* piecesLayer_ = nullptr;
    engine::MotionStreak* swipeStreak_ = nullptr;
    std::unique_ptr<PolygonSlicer> slicer_;
    /// The touch of the current swipe, dropped when the step ends.
    engine::Touch* swipeTouch_ = nullptr;
};
