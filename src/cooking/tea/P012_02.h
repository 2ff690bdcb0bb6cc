#pragma once
#include <memory>
#include <vector>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class PhysicsBody;
class PhysicsWorld;
class ProgressTimer;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;
class MotionStreakEx;
class SimpleBox2d;

/// The tea dish's fruit slicing step (game number 35). Fruits are thrown up from below the view as bodies of
/// the scene's physics world, one every 0.1..0.8 s while the bar is below 100 %, every tenth throw the bomb;
/// a swipe cuts at most one fruit per move event into two halves that fall in the page's own world (+3 %),
/// swiping over the bomb takes 3 % away. Three cuts within 1 s show the combo. At 100 % star 2 lights once
/// and 3.5 s later the brewing step (36) opens. Main thread only.
class P012_02 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader, with no completion work.
    static void asyncLoadSceneResource();

    P012_02();
    /// Releases every trail and fruit the page retained; the halves' world goes with the page.
    ~P012_02() override;

    /// 35.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout, the swipe surface, the bar and the halves' world; the per-frame
    /// update runs from the first frame. False (logged) when a node is missing.
    bool init() override;
    /// The page base's; the bar frame and the star bar (star 1 lit) come in.
    void onEnterTransitionDidFinish() override;
    /// The page base's; the bar and its frame hidden for the photo.
    void onSnapshotBefore() override;
    /// The page base's; the bar and its frame hidden again.
    void onSnapshotAfter() override;
    /// The page base's; the bar and its frame shown.
    void onSnapshotClosed() override;
    /// One frame: the combo window, the halves' world, the throws and the finish.
    void update(float dt) override;

    // ---- state ----

    /// The bar's percentage, 0..100 (0 without a bar).
    float getProgress() const;
    /// Every fruit thrown, in throw order.
    const std::vector<GXSprite*>& getFruits() const { return fruits_; }
    /// Every trail made on the page.
    const std::vector<MotionStreakEx*>& getSwipeTrails() const { return swipeTrails_; }
    /// The world of the cut halves.
    SimpleBox2d* getHalvesWorld() const { return halvesWorld_.get(); }
    /// The scene's world of the thrown fruits; null before the first throw or outside a physics scene.
    engine::PhysicsWorld* getLaunchWorld() const { return launchWorld_; }
    int getFruitsLaunched() const { return fruitsLaunched_; }
    int getComboCuts() const { return comboCuts_; }
    float getNextLaunchDelay() const { return nextLaunchDelay_; }
    float getHorizontalSpeed() const { return horizontalSpeed_; }
    float getLaunchSpeed() const { return launchSpeed_; }
    float getLaunchGravity() const { return launchGravity_; }
    /// Whether the bar has reached 100 % once.
    bool isStepDone() const { return stepDone_; }

private:
    // Set-up.
    bool initStartGame();
    bool lookUpNodes();
    void setProgress();
    void showStartGame();

    // Swipes.
    bool layerTouchBegin(engine::Node* node, GXTouchEvent* event);
    bool layerTouchMove(engine::Node* node, GXTouchEvent* event);
    void layerTouchEnd(engine::Node* node, GXTouchEvent* event);
    /// The fruit falls apart into two falling halves.
    void cutFruit(GXSprite* fruit);
    void hitBomb();

    // Throws.
    void vegetableUp();
    /// A circle body of the page's throws with the mass of the throw count.
    engine::PhysicsBody* makeThrowBody() const;
    /// A whole-number x between 200 in from either side of the view.
    float drawLaunchX() const;
    void finish();

    /// The bar's percentage, changed by the amount and kept to 0..100.
    void addProgress(float amount);
    /// The node's position in the layout's space.
    engine::Vec2 inLayout(const engine::Node* node) const;
    /// A particle of the file on the layout at the point, restarted.
    void playParticleAt(const char* file, const engine::Vec2& at);

    MotionStreakEx* swipeTrail_ = nullptr;
    std::vector<MotionStreakEx*> swipeTrails_;
    std::vector<GXSprite*> fruits_;
    GXSprite* barFrame_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    GXSprite* background_ = nullptr;
    engine::Node* launchValues_ = nullptr;
    float launchSpeed_ = 0.0f;
    float launchGravity_ = 0.0f;
    GXSkeletonAnimation* bomb_ = nullptr;
    GXSprite* comboPicture_ = nullptr;
    engine::ParticleSystemQuad* comboParticle_ = nullptr;
    std::unique_ptr<SimpleBox2d> halvesWorld_;
    engine::PhysicsWorld* launchWorld_ = nullptr;
    int fruitsLaunched_ = 0;
    int launchesSinceBomb_ = 0;
    int comboCuts_ = 0;
    float comboTime_ = 0.0f;
    float launchTime_ = 0.0f;
    float nextLaunchDelay_ = 0.0f;
    float horizontalSpeed_ = 0.0f;
    bool stepDone_ = false;
};
