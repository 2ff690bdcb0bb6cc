#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine
class GXSprite;
class Model;

/// The set-the-table game (game number 25), which follows the wash-dishes game: the same guest's hand rises
/// with the six pieces of one tableware set, one at a time in random order; the player drags each onto its
/// shadow on the table, the heroine reacting. Star 3 lights at the end and the stars dialog pays 3 hearts on
/// the way to the restaurant. Main thread only.
class P006_01 : public PBase {
public:
    static constexpr const char* kLayoutFile = "game/json/p006_dish.json";
    /// Items of a set, and the sets to draw from (1..5).
    static constexpr int kItemCount = 6;
    static constexpr int kTableSets = 5;
    /// Hearts the game pays.
    static constexpr int kHearts = 3;

    /// One piece of tableware: its picture and shadow (with the set number in "%03d"), the table's target
    /// node and the sound of its landing.
    struct Item {
        const char* picture;
        const char* shadow;
        const char* target;
        const char* sound;
    };
    /// By item number - 1.
    static const Item kItems[kItemCount];
    /// The picture path of item index 0..5 of the set.
    static std::string pictureOf(int index, int tableSet);
    static std::string shadowOf(int index, int tableSet);

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or a node it works with is missing.
    static engine::Node* createSceneNode(void* data);

    /// 25.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the reactions, a set and the layout; false (logged) when the layout or a
    /// node it works with is missing.
    bool init() override;
    /// The page base's layout, then the heroine, the hand parked below the screen, the shadows and the item.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, stars 1 and 2 lit at once, and the first item 2.0 s later.
    void onEnterTransitionDidFinish() override;

    /// The heroine's reactions to a placed item.
    void initMirraAni();
    /// The next item, drawn from the ones not brought yet, or the end after the sixth.
    void beginGame();
    /// The hand rises with the item, then the hint 1.5 s later.
    void showdish();
    /// The finger drags from the item to its target, which pulses, until the item is first touched.
    void hint();

    // The carried item's touch handlers.
    bool thingTouch(GXTouchEvent* event);
    bool thingMove(GXTouchEvent* event);
    void thingEnded(GXTouchEvent* event);

    // ---- state ----

    int getTableSet() const { return tableSet; }
    /// The item number (1..6) the hand brings now; 0 before the first.
    int getCurrentItem() const { return currentItem; }
    int getPlacedCount() const { return placedCount; }
    bool getHintShown() const { return hintShown; }
    Model* getHeroine() const { return heroine; }
    const std::vector<std::string>& getReactionAnimations() const { return reactionAnimations; }
    GXSprite* getHand() const { return hand; }
    GXSprite* getCarriedItem() const { return carriedItem; }
    const std::vector<GXSprite*>& getPlaceTargets() const { return placeTargets; }
    const engine::Vec2& getCarriedItemStart() const { return carriedItemStart; }

private:
    /// The item's target.
    GXSprite* currentTarget() const;
    /// The item landed on its target: its sound, the sparkle, the target shows it and the hand goes down.
    void onItemPlaced();
    /// All six placed: effects, star 3 and the stars dialog 3.0 s later.
    void finish();

    int tableSet = 1;
    std::map<std::string, int> itemPictures;
    int currentItem = 0;
    std::set<int> drawnIndexes;
    int placedCount = 0;
    bool itemTouched = false;
    bool hintShown = false;
    Model* heroine = nullptr;
    std::vector<std::string> reactionAnimations;
    GXSprite* hand = nullptr;
    engine::Vec2 handHome;
    engine::Vec2 handParked;
    engine::Node* handDish = nullptr;
    std::vector<GXSprite*> placeTargets;
    GXSprite* carriedItem = nullptr;
    engine::Vec2 carriedItemOrigin;
    engine::Vec2 carriedItemStart;
};
