#pragma once
#include <functional>

#include "base/Geometry.h"

namespace engine {
class Node;
}
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;
class PBase;

namespace cooking {

/// A node the garnish may land on: the child `name` of the layout node `parent`, or the node `name` anywhere in
/// the page layout when `parent` is null.
struct GarnishTarget {
    const char* parent;
    const char* name;
};

/// Most landing targets of one page.
constexpr int kMaxGarnishTargets = 3;
/// Particle z-order left as played.
constexpr int kKeepPlayedZ = -1;

/// How one serving page's garnish tray differs from the other's.
struct GarnishParams {
    /// Layout node holding "posLayer", the parent of every placed garnish.
    const char* foodNode;
    /// Landing targets in test order; unused rows have a null name.
    GarnishTarget targets[kMaxGarnishTargets];
    /// printf pattern of a placed garnish's picture, formatted with its number.
    const char* picture;
    /// First values of the source item's and the placed garnish's z counters.
    int itemZ;
    int decorationZ;
    /// Whether a tap moves the source item into "posLayer" (hidden) before the placement.
    bool tapMovesItem;
    /// Particle z-order when played, then above the garnish's z-order by this much (or kKeepPlayedZ).
    int particlePlayedZ;
    int particleAboveOnDrop;
    int particleAboveOnTap;
};

/// Garnishes a dish holds at most: at this count drops and taps place nothing.
constexpr int kMaxGarnishes = 100;

/// The serving pages' garnish tray: drops and taps of a source item onto the dish, and placed garnishes moved,
/// pinched, turned or thrown away. Part of a page (its nodes live in the page layout). Main thread only.
class GarnishTray {
public:
    /// Where an item goes after a drop or tap: `placed` false for a missed one (after its 0.5 s slide back).
    using ItemBack = std::function<void(GXSprite* item, bool placed)>;
    /// A press (true) or release (false) of a placed garnish, for the page's own lifting.
    using GarnishPress = std::function<void(bool pressed)>;
    /// A garnish just placed from the item (the dragged copy or the tapped item), for the page's own lists.
    using GarnishPlaced = std::function<void(GXSprite* garnish, GXSprite* item)>;
    /// A placed garnish its own release threw away, for the page's own lists.
    using GarnishThrown = std::function<void(GXSprite* garnish)>;

    GarnishTray(PBase* page, const GarnishParams& params);

    /// Finds the food, its "posLayer" and the targets in the page layout; false (logged) when one is missing.
    bool setUp(const ItemBack& itemBack, const GarnishPress& press = nullptr);
    /// The page's bookkeeping of placed and thrown garnishes (either may be empty).
    void setBookkeeping(const GarnishPlaced& placed, const GarnishThrown& thrown);

    /// Whether the world point lies on an opaque pixel of a target, tried in the page's order.
    bool landsAt(const engine::Vec2& world) const;
    /// Whether another garnish may be placed.
    bool canPlace() const { return placed_ < kMaxGarnishes; }
    /// Lifts a source item above the ones used before it (the item z counter, raised by one).
    void raiseItem(engine::Node* item);

    /// The item dropped at its world position: placed with picture `number` when it lands, else it slides back
    /// to its saved position in 0.5 s. True when placed.
    bool drop(GXSprite* item, int number);
    /// The item tapped: placed with picture `number` at a random point of the dish; a dish without an opaque
    /// point in reach of the bounded draw counts as a missed drop. True when placed.
    bool RandomGarnish(GXSprite* item, int number);

    /// Throws the placed garnish off to the right at the height, freeing its place.
    void throwAway(GXSprite* garnish, float y);

    bool VecSpriteTouchAble(engine::Node* node, GXTouchEvent* event);
    bool VecSpriteWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void VecSpriteTouchEnded(engine::Node* node, GXTouchEvent* event);

    engine::Node* food() const { return food_; }
    engine::Node* positionLayer() const { return positionLayer_; }
    int placedCount() const { return placed_; }
    int particleIndex() const { return particleIndex_; }
    GXSkeletonAnimation* pinchTip() const { return pinchTip_; }

private:
    GXSprite* place(GXSprite* item, int number, const engine::Vec2& inLayer, bool byTap);
    void missed(GXSprite* item);

    PBase* page_;
    const GarnishParams params_;
    engine::Node* food_ = nullptr;
    engine::Node* positionLayer_ = nullptr;
    engine::Node* targets_[kMaxGarnishTargets] = {};
    ItemBack itemBack_;
    GarnishPress press_;
    GarnishPlaced placedHook_;
    GarnishThrown thrownHook_;
    int placed_ = 0;
    int itemZ_;
    int decorationZ_;
    int particleIndex_ = 0;
    GXSkeletonAnimation* pinchTip_ = nullptr;
    bool pinchTipShown_ = false;
};

/// The pages with a garnish tray, indexing kGarnishPages.
enum GarnishPage { kChipsGarnish, kTeaGarnish };

/// How the chips boxing page and the tea serving page differ.
constexpr GarnishParams kGarnishPages[] = {
    {"boxchips", {{nullptr, "box"}, {"boxchips", "chips_cream"}, {nullptr, nullptr}},
     "game/03_minigames/p011/deco/%03d.png", 100, 200, true, 499, kKeepPlayedZ, 1},
    {"cup", {{nullptr, "plate"}, {"teapot", "back"}, {nullptr, "teapot_up"}}, "game/03_minigames/p012/deco/%03d.png",
     100, 900, false, 9999, 999, 100},
};

}  // namespace cooking
