#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;

/// The toast dish's pattern machine step (game number 28). A pop-up board offers six patterns; the picked one
/// names three bottles. Five bottles stand on a shelf in random order; the three right ones are dragged into the
/// machine's three holders, which ride on its bones, while a wrong one wiggles and is refused. With the third
/// bottle in, the machine and its bowl work, the bowl flies into the display and the serving step (29) opens.
/// Hands on the pattern number and, for the pet tip's pattern, the third-star flag. Main thread only.
class P009_04 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 28.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the page's nodes looked up, bound, placed off screen and hidden,
    /// and the pattern board wired.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, the star bar with two stars lit at once, then the machine and the board come in.
    void onEnterTransitionDidFinish() override;

    /// The machine's holders.
    static constexpr int kHolderCount = 3;
    /// The bottle numbers still to be placed, the one to place first at the front.
    const std::vector<int>& rightBottles() const { return rightBottles_; }
    /// Whether holder 0..2 still takes a bottle.
    bool isHolderFree(int holder) const { return holders_[static_cast<size_t>(holder)].free; }
    /// Whether the page's nodes were all found.
    bool isReady() const { return ready_; }

private:
    struct Holder {
        GXSprite* sprite = nullptr;
        GXLayer* dropZone = nullptr;
        engine::ParticleSystemQuad* sparkle = nullptr;
        bool free = true;
    };

    // Set-up.
    bool initdata();
    void initPos();
    void inithide();
    void initPlaces();
    void initHints();
    void addEvent4Pop();
    void setEnabled4Pop(bool enabled);

    // The pattern.
    void beginGame();
    void popClicked(GXSprite* item);
    void getDateByKey(const std::string& patternId);
    void closePop();

    // The shelf and the bottles.
    void createShelf();
    void afterShelfIn();
    void initHintIcon();
    void addEvent4Shelf();
    void setEnabled4Bottles(bool enabled);
    bool isRightBottle(int number) const;
    /// The shelf's bottle of that number, or null.
    GXSprite* bottleOf(int number) const;
    bool thingTouch(engine::Node* bottle, GXTouchEvent* event);
    bool thingMove(engine::Node* bottle, GXTouchEvent* event);
    void drop(int holder, GXSprite* bottle, GXTouchEvent* event);
    void thingEnded(engine::Node* bottle);
    void hideAndShow(GXSprite* holder, GXSprite* bottle);

    // The machine.
    void machineAction();
    void bowlWorked();
    void machineWorked();

    // Hints.
    void screenTouch();
    void hint();
    void closeHint();

    bool ready_ = false;

    // Nodes of the layout (owned by the tree).
    GXSkeletonAnimation* bowl_ = nullptr;
    GXSkeletonAnimation* machine_ = nullptr;
    GXSprite* board_ = nullptr;
    GXSprite* display_ = nullptr;
    GXSkeletonAnimation* bigBowl_ = nullptr;
    GXSprite* shelf_ = nullptr;
    GXLayer* bottles_ = nullptr;
    GXSprite* frame_ = nullptr;
    GXSprite* bowlShadow_ = nullptr;
    std::array<engine::Node*, kHolderCount> anchors_{};
    std::array<Holder, kHolderCount> holders_{};

    std::vector<int> rightBottles_;
    bool busy_ = false;
    bool hintShown_ = false;
    bool dropped_ = false;
    bool bowlWorked_ = false;
    bool machineWorked_ = false;
};
