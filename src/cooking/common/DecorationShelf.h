#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class Node;
}
class GXBase;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;
class PBase;

namespace cooking {

/// How one serving page's decoration shelf differs from the other's.
struct ShelfParams {
    /// Shelf items "001" .. of the shelf.
    int itemCount;
    /// Local z-orders of the shelf and of the decoration layer in the page layout.
    int shelfZOrder;
    int layerZOrder;
    /// printf pattern of a placed decoration's picture, formatted with the shelf item's name.
    const char* decorationPicture;
    /// The layout node the opacity tests look at; a drop also tries the second one when it is not null.
    const char* foodNode;
    const char* secondFoodNode;
    /// Scale of the first food node's opacity test (the second one's is 1).
    float opacityScale;
    /// Whether a tap placement sounds "Common:010" after the placement (else before).
    bool tapSoundAfterPlacement;
    /// Shelf item (0-based) the idle hint starts from; -1 for one drawn at random per hint.
    int hintStartItem;
    /// The layout node the idle hint ends on.
    const char* hintEndNode;
    /// Page action tag of the first hint.
    int firstHintTag;
    /// Further layout nodes a drop tries after the food nodes, in this order, at scale 1 (none when null).
    const char* const* furtherFoodNodes = nullptr;
    int furtherFoodNodeCount = 0;
    /// Whether the shelf items carry item locks (`PBase::initlockItem` by their 0-based number): a touch the
    /// lock takes does nothing until the page places the paid item (`placeUnlocked`).
    bool lockedItems = false;
};

/// The toast and ice-cream serving pages, indexing kShelfPages.
enum ShelfPage { kToastShelf, kIceCreamShelf };

/// How the toast serving page's shelf (eight items over the plate) and the ice-cream serving page's (twelve
/// over the serving plate, a drop also taking the ice cream) differ.
constexpr ShelfParams kShelfPages[] = {
    {8, 99, 89, "game/03_minigames/p009/deco/%s.png", "plate", nullptr, 0.85f, true, -1, "plate", 20004},
    {12, 89, 88, "game/03_minigames/p010/deco/%s.png", "panzi", "icecream", 1.0f, false, 4, "panzi", 12124},
};

/// The shelf's most placed decorations: at this count the shelf closes.
constexpr int kMaxDecorations = 200;
/// Page action tag of the idle drag hint.
constexpr int kTagIdleHint = 8569546;

/// The serving pages' decoration shelf: items dragged or tapped onto the food, placed decorations moved,
/// pinched or thrown away, the idle hint, the photo hooks and the hand-over into the dish layer. Part of a
/// page (it runs its actions on the page and its nodes live in the page layout). Main thread only.
class DecorationShelf {
public:
    DecorationShelf(PBase* page, const ShelfParams& params);
    /// Releases the items and decorations it retained.
    ~DecorationShelf();
    DecorationShelf(const DecorationShelf&) = delete;
    DecorationShelf& operator=(const DecorationShelf&) = delete;

    /// Takes the shelf, makes the decoration layer in the page layout and wires the items (`addEvent4Deco`);
    /// false (logged) when the shelf, the food node, the hint end node or an item is missing.
    bool setUp(GXSprite* shelf);
    /// Set-up of the shelf items: callbacks, tag 1, disabled, retained, hint points taken.
    bool addEvent4Deco();

    /// Opens or closes every shelf item with its children.
    void setItemsEnabled(bool enabled);
    /// The first hint, `hint3` after the delay as a page action with the first-hint tag.
    void scheduleFirstHint(float delay);

    bool decoTouch(engine::Node* node, GXTouchEvent* event);
    bool decoMove(engine::Node* node, GXTouchEvent* event);
    void decoEnded(engine::Node* node, GXTouchEvent* event);
    void createItem(GXSprite* item);
    void commonAddDeco(GXSprite* item);
    /// A paid item (its 1-based shelf number) placed as a tap places it; nothing for an unknown number.
    void placeUnlocked(int number);
    void hint3();
    void cancelHint3();
    /// decorating cleared, the hint stopped and `hint3` scheduled again after 5 s.
    void waitHint();

    /// The shelf's share of the page's photo hooks (the page base hides the shelf, its fingers and gives them
    /// back): a waiting idle hint waits again from the photo's close, and the pet tip hides while the shelf
    /// is on screen.
    void onSnapshotBefore();
    void onSnapshotClosed();
    /// Closes the shelf and copies the placed decorations in order into the dish layer above its z counter;
    /// sets the third-star flag when one of them is the pet tip's item.
    void handOver(engine::Node* dishLayer, int dishZ);

    GXSprite* shelf() const { return shelf_; }
    GXLayer* decorationLayer() const { return layer_; }
    const std::vector<GXSprite*>& items() const { return items_; }
    const std::vector<GXSprite*>& placed() const { return placed_; }
    int decorationZ() const { return decoZ_; }
    bool decorating() const { return decorating_; }
    bool hintUp() const { return hintUp_; }
    GXSkeletonAnimation* pinchTip() const { return pinchTip_; }

private:
    engine::Node* food() const;
    /// The food nodes and the further ones a drop tries, in order.
    std::vector<const char*> dropNodeNames() const;
    bool isOpaqueDrop(GXSprite* item) const;
    bool isShelfClosedByCap() const { return static_cast<int>(placed_.size()) >= kMaxDecorations; }
    /// A random opaque point of the food in its own space, drawn as the bounded random point; false (logged)
    /// when none was found.
    bool randomFoodPoint(engine::Vec2& point) const;
    void tapPlace(GXSprite* item);
    /// The item and its copy put on a random opaque point of the food and placed; false (the item sent back)
    /// when none is found.
    bool placeAtRandomPoint(GXSprite* item);
    void settleInPlace(GXSprite* item);
    void backToShelf(GXSprite* item);
    void throwAway(GXSprite* item);
    void wire(GXBase* node);
    void dropPlaced(GXSprite* decoration);

    PBase* page_;
    const ShelfParams params_;
    GXSprite* shelf_ = nullptr;
    GXLayer* layer_ = nullptr;
    std::vector<GXSprite*> items_;
    std::vector<engine::Vec2> hintPoints_;
    std::vector<GXSprite*> placed_;
    int decoZ_ = 99;
    int particleIndex_ = 0;
    GXSkeletonAnimation* pinchTip_ = nullptr;
    bool pinchTipShown_ = false;
    bool decorating_ = false;
    bool hintUp_ = false;
    /// Whether the idle hint was waiting when the photo opened.
    bool idleHintDue_ = false;
};

}  // namespace cooking
