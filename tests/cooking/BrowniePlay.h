#pragma once
// Scripted play of the brownie dish's seven steps on their stand-ins, shared by each step's tests and by the
// dish cooked from an order: every play starts on the step's page as the harness entered or followed it, at
// the start of its game, and drives it with touches on its layout's nodes (and the next button) until the step
// is done; the change to the next page may still be on its way.

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class GXBase;
class GXSprite;

namespace brownieplay {

constexpr double kFrame = 1.0 / 60.0;

// ---- melting (game 15) ----

/// From the start until the kettle has landed: two pots, the racks' pause, two racks, the kettle's pause and
/// the kettle, 1 s a move.
constexpr double kKettleReady = 6.0 + 3 * kFrame;
/// From a release over a pot until the kettle has settled again: to the spot, tilt, fill, upright, home.
constexpr double kPourDone = 0.5 + 0.5 + 1.5 + 0.5 + 0.5 + 3 * kFrame;
/// From the second pour's end until the switches take touches: the kettle out, two hand trips of 2 s.
constexpr double kSwitchesReady = 1.0 + 4.0 + 4 * kFrame;

// ---- nut crushing (game 46) ----

/// From the start until the whole nut has landed and the tip is decided: 1 s, then three slide-ins of 1 s.
constexpr double kSlideInsDone = 4.0 + 3 * kFrame;
/// Hits on the bag that crush both nuts.
constexpr int kHitsToCrush = 10;

// ---- mixing (game 48) ----

/// From the start until the items take touches: the bowl and the shelf slide in (1 s each).
constexpr double kItemsReady = 2.0 + 3 * kFrame;
enum Item { kFlour, kEggs, kPlate1, kPlate2, kPlate3 };

// ---- the mould (game 49) ----

/// From the start until the bowl takes touches: 1 s, then the mould and the bowl slide in (1 s each).
constexpr double kBowlReady = 3.0 + 3 * kFrame;

// ---- baking (game 50) ----

/// From the start until the mould is in place and takes touches: 0.5 s delay and 0.5 s move.
constexpr double kMouldReady = 1.0 + 2 * kFrame;
/// From the mould's release until the door has shut and the switch takes touches.
constexpr double kDoorShut = 1.5 + 2 * kFrame;

// ---- finishing (game 51) ----

/// The pick-up lock and the fly-back, with a frame to spare.
constexpr double kHalfSecond = 0.5 + 2 * kFrame;

class BrowniePlay : public testsupport::CookingPageTest {
protected:
    using CookingPageTest::CookingPageTest;

    GXBase* base(const std::string& name) const;
    /// The finger down on the node and lifted at once.
    void tap(engine::Node* target);
    /// A drag of the node to the world point in eight steps, then the release.
    void dragTo(engine::Node* item, const engine::Vec2& to);

    // ---- melting ----

    /// The drop zone of pot 1 or 2.
    static std::string zone(int n);
    /// Drags the kettle from its rest onto the pot's drop zone and lets go: up above the zones, across, and down
    /// onto it, so that it touches no other zone on the way.
    void dropKettleOn(int n);
    /// From the start through both pours, the pot given first, until the switches take touches.
    void potsToSwitches(int first = 1);
    /// The whole step: both pots poured and both switches turned on.
    void playMelting();

    // ---- nut crushing ----

    /// One hit: a tap on the bag.
    void hit();
    /// The whole step: the slide-ins, the tip of the first visit closed by its button, the nuts crushed.
    void playNuts();

    // ---- sifting (game 47) ----

    /// The flour dragged onto the bowl's back.
    void siftFlour();
    /// The whole step: once the flour takes touches, its drop on the bowl, until the bowl stands lit.
    void playSifting();

    // ---- mixing ----

    engine::Node* itemNode(Item item) const;
    engine::Node* eggPlate() const;
    void dropOnBowl(Item item);
    /// Drops the item on the bowl and waits until its slot has left the shelf.
    void addItem(Item item);
    /// The whole step: the five items into the bowl and, once the mixer has come, its tap.
    void playMixing();

    // ---- the mould ----

    /// Every shelf mould bought, so that no lock dialog stands in the way of a wish.
    static void ownEveryMould();
    engine::Node* shelfMould(int n) const;
    void tapMould(int n);
    /// Pours the bowl and waits until the shelf moulds take taps.
    void pourAndWaitForTheShelf();
    /// The whole step: the bowl poured, the mould of the number (1..6) chosen, landed, and the next button.
    void playMould(int mould);

    // ---- baking ----

    engine::Node* mould(int index) const;
    /// The handed-over mould.
    engine::Node* chosen() const;
    /// From the start until the mould has gone into the oven and the switch takes touches.
    void mouldToSwitch();
    /// The whole step: the mould into the oven and the switch turned on, until the oven opens on the brownie.
    void playBaking();

    // ---- finishing ----

    GXSprite* item(int n) const;
    void tapItem(int n);
    /// The whole step up to the stars dialog: the decorations of the numbers tapped onto the plate, then the next
    /// button that hands the dish over and, once it is back, the one that opens the dialog.
    void playFinishing(const std::vector<int>& decorations);
};

}  // namespace brownieplay
