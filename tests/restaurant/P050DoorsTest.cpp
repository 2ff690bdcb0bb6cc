// The scenery doors: each sparkles and bounces its corner and leaves for its page a second later; the menu
// board's tap area reaches above it; the badges start hidden. The popup menu's, the photo's and the home
// entry's hooks.

#include "P050GuestFixture.h"
#include "PlaceholderArt.h"
#include "app/PBase.h"
#include "app/PLoader.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/ParticleSystemQuadEx.h"
#include "ui/HVActionHelper.h"
#include "ui/ScrollDoubleLayer.h"

namespace restauranttest {
namespace {

// The helpers read the page, so open() has to run before any of them.
class P050DoorsTest : public P050GuestTest {
protected:
    /// Moves the strip so that the node stands in the middle of the window; returns its box in the window.
    engine::Rect centreOnScreen(const engine::Node* node) const {
        // The box is in the strip's own coordinates. Half the window is 681.5, so a node whose
        // middle is at 2000 puts the strip at -1318.5, with no regard to the camera's limits. The
        // conversion to window coordinates has to follow the move, or the tap would land at the
        // old place. The size is passed on unscaled, which fits a node directly in a strip of
        // scale 1.
        const engine::Rect box = node->getBoundingBox();
        page->setX(1363 / 2.0f - box.getMidX());
        const engine::Vec2 origin = page->_sceneJson->convertToWorldSpace(box.origin);
        return engine::Rect(origin.x, origin.y, box.size.width, box.size.height);
    }
    /// Where the leaving sparkle plays in the strip; (-1, -1) without one.
    engine::Vec2 sparklePosition() const {
        // A sparkle is recognised by its type and its z order of 999999. The first match is
        // returned, which is enough because a door plays a single one.
        for (engine::Node* child : page->_sceneJson->getChildren())
            if (dynamic_cast<ParticleSystemQuadEx*>(child) && child->getLocalZOrder() == 999999) return child->getPosition();
        return engine::Vec2(-1, -1);
    }
    bool pickerOpen() const {
        GXLayer* panel = page->decoPicker->getPanel();
        // The picker counts as open within one point of its saved position. While it is still
        // sliding it reads as closed, so tests step time before they ask.
        return std::fabs(panel->getPositionX() - panel->getSavedPosition().x) < 1.0f;
    }
    // The action is found by its tag only while it is on the node, so this has to be asked soon
    // after the tap.
    static bool bounces(engine::Node* node) { return node->getActionByTag(HVActionHelper::kTagBounce) != nullptr; }
};

// The tapped node and the shown node can differ: a tap on the sign "paizi" makes the door
// "005guilei" sparkle and bounce.
struct DoorCase {
    const char* tapped;
    GameNumber target;
    const char* shown;
    /// Points above the tapped node's top edge; 0 taps its centre.
    float above;
};

// The text becomes part of the test's name, and those names must be unique. The suffix keeps the
// two cases of "008menu" apart.
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.tapped << (c.above > 0 ? "_above" : ""); }

class P050DoorTableTest : public P050DoorsTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(P050DoorTableTest, ADoorSparklesAndBouncesItsCornerAndLeavesASecondLater) {
    const DoorCase& c = GetParam();
    open();
    engine::Node* tapped = page->node(c.tapped);
    engine::Node* shown = page->node(c.shown);
    ASSERT_TRUE(tapped && shown);
    const engine::Rect box = centreOnScreen(tapped);
    // With 50 the tap lands 50 points over the top edge of the board, outside its picture but
    // inside its tap area. With 0 it lands in the middle.
    app.tap(c.above > 0 ? engine::Vec2(box.getMidX(), box.getMaxY() + c.above) : engine::Vec2(box.getMidX(), box.getMidY()));
    EXPECT_FALSE(page->isCanClick());
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 1);
    EXPECT_EQ(sparklePosition(), shown->getPosition());
    EXPECT_TRUE(bounces(shown));
    // When a sign is tapped, the door bounces and the sign must stay still. When both are the same
    // node there is nothing to tell apart.
    if (tapped != shown) {
        EXPECT_FALSE(bounces(tapped));
    }
    // The position is read after the tap and compared at the end with the stored one, so that the
    // restaurant can come back where it was left.
    const engine::Vec2 stripAt = page->_sceneJson->getPosition();
    // At 0.9 s the page must not exist yet, since the door leaves at one second. The further 2.1 s
    // leave room for the change of scene.
    app.step(0.9);
    EXPECT_FALSE(pageBuilt(c.target));
    app.step(2.1);
    EXPECT_TRUE(pageBuilt(c.target));
    EXPECT_EQ(state->getMainScencePos(), stripAt);
}

