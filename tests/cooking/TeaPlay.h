#pragma once
// Scripted play of the tea dish's steps on their stand-ins, shared by each step's tests and the whole dish's
// run: the runner's items moved onto the heroine, fruits cut by move events, flowers and the kettle dragged
// onto the teapot, the serving teapot dragged onto the cup and the picker's items tapped. Each helper works on
// the page the harness entered or followed.

#include <string>

#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class GXSprite;
class P012_01;
class P012_02;
class P012_03;
class P012_04;

namespace teaplay {

constexpr double kFrame = 1.0 / 60.0;
/// From the serving page's picker shown until it has docked and the next button is in: its 1 s delay and move.
constexpr double kPickerIn = 2.5;
/// Cuts are 3 points of the bar, so 34 fill it; the bomb may take some back.
constexpr int kMostSwipes = 60;

class TeaPlay : public testsupport::CookingPageTest {
protected:
    using CookingPageTest::CookingPageTest;

    // ---- the flower runner (12) ----

    /// The runner's panel 0..1, or 2 for the end panel.
    engine::Node* panel(int index) const;
    engine::Node* flower(int panelIndex, int number) const;
    /// Moves the node so that its centre lies on the centre of the heroine's hit box.
    void putOnHeroine(engine::Node* item) const;
    /// One frame with the node on the heroine.
    void hit(engine::Node* item);
    /// Flowers moved onto the heroine whenever the bar is below full, until the end panel reaches her.
    void runFlowers(P012_01* runner);

    // ---- fruit slicing (35) ----

    /// The fruit's centre put on the world point (the scene's world takes the node's place on its next step).
    static void putAt(engine::Node* item, const engine::Vec2& world);
    /// The finger down on the page, away from every fruit thrown so far.
    void fingerDown();
    /// A move of the finger with the fruit on its previous point.
    void cutWith(GXSprite* fruit);
    /// The first fruit thrown and not cut yet; null when there is none.
    GXSprite* wholeFruit() const;
    /// Each fruit cut by a swipe of its own as soon as it is thrown, until the bar is full.
    void sliceFruits(P012_02* slicing);

    // ---- brewing (36) ----

    /// The name of plate flower 1..5.
    static std::string flowerName(int number);
    /// The centre of the teapot's opening.
    engine::Vec2 opening() const;
    /// The flower dragged onto the opening and let go, then frames until the flowers are free again.
    void dropFlower(int number);
    /// Where the kettle's centre must go for its spout to lie on the opening's centre.
    engine::Vec2 kettleOverOpening() const;
    /// The five flowers into the teapot, the kettle poured, the water to its mark and the stove switched on.
    void brew(P012_03* brewing);

    // ---- serving (37) ----

    /// Every picker item of the tea bought, so that no lock dialog stands in the way.
    static void ownEveryItem();
    engine::Node* teapot() const { return node("teapot"); }
    /// The teapot dragged towards the cup step by step until the page ends the touch.
    void dragTeapotOntoCup();
    GXSprite* categoryIcon(const std::string& category) const;
    /// The picker's category opened by a tap on its icon (nothing when it is open).
    void openCategory(const std::string& category);
    /// The icon of the item of the number in the open category's list.
    GXSprite* itemIcon(int number) const;
    /// The open list dragged up, as a person scrolls, until the icon's centre lies in the list's view.
    void scrollIntoView(const GXSprite* icon);
    /// A tap on the item of the category (scrolled into view), and frames past the picker's tap throttle.
    void tapItem(const std::string& category, int number);
    /// A tap on the serving page's next button once it has come in (`tapHudButton`).
    void tapNext(P012_04* serving);
};

}  // namespace teaplay
