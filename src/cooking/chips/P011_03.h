#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "cooking/common/GarnishTray.h"
#include "engine/WeakNode.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;

/// The chips dish's boxing and serving step (game number 34). A spatula pours the fried chips into the box
/// (charred chips when the frying step's result is 2); the player picks one of six boxes (the guest's wish
/// earns the third star), pours one of three sauces over the chips and garnishes the box from the decoration
/// shelf through the garnish tray. Three next presses end the box choice, store and photograph the dish, and
/// open the stars dialog. Main thread only.
class P011_03 : public PBase {
public:
    static constexpr int kChipCount = 62;
    static constexpr int kBoxCount = 6;
    static constexpr int kShelfItemCount = 7;
    static constexpr int kSauceCount = 3;
    /// Opacity of the sauce when it is full: one unit per move event of a bottle over the food.
    static constexpr int kSauceFull = 250;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// The registry's preload: the layout on the preloader's workers.
    static void asyncLoadSceneResource();

    P011_03();

    /// 34.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the set-up of every stage; false (logged) on a missing
    /// node.
    bool init() override;
    void initSceneJson(const std::string& file) override;
    void onEnter() override;
    /// The page base's, then the spatula stage and the star bar with two stars.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// First press: the box choice ends; second: the dish stored and photographed; third: the stars.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;

    // ---- state ----

    /// 0 spatula, 1 sauce, 2 garnish.
    int stage() const { return stage_; }
    /// 0 box stage, 1 garnish stage.
    int nextPhase() const { return nextPhase_; }
    /// 1 good, 2 charred.
    int fryingResult() const { return fryingResult_; }
    int stars() const { return stars_; }
    bool isRightBox() const { return rightBox_; }
    int previousBoxIndex() const { return previousBoxIndex_; }
    /// Tag of the bottle the sauce hint starts from (1 tomato, 2 mustaro, 3 cheese).
    int tipBottle() const { return tipBottle_; }
    bool isSauceDone() const { return sauceDone_; }
    bool isPhotoTaken() const { return photoTaken_; }
    cooking::GarnishTray& tray() { return tray_; }
    /// The finished dish, hidden; it receives the food's copy at the second next press.
    GXLayer* dishLayer() const { return dish_; }
    /// The decoration shelf's item of the number (1..7).
    GXSprite* shelfItem(int number) const { return items_[static_cast<size_t>(number - 1)]; }
    const std::vector<GXSprite*>& itemCopies() const { return copies_; }

private:
    bool findNodes();
    void initStartGame();
    void nextGameStart();
    void showStartGame();
    void shelfArrived();
    void fingerTip();
    void stopFingerTip();

    // The spatula.
    bool ChanzichipsTouchAble();
    bool ChanzichipsWillMoveTo(GXTouchEvent* event);
    void ChanzichipsTouchEnded();
    void pour();
    void pourDone();
    void boxShelfArrived();
    bool overlapsFood(engine::Node* node) const;

    // The boxes and the box front.
    bool HeZichipsTouchAble(GXSprite* box);
    void HeZichipsTouchEnded(GXSprite* box);
    void shakeChips();
    bool onbox_fSwitchTouchAble();
    void onbox_fSwitchTouchEnded();
    void scaleFood(float factor, bool clearsBusy);

    // The sauces.
    bool TuMochipsTouchAble(GXSprite* bottle);
    bool TuMochipsWillMoveTo(GXSprite* bottle, GXTouchEvent* event);
    void TuMochipsTouchEnded(GXSprite* bottle);
    void SetEnabledJiang(int tag);
    void startPour(int index, GXSprite* bottle);
    void stopPours();

    // The garnishes.
    bool WuJianTouchAble(GXSprite* item);
    bool WuJianWillMoveTo(GXSprite* item);
    void WuJianTouchEnded(GXSprite* item, GXTouchEvent* event);
    void itemBack(GXSprite* item, bool placed);
    void garnishPressed(bool pressed);

    void parkRight(engine::Node* node) const;
    engine::Vec2 offRight(engine::Node* node) const;
    void moveIn(engine::Node* node, const std::function<void()>& end);
    void moveOut(engine::Node* node, const std::function<void()>& end);
    void playOnLayout(const char* particle, const engine::Vec2& at);
    void hidePinchTip();

    bool ready_ = false;
    int stage_ = 0;
    int nextPhase_ = 0;
    int fryingResult_ = 1;
    int stars_ = 2;
    bool rightBox_ = false;
    int previousBoxIndex_ = 0;
    int tipBottle_ = 1;
    bool spatulaBusy_ = false;
    bool boxBusy_ = false;
    bool boxPressBusy_ = false;
    bool sauceBusy_ = false;
    bool itemDragging_ = false;
    bool spatulaArrived_ = false;
    bool sauceChosen_ = false;
    bool sauceReached_ = false;
    bool pouring_ = false;
    bool sauceDone_ = false;
    int tipIndex_ = 0;
    float tipDelay_ = 1.5f;
    bool tipStarted_ = false;
    bool particleToggle_ = false;
    bool firstItemTouch_ = false;
    bool boxChoiceEnded_ = false;
    bool photoTaken_ = false;

    // Nodes of the layout (owned by the tree).
    GXLayer* food_ = nullptr;
    std::array<GXSprite*, kChipCount> chips_{};
    GXSprite* sauceLayer_ = nullptr;
    GXSprite* box_ = nullptr;
    GXSprite* boxFront_ = nullptr;
    GXSprite* boxShadow_ = nullptr;
    GXSprite* boxShelf_ = nullptr;
    std::array<GXSprite*, kBoxCount> boxes_{};
    engine::Node* cream_ = nullptr;
    /// Tomato, mustaro, cheese: by tag − 1.
    std::array<GXSprite*, kSauceCount> bottles_{};
    std::array<engine::WeakNode<engine::ParticleSystemQuad>, kSauceCount> pourParticles_;
    engine::Node* spatulaLayer_ = nullptr;
    GXSprite* spatula_ = nullptr;
    engine::Node* spatulaPlace_ = nullptr;
    GXSkeletonAnimation* spineSpatula_ = nullptr;
    GXSkeletonAnimation* spineBoxFront_ = nullptr;
    GXSkeletonAnimation* spineBox_ = nullptr;
    GXSprite* shelf_ = nullptr;
    std::array<GXSprite*, kShelfItemCount> items_{};
    engine::Node* hintLayer_ = nullptr;
    GXLayer* dish_ = nullptr;

    cooking::GarnishTray tray_;
    std::vector<GXSprite*> copies_;
};
