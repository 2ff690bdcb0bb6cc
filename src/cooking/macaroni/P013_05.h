#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSprite;
class GXSkeletonAnimation;
class GXTouchEvent;

/// The macaroni dish's plating step (game number 41), its last. The side dishes fried in show on the food; a
/// dish is chosen from the dish shelf (tap or drop on the food), then decorations are placed from the
/// decoration shelf (tap: a random opaque point of the food; drop: where the food is opaque), moved, zoomed,
/// rotated or thrown away. Next: shelves swap; the dish goes to the restaurant with its photo and star 3 when
/// the wished dish or decoration is on it; the stars dialog. Main thread only.
class P013_05 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised; null when its layout or a node of it is
    /// missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    P013_05();
    ~P013_05() override;

    /// 41.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the shelf coming in, the star bar with two stars lit.
    void onEnterTransitionDidFinish() override;
    /// Next: shelves swap, then the dish handed over with its photo, then the stars dialog.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// A paid dish is applied, a paid decoration placed; number -1 does nothing.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;

    // ---- state ----

    int getLastDishIndex() const { return lastDishIndex_; }
    bool isRightDishChosen() const { return rightDishChosen_; }
    int getRightDecorationCount() const { return static_cast<int>(rightDecorations_.size()); }
    int getDecorationCount() const { return decorationCount_; }
    int getParticleIndex() const { return particleIndex_; }
    int getStarCount() const { return starCount_; }
    bool isNextStage() const { return nextStage_; }
    bool isPhotoTaken() const { return photoTaken_; }
    GXLayer* getDishLayer() const { return dishLayer_; }
    GXLayer* getPosLayer() const { return posLayer_; }

private:
    static constexpr int kItems = 8;

    bool initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();
    void RandIndexItem();
    void DishBtutton(int number);
    void RandomGarnish(GXSprite* item);
    static void SetVisiBleX(const std::vector<engine::Node*>& nodes);
    /// Keeps the node in the list, retained until the page goes.
    static void keep(std::vector<engine::Node*>& list, engine::Node* node);

    void playDishParticle();
    void applyDishChoice(GXSprite* item);
    void recordRightDecoration(GXSprite* item);
    void advanceParticle(const engine::Vec2& at, int zOrder);
    void finishPlacement(GXSprite* placed);
    bool isOnFood(const engine::Vec2& world) const;
    void toggleShelf(GXSprite* button, GXSprite* shelf, bool& collapsed);

    bool onDishSwitchTouchAble(engine::Node* node);
    void onDishSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);
    bool onShelfSwitchTouchAble(engine::Node* node);
    void onShelfSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);
    bool VecSpriteTouchAble(engine::Node* node);
    void VecSpriteTouchEnded(engine::Node* node);

    GXSprite* dishShelf_ = nullptr;
    GXSprite* decoShelf_ = nullptr;
    std::array<GXSprite*, kItems> dishItems_{};
    std::array<GXSprite*, kItems> decoItems_{};
    GXSprite* dishClose_ = nullptr;
    GXSprite* decoClose_ = nullptr;
    engine::Node* heart7_ = nullptr;
    engine::Node* heart8_ = nullptr;
    GXSprite* dish_ = nullptr;
    GXLayer* posLayer_ = nullptr;
    GXLayer* hintLayer_ = nullptr;

    GXLayer* dishLayer_ = nullptr;
    bool dishShelfCollapsed_ = false;
    bool decoShelfCollapsed_ = false;
    bool dishDragActive_ = false;
    std::vector<engine::Node*> dishCopies_;
    int lastDishIndex_ = 0;
    bool rightDishChosen_ = false;
    std::vector<engine::Node*> rightDecorations_;
    int decorationCount_ = 0;
    int raiseZ_;
    int decorationZ_;
    int particleIndex_ = 0;
    std::vector<engine::Node*> shelfIcons_;
    bool shelfTouchBusy_ = false;
    bool shelfTouchSeen_ = false;
    bool fingerHintStopped_ = false;
    GXSkeletonAnimation* pinchTip_ = nullptr;
    bool nextStage_ = false;
    bool photoTaken_ = false;
    int starCount_;
    bool ready_ = false;
};
