// The tea serving step on its stand-ins: the opening and the lid, the teapot's pour started by the first
// meeting with the cup, the tea rising a point a frame, the picker's routing of taps and drops per category,
// teacup changes in the chosen-variant list and the wished-teacup flag, the magic particles' turn, decorations
// through the garnish tray with the cancel item and the cap, and the two next presses with 3 or 2 stars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "TeaArt.h"
#include "TeaPlay.h"
#include "cooking/common/NumberedName.h"
#include "cooking/tea/P012_04.h"
#include "framework/GXButton.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/VScrollLayer.h"

namespace {

using cooking::numbered;
using engine::Vec2;
namespace art = placeholderart::tea;

// Picker categories as the helpers pass them to openCategory(); the route test also compares
// against kTeapot to choose which nodes it looks at.
constexpr const char* kTeapot = "p012_teapot";
constexpr const char* kTeacup = "p012_teacup";
constexpr const char* kDeco = "p012_deco";
const Vec2 kPlate(static_cast<float>(art::kServingPlate.x), static_cast<float>(art::kServingPlate.y));
// A world point outside the teapot, the cup and the plate. Drops here must change nothing, and a
// placed decoration let go here is thrown away.
const Vec2 kOffEverything(150, 650);

// Shared set-up for the serving tests. toTeapot() opens the page itself and toPicker() goes
// through toTeapot(), so a test normally calls only the furthest stage it needs.
class P012_04Test : public teaplay::TeaPlay {
protected:
    P012_04Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "pickers", "tea"});
        ownEveryItem();
    }

    P012_04* open() {
        serving = enterPage<P012_04>(GAME_TEA_4);
        return serving;
    }
    /// From the entry until the lid is on and the teapot takes touches.
    void toTeapot() {
        ASSERT_NE(open(), nullptr);
        // The teapot stays disabled through the opening and the lid's move, so its being enabled
        // marks the end of both.
        ASSERT_TRUE(runUntil([this] { return static_cast<GXLayer*>(teapot())->isEnabled(); }, 8.0));
    }
    /// The pour through to the picker and the next button.
    void toPicker() {
        toTeapot();
        dragTeapotOntoCup();
        ASSERT_TRUE(runUntil([this] { return serving->isPickerShown(); }, 8.0));
        // The picker counts as shown when it starts to come in; this wait lets it and the next
        // button settle before items are touched.
        run(teaplay::kPickerIn);
    }

    /// The numbers of the category's items in the list's order, the cancel item left out.
    std::vector<int> itemNumbers(const std::string& category) {
        openCategory(category);
        std::vector<int> numbers;
        // The cancel item carries the user tag 0, which makes the condition false, so only the
        // numbered items from 1 up are collected.
        for (GXScrollItem* item : serving->getPicker()->getItemList()->getItems())
            if (const int number = static_cast<int>(item->getContentBase()->getUserTag())) numbers.push_back(number);
        return numbers;
    }
    /// The item dragged out of the picker to the left, then to the world point, and let go.
    void dropItem(const std::string& category, int number, const Vec2& to) {
        // The category has to be open before the icon is looked up, since itemIcon() is given only
        // a number.
        openCategory(category);
        GXSprite* icon = itemIcon(number);
        ASSERT_NE(icon, nullptr) << category << " " << number;
        press(icon);
        // Four short moves, 80 points in all, pull the item sideways out of the list. The jump to
        // the target comes afterwards and is measured from where the finger is by then.
        for (int step = 0; step < 4; ++step) moveBy(-20, 0);
        moveBy(to.x - finger().x, to.y - finger().y);
        release();
        run(0.2);
    }
    // Calls the handler directly, so it does not depend on the button being on screen or on a
    // touch reaching it.
    void next() { serving->onNextButtonClick(nullptr, nullptr); }
    // The button may not exist yet, so the pointer is tested first. Being shown is read from the
    // mark in its user string, not from the node's visibility.
    bool nextShown() const {
        return serving->getNextButton() && serving->getNextButton()->getUserString() == PBase::kMarkVisible;
    }
    // The list is stored under GAME_TEA, the game as a whole, and not under the page's own
    // GAME_TEA_4.
    std::vector<int> variants() const { return state()->getIndexBranchRecipeList(GAME_TEA); }
    // Takes the path without folder and ending: "decoicon/003" becomes
    // game/03_minigames/p012/decoicon/003.png. The tests set it before the page is opened.
    void wish(const std::string& icon) { state()->setNeedIconName("game/03_minigames/p012/" + icon + ".png"); }
    // Both nodes must exist and the child must be a sprite, because the result of the cast is used
    // directly.
    std::string picture(const char* parent, const char* child) const {
        return dynamic_cast<GXSprite*>(node(parent)->getChildByName(child))->getSpriteFileName();
    }

    P012_04* serving = nullptr;
};