INSTANTIATE_TEST_SUITE_P(Doors, P050DoorTableTest,
                         ::testing::Values(DoorCase{"008menu", GAME_RECIPE_BOOK, "008menu", 0},
                                           DoorCase{"008menu", GAME_RECIPE_BOOK, "008menu", 50},
                                           DoorCase{"jinagbei_layer", GAME_REWARD_ROOM, "jinagbei_layer", 0},
                                           DoorCase{"album", GAME_PHOTO_ALBUM, "album", 0},
                                           DoorCase{"003zhaocha", GAME_FIND_DIFFERENCES, "003zhaocha", 0},
                                           DoorCase{"005guilei", GAME_SORT_FOOD, "005guilei", 0},
                                           DoorCase{"paizi", GAME_SORT_FOOD, "005guilei", 0},
                                           DoorCase{"006clean", GAME_WASH_DISHES, "006clean", 0},
                                           DoorCase{"cleanpaizi", GAME_WASH_DISHES, "006clean", 0}),
                         ::testing::PrintToStringParamName());

struct OwnPageCase {
    const char* tapped;
    GameNumber target;
};

// The tapped node's name is enough here, because no node appears twice in the list of cases.
void PrintTo(const OwnPageCase& c, std::ostream* os) { *os << c.tapped; }

class P050OwnPageDoorTest : public P050DoorsTest, public ::testing::WithParamInterface<OwnPageCase> {};

TEST_P(P050OwnPageDoorTest, TheDoorOpensTheGamesOwnPageFromItsRegistryEntry) {
    const OwnPageCase& c = GetParam();
    // The pictures have to be in place before the tap, because the opened page is the real one and
    // loads its own art.
    placeholderart::writePages(app.assetsPath(), {"sortfood", "rewardroom", "recipebook", "washdishes"});
    state->setIsP008ShowGameTech(true);
    pages.restore(c.target);
    open();
    engine::Node* tapped = page->node(c.tapped);
    ASSERT_NE(tapped, nullptr);
    centreOnScreen(tapped);
    app.tapNode(tapped);
    // The leave, the fades and the page's preload, whose work runs as the workers would run it.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        app.runBackgroundWork();
        app.stepFrames(1);
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // During a fade the running scene is the transition itself, and the page hangs in the scene it
    // leads to.
    if (scene->isTransition()) scene = scene->getTransitionTarget();
    PBase* opened = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<PBase*>(child)) opened = found;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getGameNumber(), c.target);
    // The number alone shows which page opened; the log shows that the loader did not report it as
    // missing on the way.
    EXPECT_FALSE(app.logContains("is not part of the game"));
}

INSTANTIATE_TEST_SUITE_P(SidePages, P050OwnPageDoorTest,
                         ::testing::Values(OwnPageCase{"008menu", GAME_RECIPE_BOOK},
                                           OwnPageCase{"005guilei", GAME_SORT_FOOD},
                                           OwnPageCase{"paizi", GAME_SORT_FOOD},
                                           OwnPageCase{"jinagbei_layer", GAME_REWARD_ROOM},
                                           OwnPageCase{"006clean", GAME_WASH_DISHES},
                                           OwnPageCase{"cleanpaizi", GAME_WASH_DISHES}),
                         ::testing::PrintToStringParamName());

