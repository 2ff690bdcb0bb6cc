#pragma once
// Scripted play of the macaroni dish's five steps on their stand-ins, shared by each step's own tests and by the
// dish cooked from an order: the box dragged onto the pot and the pasta stirred, the cream and the cheese poured
// and whisked, the onion cut by a person's strokes, the oil, side dishes and bowl put into the pan and stirred,
// and the dish and a decoration chosen on the plate. Each play works on the page the harness entered or
// followed, from its entry, and ends when its step is done (the page change may still be on its way).

#include <string>

#include "MacaroniArt.h"
#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class GXSprite;

namespace macaroniplay {

constexpr double kFrame = 1.0 / 60.0;

/// The boiling step: from the entry until the box has arrived and takes touches; from a release over the pot
/// until the shovel takes touches (to the tipping point and tipped in 1 s, the pour's second, the box out and
/// the shovel in 3.5 s).
constexpr double kBoxReady = 3.5 + 2 * kFrame;
constexpr double kShovelReady = 1.0 + 1.0 + 3.5 + 4 * kFrame;
/// One stroke of the stirring: the path it adds while the shovel is in the circle.
constexpr float kStroke = 50.0f;
/// Strokes for one count: 600 points of path in the pot, 550 in the pan.
constexpr int kStrokesPerBoilingCount = 12;
constexpr int kStrokesPerFryingCount = 11;
constexpr int kStirCounts = 5;
const engine::Vec2 kWater(static_cast<float>(placeholderart::macaroni::kWater.x),
                          static_cast<float>(placeholderart::macaroni::kWater.y));

/// The sauce step: from the entry until both ingredients take touches (1.5 s, then the 0.5 s delay and move).
constexpr double kIngredientsReady = 2.5 + 2 * kFrame;

/// The onion step: the board's delay and move, the pause, the onion's delay and move; then the time for the
/// onion to fall the last few points onto the board and rest.
constexpr double kOnionArrives = 0.5 + 0.5 + 1.0 + 0.5 + 0.5;
constexpr double kSettle = 1.0;

/// The frying step: from the entry until the bottle takes touches (the pan's and the bottle's move-ins).
constexpr double kBottleReady = 2.0 + 2 * kFrame;
/// The owned mark of side dish 3's lock.
constexpr const char* kThirdDishKey = "P040__peicai003__peicaiLayer03__3";
/// The pan's food layer: where side dishes go and the stirring's centre.
const engine::Vec2 kPanFood(static_cast<float>(placeholderart::macaroni::kPan.x),
                            static_cast<float>(placeholderart::macaroni::kPan.y));

class MacaroniPlay : public testsupport::CookingPageTest {
protected:
    // ---- boiling (37) ----

    /// The box dragged from its rest onto the pot and let go.
    void dropBoxOnPot();
    /// From the entry through the pour until the shovel takes touches.
    void boilingToShovel();
    /// The shovel taken and brought to the world point in one step; the finger stays down.
    void takeShovelTo(const engine::Vec2& world);
    /// Strokes back and forth along x, kStroke points each.
    void stir(int strokes);
    /// The whole step: the pasta poured and stirred to five counts in one grab, the shovel let go.
    void playBoiling();

    // ---- the sauce (38) ----

    /// The ingredient dragged from its rest onto the bowl and let go.
    void dropOnBowl(const std::string& name);
    /// The ingredient dropped on the bowl, until its pour has ended (it is off screen again).
    void pourWhole(const std::string& name);
    /// From the entry through both pours until the whisk is in and takes touches.
    void sauceToWhisk();
    /// The whole step: both poured and the whisk tapped to mix.
    void playSauce();

    // ---- the onion (39) ----

    /// From the entry until the onion rests on the board in its world.
    void onionToCutting();
    /// The onion's pieces on the board.
    int pieces() const;
    /// A person's mouse strokes (of the seed's sequence) until more than 20 pieces lie on the board; the
    /// strokes made.
    int cutOnion(unsigned seed);

    // ---- frying (40) ----

    /// From the entry through the oil until the side dishes take touches.
    void fryingToSideDishes();
    /// Side dish n dragged onto the oil.
    void putIn(int n);
    /// The three side dishes put in, until the bowl is in and takes touches (dish 3 owned before the entry).
    void putInSideDishes();
    /// The bowl poured into the pan, until the shovel stands at its rest.
    void pourBowl();
    /// The whole step: the three side dishes and the bowl in, stirred to five counts, the shovel let go.
    void playFrying();

    // ---- plating (41) ----

    /// The item of the number (1..8) on the shelf ("dishshelf" or "decoshelf").
    GXSprite* item(const char* shelf, int n) const;
    /// A tap on the item: a dish is put on, a decoration placed at a random point on the food.
    void tapItem(const char* shelf, int n);
    /// From the entry until the dish items take touches.
    void platingToDishes();
    /// The whole step up to the stars dialog: the dish tapped on, the next button, the decoration tapped on,
    /// the next button that hands the dish over and, once it is back, the one that opens the dialog.
    void playPlating(int dish, int decoration);
};

}  // namespace macaroniplay