TEST_F(P012_04Test, OpensWithTwoStarsTheCupOffScreenAndPutsTheLidOnBeforeTheTeapotTakesTouches) {
    ASSERT_NE(open(), nullptr);
    EXPECT_GT(node("cup")->getPositionX(), 1363.0f);
    run(0.5);
    EXPECT_EQ(litStars(), 2);
    // toTeapot() enters the page again, so serving points to the page of that second entry from
    // here on. The first one ran for only half a second, and the lid's sound is expected once in
    // all.
    toTeapot();
    EXPECT_EQ(node("teapot_up")->getParent(), teapot()) << "the lid sits on the teapot";
    EXPECT_FALSE(node("teapot_upshadow")->isVisible());
    EXPECT_EQ(soundStarts("P012:009").size(), 1u);
    EXPECT_NEAR(node("cup")->getPositionX(), static_cast<float>(art::kCup.x), 0.5f);
}

TEST_F(P012_04Test, ATeapotLetGoAwayFromTheCupSlidesBackAndRefusesATouchOnTheWay) {
    toTeapot();
    press(teapot());
    moveBy(-30, 0);
    release();
    EXPECT_FALSE(serving->isPouring());
    // Partway through the slide home, when the teapot still refuses to be taken.
    run(0.25);
    // Counted just before the press, so the checks below compare with this number and not with a
    // fixed total.
    const size_t grabs = soundStarts("Common:010").size();
    press(teapot());
    moveBy(-30, 0);
    // The centre at home is the placed x plus half the teapot's size. The tolerance of 30 leaves
    // room for the slide that is still running.
    EXPECT_NEAR(centreOf(teapot()).x, static_cast<float>(art::kServingTeapot.x + art::kServingTeapotSize / 2), 30.0f)
        << "the refused touch does not move it";
    release();
    EXPECT_EQ(soundStarts("Common:010").size(), grabs + 1) << "the grab sound plays all the same";
    run(0.6);
    press(teapot());
    EXPECT_EQ(soundStarts("Common:010").size(), grabs + 2);
    moveBy(-30, 0);
    // The finger went 30 points left, so a teapot that follows it must be more than 20 left of
    // home; one that stayed put would fail.
    EXPECT_LT(centreOf(teapot()).x, static_cast<float>(art::kServingTeapot.x + art::kServingTeapotSize / 2) - 20.0f)
        << "home again, it follows the finger";
    release();
}

