#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/PBase.h"
#include "cooking/common/DecorationShelf.h"

namespace engine {
class Node;
}
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;

/// The toast dish's decorating and serving step (game number 29). The plate and the toast fly in; the mixing
/// bowl, dragged onto the toast, pours the pattern chosen in step 28; three candy dispensers drop candies; the
/// decoration shelf opens; the finished dish is stored for the restaurant, photographed and rated 3 stars with
/// the third-star flag, else 2. Main thread only.
class P009_05 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// Releases the dispensers it retained.
    ~P009_05() override;

    /// 29.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the nodes looked up, the dish layer made and everything parked.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, the star bar with two stars, and the plate and toast 1 s later.
    void onEnterTransitionDidFinish() override;
    /// The page base's, then the shelf's share.
    void onSnapshotBefore() override;
    /// The page base's, then the shelf's share.
    void onSnapshotClosed() override;
    /// Ignored unless allowed; else the base's, then by stage: candies skipped, decorating done, stars.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;

    /// The candy dispensers.
    static constexpr int kDispenserCount = 3;
    /// The finished dish, hidden until the photo.
    GXLayer* dishLayer() const { return dish_; }
    /// 1 candies, 2 decorations, 3 stars.
    int stage() const { return stage_; }
    /// Candies poured so far.
    int pourCount() const { return pourCount_; }
    cooking::DecorationShelf* shelf() const { return shelf_.get(); }
    /// Whether the page's nodes were all found.
    bool isReady() const { return ready_; }

private:
    // Set-up.
    bool initdata();
    void inithide();
    void initVecCandys();
    void initpos();

    // The bowl.
    void beginGame();
    void addEvent4bowl();
    bool bowlTouch();
    bool bowlMove(engine::Node* node, GXTouchEvent* event);
    /// The bowl over the toast: it goes to the drop place and pours.
    void bowlDropped();
    void bowlEnded();
    void pour();
    void pourEnded();

    // The candies.
    void dispensersIn();
    void setDispensersEnabled(bool enabled);
    GXSprite* shadowOf(engine::Node* dispenser) const;
    bool thingTouch(GXSkeletonAnimation* dispenser);
    bool thingMove(GXSkeletonAnimation* dispenser, GXTouchEvent* event);
    void thingEnded(GXSkeletonAnimation* dispenser);
    void dropCandy(GXSkeletonAnimation* dispenser);
    void candyDrop(GXSkeletonAnimation* dispenser);
    void dropEnded(GXSkeletonAnimation* dispenser);
    /// Fades the sprite in over the seconds and copies it into the dish half a second after.
    void fadeInAndKeep(GXSprite* sprite, float seconds);

    // Decorating.
    void startDec();
    void startWithDecorate();

    // Hints.
    void hint();
    void cancelHint();
    void hint2();
    void cancleHint2();

    bool ready_ = false;

    // Nodes of the layout (owned by the tree).
    GXSprite* plate_ = nullptr;
    GXSprite* toast_ = nullptr;
    GXSkeletonAnimation* bowl_ = nullptr;
    GXSprite* pattern_ = nullptr;
    GXSprite* candy_ = nullptr;
    GXSprite* shelfSprite_ = nullptr;
    engine::Node* drop_ = nullptr;
    std::array<GXSkeletonAnimation*, kDispenserCount> dispensers_{};
    std::array<int, kDispenserCount> dispenserZ_{};
    GXLayer* dish_ = nullptr;
    std::unique_ptr<cooking::DecorationShelf> shelf_;

    int patternNumber_ = 0;
    int candyZ_ = 0;
    int dishZ_ = 0;
    int pourCount_ = 0;
    int stage_ = 1;
    bool nextAllowed_ = false;
    bool nextShown_ = false;
    bool bowlBusy_ = false;
    bool poured_ = false;
    bool candyBusy_ = false;
    bool dropped_ = false;
};
