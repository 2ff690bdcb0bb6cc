#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/PBase.h"
#include "cooking/common/DecorationShelf.h"
#include "cooking/slush/FruitOrder.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The fruit slush dish's finishing step (game number 54), its last. Three balls of slush, one per fruit of the
/// choice step, drop into the cup; one of six candy bottles is dragged onto the slush and sprinkles its candy;
/// then the decoration shelf opens (taps and drops onto the slush, the cup, its front or the candy, at most
/// 200). The first Next hands the dish to the restaurant with its photo and star 3 for a wished decoration; the
/// second opens the stars dialog. Bottles and decorations may be locked until paid with hearts. Main thread
/// only.
class P016_04 : public PBase {
public:
    /// Page action tags: the first candy hint, the first decoration hint, the candy hint after a failed drop.
    static constexpr int kTagCandyHint = 12245;
    static constexpr int kTagDecorationHint = 12246;
    static constexpr int kTagCandyHintLater = 12247;
    static constexpr int kBottleCount = 6;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// 54.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the balls of the handed-over fruits, the dish layer, the shelf, the
    /// bottles, all parked off screen.
    void initSceneJson(const std::string& file) override;
    /// The page base's, then the star bar with two stars and the balls dropping 1.5 s later.
    void onEnterTransitionDidFinish() override;
    /// The page base's, then the shelf's share and the pet tip hidden.
    void onSnapshotBefore() override;
    /// The page base's, then the shelf's share.
    void onSnapshotClosed() override;
    /// The page base's, then: the dish handed over and photographed, or (the second time) the stars.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// A paid decoration placed on the slush, or a paid bottle poured; nothing when declined.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;

    // ---- state ----

    /// Whether the page's nodes were all found.
    bool isReady() const { return ready_; }
    /// The fruit numbers of the handed-over order, first fruit first.
    const cooking::FruitOrder& getFruits() const { return fruits_; }
    /// The finished dish, hidden; handed to the restaurant at the first Next.
    GXLayer* dishLayer() const { return dish_; }
    /// Candy bottle n (1..6).
    GXSkeletonAnimation* bottle(int n) const { return bottles_[static_cast<size_t>(n - 1)]; }
    bool isCandyTouched() const { return candyTouched_; }
    bool isCandyPoured() const { return candyPoured_; }
    /// Whether the first Next has handed the dish over.
    bool isPhotoStage() const { return photoStage_; }
    cooking::DecorationShelf* shelf() const { return shelf_.get(); }

private:
    bool initdata();
    void loadBalls();
    bool makeDishLayer();
    void addEvent4Suger();
    void initpos();
    void inithide();

    void beginGame();
    void setEnabled4Suger(bool enabled);
    bool sugerTouch(GXSkeletonAnimation* bottle);
    bool sugerMove(GXSkeletonAnimation* bottle, GXTouchEvent* event);
    void sugerEnded(GXSkeletonAnimation* bottle);
    void dropSuger(GXSkeletonAnimation* bottle);
    void pour(GXSkeletonAnimation* bottle);
    void pourEnded(GXSkeletonAnimation* bottle);
    void startWithDecorate();

    void hint();
    void hintlater();
    void handOver();

    bool ready_ = false;
    cooking::FruitOrder fruits_{};
    GXSprite* down_ = nullptr;
    GXSprite* middle_ = nullptr;
    GXSprite* up_ = nullptr;
    GXSprite* cup_ = nullptr;
    GXSprite* suger_ = nullptr;
    GXSprite* bottleShelf_ = nullptr;
    GXSprite* decoShelf_ = nullptr;
    engine::Node* pourPoint_ = nullptr;
    std::array<GXSkeletonAnimation*, kBottleCount> bottles_{};
    GXLayer* dish_ = nullptr;
    int dishZ_ = 1;
    std::unique_ptr<cooking::DecorationShelf> shelf_;

    bool candyTouched_ = false;
    bool candyHintShown_ = false;
    bool bottleDropped_ = false;
    bool candyPoured_ = false;
    bool pourDone_ = false;
    bool photoStage_ = false;
};