TEST_F(P012_04Test, ThePourStartsAtTheFirstMeetingAndTheTeaRisesAPointAFrame) {
    toTeapot();
    press(teapot());
    const Vec2 cup = centreOf(node("cup"));
    int steps = 0;
    // Each move covers a quarter of the distance left, so 400 points shrink to 300, then 225. The
    // teapot thus nears the cup gradually and the loop ends at the first meeting; the limit of 40
    // stops it if no meeting happens.
    while (!serving->isPouring() && steps < 40) {
        moveBy((cup.x - finger().x) / 4, (cup.y - finger().y) / 4);
        ++steps;
    }
    ASSERT_TRUE(serving->isPouring());
    EXPECT_FALSE(static_cast<GXLayer*>(teapot())->isEnabled()) << "the page ended the touch, the finger still down";
    // The finger moves away after the meeting. If the teapot still followed, it would not be found
    // at the pouring place half a second later.
    moveBy(-100, 0);
    release();
    run(0.5);
    const Vec2 pourPlace(static_cast<float>(art::kPourPlace.x), static_cast<float>(art::kPourPlace.y));
    EXPECT_LT(teapot()->getPosition().distance(pourPlace), 1.0f) << "it went to the pouring place, not the finger";

    engine::Node* tea = node("cup")->getChildByName("teacup_h");
    const float full = static_cast<float>(art::kTeaFull.y);
    EXPECT_FLOAT_EQ(tea->getPositionY(), full - 85.0f);
    // Waits for the first rise and measures from there, so the test need not know the frame in
    // which the tea starts. Ten frames later it must be exactly ten points higher.
    ASSERT_TRUE(runUntil([tea, full] { return tea->getPositionY() > full - 85.0f; }, 2.0));
    const float first = tea->getPositionY();
    run(10.0 / 60.0);
    EXPECT_FLOAT_EQ(tea->getPositionY(), first + 10.0f);
    EXPECT_EQ(soundStarts("P012:013").size(), 1u);
    ASSERT_TRUE(runUntil([this] { return serving->isPickerShown(); }, 4.0));
    EXPECT_FLOAT_EQ(tea->getPositionY(), full);
    // The picker comes first and the next button within the following second, so it must not be
    // shown yet.
    EXPECT_FALSE(nextShown());
    run(1.0);
    EXPECT_TRUE(nextShown());
}

/// A tap or a drop of a teapot or teacup, and whether it changes the picture.
struct RouteCase {
    const char* name;
    const char* category;
    bool drop;
    // Matters only for drops; a tap has no target, so the tap cases leave it false and still
    // expect a change.
    bool ontoTarget;
    bool changes;
};
// gtest finds this by the argument's type and prints the case's name in failure messages in place
// of the struct's raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// Joins the page helpers with the case table; each case runs as a test of its own on a fresh
// fixture.
class P012_04RouteTest : public P012_04Test, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(P012_04RouteTest, TapsChangeAndDropsNeedTheirTarget) {
    const RouteCase& c = GetParam();
    toPicker();
    const bool teapotCase = std::string(c.category) == kTeapot;
    const char* parent = teapotCase ? "teapot" : "cup";
    const char* child = teapotCase ? "back" : "teacupback";
    // The target is the very child whose picture is compared afterwards, the teapot's back or the
    // cup's.
    const Vec2 target = c.ontoTarget ? centreOf(node(parent)->getChildByName(child)) : kOffEverything;
    if (c.drop) dropItem(c.category, 4, target);
    else tapItem(c.category, 4);
    const std::string expected = std::string("game/03_minigames/p012/") + (teapotCase ? "teapot" : "teacup") + "/004.png";
    // One comparison serves both outcomes: the picture must be item 4's, such as teapot/004.png,
    // exactly when the case expects a change. The sound follows the same rule.
    EXPECT_EQ(picture(parent, child) == expected, c.changes) << picture(parent, child);
    EXPECT_EQ(soundStarts("Common:060").size(), c.changes ? 1u : 0u);
}

// The lambda turns each case's name into the test's suffix, so the names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Picker, P012_04RouteTest,
                         ::testing::Values(RouteCase{"TeapotTap", kTeapot, false, false, true},
                                           RouteCase{"TeapotDropOnTeapot", kTeapot, true, true, true},
                                           RouteCase{"TeapotDropElsewhere", kTeapot, true, false, false},
                                           RouteCase{"TeacupTap", kTeacup, false, false, true},
                                           RouteCase{"TeacupDropOnCup", kTeacup, true, true, true},
                                           RouteCase{"TeacupDropElsewhere", kTeacup, true, false, false}),
                         [](const ::testing::TestParamInfo<RouteCase>& routeCase) { return std::string(routeCase.param.name); });

TEST_F(P012_04Test, TeacupsReplaceEachOthersVariantAndOnlyTheLastDecidesTheWish) {
    wish("teacupicon/005");
    toPicker();
    tapItem(kTeacup, 3);
    // Variants count from zero, so teacup 3 is stored as 2 and teacup 5 as 4. The second tap
    // leaves -1 where the 2 was and appends the 4, so the list grows instead of being overwritten.
    EXPECT_EQ(variants(), std::vector<int>{2});
    EXPECT_FALSE(serving->isRightTeacup());
    tapItem(kTeacup, 5);
    EXPECT_EQ(variants(), (std::vector<int>{-1, 4})) << "the list marks a withdrawn variant";
    EXPECT_TRUE(serving->isRightTeacup());
    EXPECT_EQ(picture("cup", "teacup_a"), "game/03_minigames/p012/teacup/005_a.png");
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("down"))->getSpriteFileName(), "game/03_minigames/p012/teacup/005_s.png");
    // The flag is not sticky: choosing another teacup after the wished one clears it again.
    tapItem(kTeacup, 2);
    EXPECT_FALSE(serving->isRightTeacup());
}

