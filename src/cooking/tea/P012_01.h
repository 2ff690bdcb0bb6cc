#pragma once
#include <array>
#include <functional>
#include <string>

#include "app/PBase.h"

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;

/// The tea dish's flower runner (game number 12), its first page. The heroine flies right over two meadow
/// panels that leapfrog each other, 5 points a frame; a drag anywhere on them steers her up and down. Flowers
/// fill the bar by 3 %, a bomb takes 10 x (1..3) % away, a magnet pulls the visible flowers to her for 50
/// frames. At 100 % the end panel takes a recycled panel's place; when it reaches the left edge she flies to
/// its finish point, star 1 lights and 3 s later the fruit slicing step (35) opens. Main thread only.
class P012_01 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader, with no completion work.
    static void asyncLoadSceneResource();

    /// 12.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the run's set-up; false (logged) when a node is missing.
    bool init() override;
    /// The page base's start; 1 s later the steering is bound, the bar frame, the heroine, the bar and the
    /// star bar come in.
    void startGame() override;
    /// The page base's; the bar and its frame hidden and the run paused for the photo.
    void onSnapshotBefore() override;
    /// The page base's; the bar and its frame hidden again.
    void onSnapshotAfter() override;
    /// The page base's; the bar and its frame shown and a paused run going on.
    void onSnapshotClosed() override;
    /// One frame of the run: leapfrog, scrolling and finish, visibility, collisions, magnet.
    void update(float dt) override;

    // ---- state ----

    /// The bar's percentage, 0..100 (0 before the bar is made).
    float getProgress() const;
    /// The repeating panel (0 or 1) whose left edge is watched.
    int getWatchedPanel() const { return watchedPanel_; }
    /// Whether the end panel has taken a recycled panel's place.
    bool isEndPanelPlaced() const { return endPanelPlaced_; }
    /// Whether a bomb hit is playing out.
    bool isBombExploding() const { return bombExploding_; }
    /// Whether the magnet pulls flowers, and the frames of its current effect.
    bool isMagnetActive() const { return magnetActive_; }
    int getMagnetFrames() const { return magnetFrames_; }
    /// Whether the run is over (steering refused).
    bool isRunEnded() const { return runEnded_; }
    /// Whether the per-frame update runs.
    bool isRunning() const { return running_; }

private:
    static constexpr int kFlowersPerPanel = 10;

    // Set-up.
    bool initStartGame();
    bool lookUpNodes();
    void initGameFlower();

    // Start.
    void initStopSwitch();
    void ShowStartGame();
    void nextGame();
    void setProgress();
    void setRunning(bool running);

    // Steering.
    bool onStopSwitchTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onStopSwitchWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onStopSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);

    // Per frame.
    void Circulation();
    void SleepGame();
    void finish();
    void ShowCiTieFlower();
    void CollisionFlower();
    void hitBomb();
    void hitMagnet();
    void RandomCitie();
    void RandomFlowerBg(int panel);
    void RandomBoom(int panel);

    /// Draws positions for the node inside the panel (its width w kept in from the sides, 150 from top and
    /// bottom) until it overlaps none of the others, at most a bounded number of draws; the last draw stays.
    void placeApart(engine::Node* node, GXSprite* panel, float width, bool wholeNumbers,
                    const std::function<bool(engine::Node*)>& overlapsAny);
    /// Whether the heroine's hit box meets the node.
    bool touchesHeroine(engine::Node* node) const;
    /// The bar's percentage, changed by the amount (the progress timer clamps it to 0..100).
    void addProgress(float amount);
    /// The node's position in world space.
    static engine::Vec2 worldOf(const engine::Node* node);
    /// A panel's width: the width of its bounding box.
    static float widthOf(const engine::Node* panel);

    // Nodes of the layout (owned by the tree).
    GXSprite* barFrame_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    GXSkeletonAnimation* heroine_ = nullptr;
    engine::Node* heroineHitBox_ = nullptr;
    std::array<GXSprite*, 3> panels_{};
    std::array<std::array<GXSprite*, kFlowersPerPanel>, 2> panelFlowers_{};
    GXLayer* bombArea_ = nullptr;
    GXSkeletonAnimation* bombSkeleton_ = nullptr;
    GXLayer* magnetArea_ = nullptr;
    engine::Node* magnetPicture_ = nullptr;
    GXSprite* finishPoint_ = nullptr;

    engine::Vec2 lastTouchLocation_;
    int watchedPanel_ = 1;
    bool endPanelPlaced_ = false;
    bool bombExploding_ = false;
    bool magnetActive_ = false;
    int magnetFrames_ = 0;
    int panelsSinceMagnet_ = 0;
    int panelsSinceBomb_ = 0;
    bool runEnded_ = false;
    bool running_ = false;
    /// Whether the run was going when the photo paused it.
    bool runningBeforePhoto_ = false;
};
