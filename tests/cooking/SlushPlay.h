#pragma once
// Scripted play of the fruit slush dish's four steps on their stand-ins, shared by each step's tests and by
// the dish cooked from an order: every play starts on the step's page as the harness entered or followed it,
// at the start of its game, and drives it with touches on its layout's nodes (and the next button) until the
// step is done; the change to the next page may still be on its way.

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class GXBase;
class GXSprite;
namespace cooking {
class DecorationShelf;
}  // namespace cooking

namespace slushplay {

constexpr double kFrame = 1.0 / 60.0;

// ---- the fruit choice (game 16) ----

/// From the start until the dish has arrived and the fruits take touches.
constexpr double kChoiceDishArrived = 2.0 + 2 * kFrame;
/// From a drop on the dish until the fruit has landed in its place.
constexpr double kFruitLanded = 0.2 + 2 * kFrame;

// ---- the blender (game 52) ----

/// From the start until the dish has slid in (2 s delay, 0.5 s move) and takes touches.
constexpr double kBlenderDishArrived = 2.5 + 3 * kFrame;
/// From the dish's drop until the tray takes touches: to the pour point, tilt, fruits in, back, away, tray in.
constexpr double kTrayArrived = 0.5 + 0.1 + 0.5 + 0.1 + 0.5 + 0.5 + 6 * kFrame;
/// From the tray's drop until the switch takes touches: to the pour point, tilt, pour, back, away.
constexpr double kSwitchReady = 0.5 + 1.5 + 0.5 + 1.5 + 0.5 + 6 * kFrame;

// ---- the tap game (game 53) ----

/// From the start until the tutorial fruit takes its tap: the bar in (0.5 s delay, 0.5 s), 0.5 s, the
/// fruit's flight (1.5 s) and its 1.5 s wait.
constexpr double kTutorialReady = 0.5 + 0.5 + 0.5 + 1.5 + 1.5 + 6 * kFrame;

/// The name of fruit 1..6 on the choice page, and of the dish's place 1..3.
std::string fruitName(int fruit);
std::string placeName(int place);

class SlushPlay : public testsupport::CookingPageTest {
protected:
    using CookingPageTest::CookingPageTest;

    GXBase* base(const std::string& name) const;

    // ---- the fruit choice ----

    /// Drags the fruit onto the dish place (1..3) and lets go; a drag step tests the fruit where the step
    /// before left it, so one short step follows.
    void dropOn(int fruit, int place);
    /// The whole step: once the dish has arrived, the three fruits dropped on the places in their order.
    void playChoice(const int (&fruits)[3]);

    // ---- the blender ----

    /// Drags the item onto the blender's drop zone (or by the offset beside it) and lets go; a drag step tests
    /// the item where the step before left it, so one short step follows.
    void dragToDrop(const std::string& item, const engine::Vec2& offset = engine::Vec2(0, 0));
    /// From the dish's arrival.
    void toTray();
    /// From the dish's arrival.
    void toSwitch();
    /// One stroke on the switch.
    void swipe(float dx, float dy);
    /// The whole step: the dish and the tray poured and, once the switch takes touches, the stroke down.
    void playBlender();

    // ---- the tap game ----

    /// Once the tutorial fruit takes its tap, the tap.
    void tapTutorialFruit();
    /// The first flying item whole and inside the screen; null when there is none.
    GXSprite* itemInView() const;
    /// The whole step: the tutorial fruit, then a tap on a flying item whenever one is in view, until the bar is
    /// full.
    void playTapGame();

    // ---- the finishing (game 54) ----

    cooking::DecorationShelf& deco() const;
    GXSprite* item(int n) const;
    /// Every priced bottle and decoration bought, so that no lock dialog stands in the way of a wish.
    static void ownEveryItem();
    /// Drags the node in small steps to the world point and lets go.
    void dragTo(engine::Node* target, const engine::Vec2& to);
    /// Once the bottles take touches.
    void waitForBottles();
    /// Bottle n dragged onto the slush; then until the decoration shelf takes touches.
    void pourCandy(int n);
    /// The whole step up to the stars dialog: the candy of the bottle poured, the decorations of the numbers
    /// tapped onto the slush, the next button that hands the dish over and, once it is back, the one that
    /// opens the dialog.
    void playFinishing(int bottle, const std::vector<int>& decorations);
};

}  // namespace slushplay