TEST_F(P012_04Test, EveryItemIsReachedByATapOnceScrolledIntoTheListsWindow) {
    wish("teacupicon/006");
    toPicker();
    const std::vector<int> teacups = itemNumbers(kTeacup);
    ASSERT_EQ(teacups.size(), 6u);
    for (int number : teacups) {
        SCOPED_TRACE(number);
        // A failed ASSERT inside tapItem() returns only from that helper, so this wrapper is what
        // stops the test there.
        ASSERT_NO_FATAL_FAILURE(tapItem(kTeacup, number));
        EXPECT_EQ(picture("cup", "teacup_a"), numbered("game/03_minigames/p012/teacup/%03d_a.png", number));
        EXPECT_EQ(serving->isRightTeacup(), number == 6);
    }
    std::vector<int> decorations = itemNumbers(kDeco);
    ASSERT_FALSE(decorations.empty());
    // The first number once more at the end makes the list scroll all the way back, so tapping is
    // tried in both directions.
    decorations.push_back(decorations.front());  // back up the list
    int placed = 0;
    for (int number : decorations) {
        SCOPED_TRACE(number);
        ASSERT_NO_FATAL_FAILURE(tapItem(kDeco, number));
        // The counter goes up once per tap, so a decoration added by the scrolling itself would
        // put the two numbers out of step at once.
        EXPECT_EQ(serving->getPlacedCount(), ++placed) << "one decoration a tap, none from the scrolling";
    }
}

TEST_F(P012_04Test, MagicParticlesTakeTurnsOverTeapotAndTeacupChanges) {
    toPicker();
    std::vector<int> numbers;
    for (const char* category : {kTeapot, kTeacup, kTeapot, kTeacup}) {
        // Read before each tap, with a value above 3 counted as 2. The turn is shared by both
        // categories: a separate one for each would give 2, 2, 3, 3 over these four taps instead
        // of 2, 3, 2, 3.
        numbers.push_back(serving->getMagicParticleNumber() > 3 ? 2 : serving->getMagicParticleNumber());
        tapItem(category, 2);
    }
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 2, 3}));
}

TEST_F(P012_04Test, TheCancelItemThrowsTheLastPlacedDecorationButKeepsItsWish) {
    wish("decoicon/003");
    toPicker();
    tapItem(kDeco, 3);
    tapItem(kDeco, 1);
    ASSERT_EQ(serving->getPlacedCount(), 2);
    EXPECT_EQ(serving->getRightCount(), 1);
    GXSprite* last = serving->getPlacedList().back();
    tapItem(kDeco, 0);
    EXPECT_EQ(serving->getPlacedCount(), 1);
    EXPECT_EQ(serving->getPlacedList().size(), 1u);
    // Compares addresses only; the thrown sprite is not touched through this pointer again.
    EXPECT_NE(serving->getPlacedList().front(), last);
    // The first of these two cancels takes the remaining decoration, the second finds the dish
    // empty and must leave the count at zero.
    tapItem(kDeco, 0);
    tapItem(kDeco, 0);
    EXPECT_EQ(serving->getPlacedCount(), 0) << "a cancel with nothing placed does nothing";
    next();
    EXPECT_EQ(serving->getStars(), 3) << "a wished decoration placed and taken back still counts";
}