TEST_F(P050DoorsTest, TheBadgesStartHiddenAndTheBoardReachesOnlySixtyAboveIt) {
    open();
    EXPECT_FALSE(page->node("recipe_new")->isVisible());
    EXPECT_FALSE(page->node("album_new")->isVisible());

    const engine::Rect box = centreOnScreen(page->node("008menu"));
    // 65 points is just past the reach of 60, while the table's case of 50 lies within it.
    // Together they hold the limit from both sides.
    app.tap(engine::Vec2(box.getMidX(), box.getMaxY() + 65));
    EXPECT_TRUE(page->isCanClick());
    // Three seconds are as long as the door cases take to build their page, so a leave that had
    // started would be visible by now.
    app.step(3.0);
    EXPECT_FALSE(pageBuilt(GAME_RECIPE_BOOK));
}

TEST_F(P050DoorsTest, AWayOutToAPageTheGameLacksKeepsTheRestaurantOpen) {
    // The entry is removed before the tap, so the way out finds no page behind its number. The tap
    // must then be refused before taps are locked or anything sparkles, because no new page would
    // come to unlock them.
    PLoader::s_loaderMap->erase(GAME_REWARD_ROOM);
    open();
    engine::Node* trophies = page->node("jinagbei_layer");
    centreOnScreen(trophies);
    app.tapNode(trophies);
    page->gotoMirraIcon(6);
    EXPECT_TRUE(page->isCanClick());
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 0);
    EXPECT_FALSE(bounces(trophies));
    // The scene tap throttle was not spent either.
    app.tapNode(page->node("album"));
    // The album is tapped with no time passing since the refused taps. If one of them had counted
    // for the throttle, this tap would be ignored and the album would not be built.
    app.step(3.0);
    EXPECT_TRUE(pageBuilt(GAME_PHOTO_ALBUM));
}

TEST_F(P050DoorsTest, TheHomeEntryStoresTheStripsLeftRestPosition) {
    open();
    // The strip is moved to some other place first, so the stored x can only match if the home
    // entry stores the left rest position instead of the current one.
    page->setX(-1234);
    engine::Node* home = engine::Node::create();
    // The handler tells the entries apart by the sender's tag, so a bare node with the right tag
    // stands in for the button.
    home->setTag(TOOLBAR_BUTTON_HOME);
    page->onPopupMenuClick(home, nullptr);
    EXPECT_NEAR(state->getMainScencePos().x, page->sceneSoftMaxX, 1.0f);
    EXPECT_FLOAT_EQ(state->getMainScencePos().y, page->_sceneJson->getPositionY());
    app.step(3.0);
    EXPECT_TRUE(pageBuilt(GAME_WELCOME));
}

TEST_F(P050DoorsTest, ThePopupMenusMainButtonBringsTheDecorationButtonBackAndClosesThePicker) {
    writePickerArt();
    open();
    // This puts the page in the state a decorating player leaves it in: button hidden, picker
    // open. Both must be undone by the main button.
    page->hideDecoButton();
    page->openDecoPicker();
    app.step(0.7);
    ASSERT_TRUE(pickerOpen());
    engine::Node* other = engine::Node::create();
    // A tag other than the main button's must leave both the picker and the hidden button as they
    // are.
    other->setTag(0);
    page->onPopupMenuClick(other, nullptr);
    app.step(1.5);
    EXPECT_TRUE(pickerOpen()) << "another entry leaves the picker";
    EXPECT_FALSE(page->_decoButton->isVisible());

    engine::Node* main = engine::Node::create();
    main->setTag(TOOLBAR_BUTTON_POPUP_MAIN);
    page->onPopupMenuClick(main, nullptr);
    app.step(1.5);
    EXPECT_FALSE(pickerOpen());
    EXPECT_TRUE(page->_decoButton->isVisible());
}

TEST_F(P050DoorsTest, ThePickerStaysOutOfThePhoto) {
    writePickerArt();
    open();
    // The two hooks work as a pair around the photo: the first hides the picker and the second
    // brings it back.
    page->onSnapshotBefore();
    EXPECT_FALSE(page->decoPicker->isVisible());
    page->onSnapshotAfter();
    EXPECT_TRUE(page->decoPicker->isVisible());
}

}  // namespace
}  // namespace restauranttest
