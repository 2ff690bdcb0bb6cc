#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GameTech;
class GXSprite;
class Model;
class SortFood;

/// The sort-food game (game number 5): three shelves of nine foods, six of them spoiled (one to three a row).
/// After the heroine's introduction the player drags the spoiled foods into a box that rises from below, then
/// six good copies from a tray back onto the places they left; any place of a food's group takes it, and it
/// lands on its twin's place. Stars light at the sixth boxed, the first and the sixth put back; the stars
/// dialog then pays 3 hearts and leads to the restaurant. A pet watches. Main thread only.
class P005 : public PBase {
public:
    static constexpr const char* kLayoutFile = "game/json/p005_sort.json";
    /// Shelf rows, places per row and the places of one group (one food kind, one drop target).
    static constexpr int kRows = 3;
    static constexpr int kPlaces = 9;
    static constexpr int kGroupPlaces = 3;
    /// Spoiled foods of a deal.
    static constexpr int kSpoiledCount = 6;
    /// Action tag of the short glide of a picked-up food.
    static constexpr int kTagGlide = 20171121;
    /// Hearts the game pays.
    static constexpr int kHearts = 3;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout is missing.
    static engine::Node* createSceneNode(void* data);

    /// 5.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout with its overlay, box, tray, targets, deal, particles and pet;
    /// false (logged) without the layout.
    bool init() override;
    /// The page base's layout, then the game's nodes; names the layout lacks are logged and skipped.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, then the introduction and the box rising 4.5 s later.
    void onEnterTransitionDidFinish() override;

    /// Deals the 27 foods onto the shelf places and a good copy of each spoiled one into the tray.
    void creatFood();
    /// The tray rises with the good copies, then their hint.
    void moveInGoodFood();
    /// The finger drags from a spoiled food still on the shelf to the box after the delay, bouncing the food.
    void randomPlayTipFinger1(float delay);
    /// The finger drags from a good copy still in the tray to its drop target after the delay.
    void randomPlayTipFinger2(float delay);
    /// Both hide the page's one drag finger at once.
    void stopPlayTipFinger1();
    void stopPlayTipFinger2();

    // Touches of the shelf foods (spoiled ones go into the box, good ones only shake) and of the tray foods.
    bool onFoodTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onFoodWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onFoodTouchEnded(engine::Node* node, GXTouchEvent* event);
    bool onFood2TouchAble(engine::Node* node, GXTouchEvent* event);
    bool onFood2WillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onFood2TouchEnded(engine::Node* node, GXTouchEvent* event);

    // ---- state ----

    GameTech* getTutorialOverlay() const { return tutorialOverlay; }
    GXLayer* getFoodBox() const { return foodBox; }
    GXLayer* getGoodFoodTray() const { return goodFoodTray; }
    GXSprite* getFoodSpot(int row, int place) const { return foodSpots[row][place]; }
    GXLayer* getDropTarget(int row, int place) const { return dropTargets[row][place]; }
    /// The food dealt onto the shelf place, in deal order (27 when the layout is whole).
    const std::vector<SortFood*>& getShelfFoods() const { return shelfFoods; }
    const std::vector<SortFood*>& getSpoiledFoods() const { return spoiledFoods; }
    const std::vector<SortFood*>& getGoodFoods() const { return goodFoods; }
    const std::vector<GXSprite*>& getTraySlots() const { return traySlots; }
    Model* getPet() const { return pet; }
    int getBoxedCount() const { return boxedCount; }
    int getReturnedCount() const { return returnedCount; }
    GXSprite* getSpoiledHint() const { return spoiledHint; }
    GXSprite* getGoodHint() const { return goodHint; }

private:
    /// A shelf food or tray food takes its handlers.
    void wireFood(SortFood* food, bool onShelf);
    /// The first move of a drag clones the food into the layout to follow it; later ones put it under the
    /// finger. Whether the move was a later one.
    bool followFinger(SortFood* food, GXTouchEvent* event);
    /// The food glides under the finger in 0.1 s.
    void glideToFinger(SortFood* food, GXTouchEvent* event);
    /// The clone that follows the food goes, and the food shows again.
    static void dropClone(SortFood* food);
    /// A missed drop: back to the saved place in 0.1 s, then shown and enabled at its saved z-order.
    static void returnToSavedPlace(SortFood* food);
    /// A spoiled food jumps into the box.
    void boxFood(SortFood* food);
    /// The sixth spoiled food is in: star 1, the box goes and the tray comes.
    void finishBoxing();
    /// A good copy flies onto its twin's shelf place.
    void putBackFood(SortFood* food);
    /// The sixth good copy is back: star 3, the tray goes and the stars dialog opens.
    void finishReturning();
    /// The particle of the file at the world point in the page layout (z 999999, with its sound).
    void playLayoutParticle(const char* file, const engine::Vec2& world);
    /// Lights the star bar to the count, animated with effects, when the page has one.
    void lightStars(int stars);
    /// The y below the screen where the box and the tray wait.
    float parkedY() const;

    GameTech* tutorialOverlay = nullptr;
    GXLayer* foodBox = nullptr;
    std::array<std::array<GXSprite*, kPlaces>, kRows> foodSpots{};
    int boxedCount = 0;
    int returnedCount = 0;
    GXLayer* goodFoodTray = nullptr;
    std::vector<GXSprite*> traySlots;
    std::array<std::array<GXLayer*, kPlaces>, kRows> dropTargets{};
    engine::ParticleSystemQuad* endParticleRight = nullptr;
    engine::ParticleSystemQuad* endParticleLeft = nullptr;
    Model* pet = nullptr;
    std::vector<SortFood*> shelfFoods;
    std::vector<SortFood*> spoiledFoods;
    GXSprite* spoiledHint = nullptr;
    std::vector<SortFood*> goodFoods;
    GXSprite* goodHint = nullptr;
};