TEST_F(P012_04Test, ADecorationThrownByItsOwnReleaseLeavesThePlacedListSoTheCancelThrowsALiveOne) {
    toPicker();
    tapItem(kDeco, 1);
    tapItem(kDeco, 2);
    ASSERT_EQ(serving->getPlacedList().size(), 2u);
    GXSprite* first = serving->getPlacedList().front();
    GXSprite* second = serving->getPlacedList().back();
    press(first);
    // The finger starts on the placed decoration and ends off the dish, so its own release throws
    // it, without the cancel item.
    moveBy(kOffEverything.x - finger().x, kOffEverything.y - finger().y);
    release();
    ASSERT_EQ(serving->getPlacedCount(), 1);
    ASSERT_EQ(serving->getPlacedList().size(), 1u);
    // The older of the two was thrown, so the entry removed must be that sprite's own and not
    // simply the last in the list.
    EXPECT_EQ(serving->getPlacedList().front(), second);
    tapItem(kDeco, 0);
    EXPECT_EQ(serving->getPlacedCount(), 0);
    EXPECT_TRUE(serving->getPlacedList().empty());
}

/// Two decorations on the dish, the wished one first; one of them thrown off by its own release.
struct ThrowCase {
    const char* name;
    // True throws decoration 3, which fits the wish and is placed first; false throws decoration
    // 1, placed after it.
    bool wishedThrown;
};
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class P012_04ThrowTest : public P012_04Test, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(P012_04ThrowTest, AThrownDecorationTakesItsOwnWishAlongAndNoOther) {
    const ThrowCase& c = GetParam();
    wish("decoicon/003");
    toPicker();
    tapItem(kDeco, 3);
    tapItem(kDeco, 1);
    ASSERT_EQ(serving->getRightCount(), 1);
    // The list keeps the order of placing, so the wished decoration is at the front and the other
    // at the back.
    GXSprite* thrown = c.wishedThrown ? serving->getPlacedList().front() : serving->getPlacedList().back();
    press(thrown);
    moveBy(kOffEverything.x - finger().x, kOffEverything.y - finger().y);
    release();
    ASSERT_EQ(serving->getPlacedCount(), 1);
    // Unlike the cancel item, a throw by release takes a wished decoration's credit away, so the
    // stars fall to 2 when the wished one goes and stay at 3 otherwise.
    EXPECT_EQ(serving->getRightCount(), c.wishedThrown ? 0 : 1);
    next();
    EXPECT_EQ(serving->getStars(), c.wishedThrown ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Throws, P012_04ThrowTest,
                         ::testing::Values(ThrowCase{"TheWishedOne", true}, ThrowCase{"TheOther", false}),
                         [](const ::testing::TestParamInfo<ThrowCase>& param) { return std::string(param.param.name); });

TEST_F(P012_04Test, DecorationsLandByDropOnThePlateAndStopAtTheCap) {
    toPicker();
    dropItem(kDeco, 2, kOffEverything);
    EXPECT_EQ(serving->getPlacedCount(), 0) << "a drop off every target places nothing";
    run(1.2);
    dropItem(kDeco, 2, kPlate);
    EXPECT_EQ(serving->getPlacedCount(), 1);
    GXSprite* icon = itemIcon(1);
    // One decoration is already there and the loop adds 99 more, which gives 100. Calling the
    // handler directly spares 99 drags through the picker.
    for (int n = 1; n < 100; ++n) serving->onItemDragEnd(icon, nullptr);
    EXPECT_EQ(serving->getPlacedCount(), 100);
    tapItem(kDeco, 1);
    dropItem(kDeco, 2, kPlate);
    EXPECT_EQ(serving->getPlacedCount(), 100) << "at the cap neither taps nor drops place";
}

TEST_F(P012_04Test, TheFirstNextHandsTheDishOverAndTheSecondShowsTwoStarsWithoutAWish) {
    toPicker();
    next();
    EXPECT_TRUE(serving->isPhotoStage());
    EXPECT_EQ(serving->getDishLayer()->getChildrenCount(), 2) << "the saucer and the cup";
    // The saved food is the same layer object that the page shows, not a second one built from it.
    EXPECT_EQ(state()->getMiniGameFood(), serving->getDishLayer());
    EXPECT_TRUE(runUntil([] { return photoShown(); }, 1.0));
    // The same handler does something else on its second call: the photo stage is already on, so
    // it goes on to the stars.
    next();
    run(0.5);
    EXPECT_TRUE(starsDialogShown());
    EXPECT_EQ(serving->getStars(), 2);
    EXPECT_EQ(litStars(), 2);
}

}  // namespace
