#pragma once
#include <array>
#include <memory>
#include <vector>

#include "app/PBase.h"
#include "cooking/macaroni/ShovelStir.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSprite;
class GXSkeletonAnimation;
class GXTouchEvent;
class SimpleBox2d;
class b2Body;

/// The macaroni dish's frying step (game number 40). The oil bottle dragged over the pan pours (star 2), the
/// oil spreads and 61 pasta pieces drop into a physics world without gravity; the three side dishes are
/// dragged in, in any order, each adding its 18 pieces, and the order is handed to the plating step; the bowl
/// is poured in, and the shovel stirs: every 550 points of finger path within 220 points of the food make a
/// count, and the release after the fifth opens the plating step (41) 2.5 s later. Main thread only.
class P013_04 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// Nothing poured, put in or stirred.
    P013_04();
    ~P013_04() override;

    /// 40.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, then the opening, the star bar moving in after 1 s and star 1 lit.
    void onEnterTransitionDidFinish() override;
    /// Steps the physics world and the steam's fade.
    void update(float dt) override;

    // ---- state ----

    /// The physics world; null until the oil has spread.
    SimpleBox2d* getPhysics() const { return physics_.get(); }
    /// Bodies made so far (pasta, then side-dish pieces) and one of them.
    int getBodyCount() const { return bodyCount_; }
    b2Body* getBody(int index) const { return bodies_[static_cast<size_t>(index)]; }
    int getSideDishesAdded() const { return sideDishesAdded_; }
    int getHintStage() const { return hintStage_; }
    int getStirCount() const { return stirCount_; }
    float getStirPath() const { return stir_.path(); }
    bool isDone() const { return done_; }

private:
    static constexpr int kFoodSlots = 100;
    static constexpr int kBodySlots = 500;
    static constexpr int kPieceSlots = 20;
    static constexpr int kSideDishes = 3;

    bool initGameStart();
    void showGameStart();
    void fingerTip();
    void Finger();
    void stopFingerTip();

    bool onOilSwitchTouchAble();
    bool onOilSwitchWillMoveTo(GXTouchEvent* event);
    void onOilSwitchTouchEnded();
    void pourOil();
    void oilPoured();
    void addBody(GXSprite* piece, const char* shape);
    void SwitchFood();
    void sideDishIn(int index);

    bool onPeicaiSwitchTouchAble(engine::Node* node);
    bool onPeicaiSwitchWillMoveTo(engine::Node* node);
    void onPeicaiSwitchTouchEnded(engine::Node* node);
    void putInSideDish(int number);
    void playDropParticle();
    void TongxinFen();
    void pourBowl();
    void bowlPoured();
    void showChanZi();

    bool onShovelSwitchTouchAble();
    bool onShovelSwitchWillMoveTo(GXTouchEvent* event);
    void onShovelSwitchTouchEnded();

    GXSprite* pan_ = nullptr;
    GXLayer* bowl_ = nullptr;
    GXSkeletonAnimation* bowlSkeleton_ = nullptr;
    std::array<GXLayer*, kSideDishes> sideDishes_{};
    engine::Node* hintTarget_ = nullptr;
    GXSkeletonAnimation* bottle_ = nullptr;
    GXSprite* shovel_ = nullptr;
    GXLayer* food_ = nullptr;
    GXSprite* oil_ = nullptr;
    std::array<GXSprite*, kFoodSlots> foodPieces_{};
    int bodyCount_ = 0;
    float fallTime_ = 0.0f;
    std::unique_ptr<SimpleBox2d> physics_;
    std::array<b2Body*, kBodySlots> bodies_{};
    cooking::ShovelStir stir_;
    int stirCount_ = 0;
    bool done_ = false;
    std::array<GXLayer*, kSideDishes> sideDishLayers_{};
    bool overOil_ = false;
    std::array<std::array<GXSprite*, kPieceSlots>, kSideDishes> sideDishPieces_{};
    engine::Node* dropPoint_ = nullptr;
    int nextPieceZ_;
    GXSprite* bowlTarget_ = nullptr;
    int sideDishesAdded_ = 0;
    bool bowlCalled_ = false;
    bool shovelCalled_ = false;
    int hintStage_ = 0;
    bool particleToggle_ = false;
    bool bottleOverPan_ = false;
    bool bottleTaken_ = false;
    GXSprite* steam_ = nullptr;
    bool steamFading_ = false;
    bool steamFadingOut_ = false;
    std::vector<int> chosenSideDishes_;
    GXLayer* hintLayer_ = nullptr;
    bool ready_ = false;
};
