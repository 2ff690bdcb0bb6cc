// The garnish tray on a small page of its own with the chips page's targets: drops tried against the box and
// then the sauce, taps onto a random point of the dish (and a dish without one), the particle turn, the pinch
// hint, a placed garnish thrown away and the cap of 100; and each page's targets found where its layout hangs
// them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "app/PBase.h"
#include "base/Ref.h"
#include "cooking/common/GarnishTray.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SkeletonFixture.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;

// Drives cooking::GarnishTray directly on small pages whose pictures and layout the tests write
// themselves. GarnishTrayTest::open() builds a TrayPage, whose tray callbacks record into back and
// presses; the tests call the tray's methods, step the clock for slides and removals, and read
// those records. GarnishTargetsTest reuses the fixture but opens a TargetsPage with a layout
// derived from the kGarnishPages table. Both write to the same layout path, and the files must be
// there before a page's init() loads them.
constexpr const char* kLayout = "game/json/traytest.json";
constexpr int kTargetSide = 100;
/// World centres of the two targets: the box, then the sauce inside the food layer.
const Vec2 kBox(400, 400);
// Must agree with the layout in open(): the food layer at (600, 200) plus the sprite's own (200,
// 200) gives (800, 400). With a side of 100 the sauce covers x 750..850 and y 350..450.
const Vec2 kSauce(800, 400);
/// "posLayer" covers world x 200..1000, y 200..600; this point lies in it but on neither target.
const Vec2 kBesideDish(600, 550);
// Lies to the right of "posLayer", which ends at x 1000, so the item starts off the dish.
const Vec2 kItemHome(1200, 400);

class TrayPage : public PBase {
public:
    GameNumber getGameNumber() const override { return GAME_CHIPS_3; }
    // The scene must be loaded before the tray is set up on it. The result of setUp() becomes the
    // result of init(), so a tray that cannot be set up also fails the page.
    bool init() override {
        if (!PBase::init()) return false;
        initSceneJson(kLayout);
        if (!_sceneJson) return false;
        tray = std::make_unique<cooking::GarnishTray>(this, cooking::kGarnishPages[cooking::kChipsGarnish]);
        return tray->setUp([this](GXSprite* item, bool placed) { back.push_back({item, placed}); },
                           [this](bool pressed) { presses.push_back(pressed); });
    }
    // One call of the tray's first callback. The item is a plain pointer into the scene and is not
    // owned here.
    struct Back {
        GXSprite* item;
        bool placed;
    };
    std::unique_ptr<cooking::GarnishTray> tray;
    std::vector<Back> back;
    std::vector<bool> presses;
};

class GarnishTrayTest : public ::testing::Test {
protected:
    GarnishTrayTest() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell"}); }

    /// Opens the page with opaque (or fully transparent) targets and a source item at its home.
    TrayPage* open(bool opaqueTargets = true) {
        // Both pictures have the same size and place, so the transparent one changes only what the
        // tray finds in the pixels, not where the targets are.
        const testsupport::Pixels target =
            opaqueTargets ? testsupport::Pixels::filled(kTargetSide, kTargetSide, 200, 120, 40, 255)
                          : testsupport::Pixels::filled(kTargetSide, kTargetSide, 0, 0, 0, 0);
        app.writeAsset("traytest/target.png", testsupport::encodePng(target));
        const std::string garnish = testsupport::encodePng(testsupport::Pixels::filled(30, 30, 40, 200, 90, 255));
        // The "00" prefix gives the three-digit names 001 to 007; it would be wrong from 10 on.
        for (int n = 1; n <= 7; ++n) app.writeAsset("game/03_minigames/p011/deco/00" + std::to_string(n) + ".png", garnish);
        using testsupport::panel;
        using testsupport::sprite;
        testsupport::LayoutObject food = panel("boxchips").position(600, 200).size(400, 400).anchor(0, 0);
        food.child(sprite("chips_cream", "traytest/target.png").position(200, 200).anchor(0.5, 0.5));
        // The negative x stretches the layer left past its parent's edge: 600 - 400 = 200, and 800
        // wide ends at 1000. That way it lies over the box at x 400 as well as over the sauce.
        food.child(panel("posLayer").position(-400, 0).size(800, 400).anchor(0, 0));
        testsupport::LayoutObject root = panel("root").size(1363, 768);
        root.child(sprite("box", "traytest/target.png").position(kBox.x, kBox.y).anchor(0.5, 0.5));
        root.child(food);
        root.child(sprite("item", "game/03_minigames/p011/deco/001.png").position(kItemHome.x, kItemHome.y));
        app.writeAsset(kLayout, testsupport::layoutFile(root));
        page = engine::createAutoreleased<TrayPage>();
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer, so the failure is recorded here and the caller asserts on the null.
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        app.runInNewScene(page);
        app.stepFrames(1);
        // This saved position is the home that a missed item slides back to and that dropAt()
        // restores after a placement.
        item()->saveCurrentPosition();
        return page;
    }
    cooking::GarnishTray& tray() const { return *page->tray; }
    GXSprite* item() const { return dynamic_cast<GXSprite*>(page->getSceneJson()->getChildByName("item")); }
    /// Drops the item at the world point and brings it home again, as the page does after a placement.
    bool dropAt(const Vec2& world) {
        GXSprite* source = item();
        source->setPositionWorld(world);
        const bool placed = tray().drop(source, 1);
        if (placed) {
            // The parent is changed first because the saved position is in the scene root's
            // coordinates. After a miss nothing is moved here: the tray's own slide brings the
            // item home.
            GameUtils::layerChange(source, page->getSceneJson(), 0.0f);
            source->setPosition(source->getSavedPosition());
        }
        return placed;
    }
    // The source item can itself hang in the position layer, so it is left out by name. The tests
    // read the result as the order of placing, with the newest last.
    std::vector<GXSprite*> garnishes() const {
        std::vector<GXSprite*> placed;
        for (engine::Node* child : tray().positionLayer()->getChildren())
            if (auto* garnish = dynamic_cast<GXSprite*>(child); garnish && garnish->getName() != "item")
                placed.push_back(garnish);
        return placed;
    }

    testsupport::TestApp app;
    // Null until open() has made the page; tray(), item() and dropAt() use it unchecked, so open()
    // has to come first.
    TrayPage* page = nullptr;
};

TEST_F(GarnishTrayTest, DropLandsOnTheFirstOpaqueTargetElseSlidesBackInHalfASecond) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        Vec2 point;
        bool placed;
    };
    // Box and sauce accept. (600, 550) is inside the layer but on no target, and (100, 700) is
    // outside the layer altogether, since that begins at x 200 and ends at y 600.
    const Case cases[] = {{kBox, true}, {kSauce, true}, {kBesideDish, false}, {Vec2(100, 700), false}};
    int placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        page->back.clear();
        EXPECT_EQ(dropAt(c.point), c.placed);
        if (c.placed) {
            ++placed;
            // A placement is reported within the drop call itself, before any time is stepped.
            ASSERT_EQ(page->back.size(), 1u);
            EXPECT_TRUE(page->back[0].placed);
            EXPECT_EQ(garnishes().back()->getPositionWorld(), c.point);
        } else {
            EXPECT_TRUE(page->back.empty()) << "a missed item is handed back only once home";
            // The two steps enclose the half second: nothing is reported after 0.45 s, and the
            // item is home by 0.55 s.
            app.step(0.45f);
            EXPECT_TRUE(page->back.empty());
            app.step(0.1f);
            ASSERT_EQ(page->back.size(), 1u);
            EXPECT_FALSE(page->back[0].placed);
            EXPECT_EQ(item()->getPosition(), item()->getSavedPosition());
        }
        EXPECT_EQ(tray().placedCount(), placed);
        EXPECT_EQ(static_cast<int>(garnishes().size()), placed);
    }
}

TEST_F(GarnishTrayTest, TapsPlaceOnTheDishCyclingParticlesWithOnePinchHint) {
    // The pinch hint's skeleton: the fixture skeleton under the hint's name.
    app.writeAsset("game/skeleton/common/finger/finger.json", skeletontest::fixtureSkeletonJson());
    app.writeAsset("game/skeleton/common/finger/finger.atlas", skeletontest::fixtureAtlasText());
    app.writeAsset("game/skeleton/common/finger/fixture.png", testsupport::encodePng(skeletontest::fixturePagePixels()));
    ASSERT_NE(open(), nullptr);
    std::vector<int> particles;
    // Kept only to compare addresses, never to be dereferenced.
    const void* firstPinch = nullptr;
    // Taps, with a drop between two of them: the particles turn across both.
    for (int k = 0; k < 8; ++k) {
        if (k == 3) {
            ASSERT_TRUE(dropAt(kBox));
            particles.push_back(tray().particleIndex());
            continue;
        }
        GXSprite* source = item();
        ASSERT_TRUE(tray().RandomGarnish(source, 2));
        EXPECT_FALSE(source->isVisible()) << "the chips item waits hidden in the dish";
        EXPECT_EQ(source->getParent(), tray().positionLayer());
        // The tap left the item hidden inside the position layer, so it goes back to the scene
        // root and is shown again before the next round.
        GameUtils::layerChange(source, page->getSceneJson(), 0.0f);
        source->setVisible(true);
        particles.push_back(tray().particleIndex());
        if (k == 0) {
            firstPinch = tray().pinchTip();
            EXPECT_NE(firstPinch, nullptr);
        }
        EXPECT_EQ(tray().pinchTip(), firstPinch) << "the pinch hint is made at the first placement only";
    }
    // The index is k % 6 + 1: the drop at k = 3 takes 4 in the same sequence as the taps, and k =
    // 6 starts again at 1.
    EXPECT_EQ(particles, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
    const std::vector<GXSprite*> placed = garnishes();
    ASSERT_EQ(placed.size(), 8u);
    // The tapped points are random, so the test asks only that each one is a valid landing place,
    // not where it is.
    for (GXSprite* garnish : placed) EXPECT_TRUE(tray().landsAt(garnish->getPositionWorld()));
    EXPECT_GT(placed[1]->getLocalZOrder(), placed[0]->getLocalZOrder());
}

TEST_F(GarnishTrayTest, PressRaisesAGarnishAboveTheOthersAndTellsThePage) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(dropAt(kBox));
    ASSERT_TRUE(dropAt(kSauce));
    GXSprite* first = garnishes()[0];
    GXSprite* second = garnishes()[1];
    // The first garnish starts below the second, so touching it has to lift it past the other.
    EXPECT_TRUE(tray().VecSpriteTouchAble(first, nullptr));
    EXPECT_GT(first->getLocalZOrder(), second->getLocalZOrder());
    EXPECT_TRUE(tray().VecSpriteWillMoveTo(first, nullptr));
    tray().VecSpriteTouchEnded(first, nullptr);
    // One report for the press and one for the release; the move in between adds none. The garnish
    // was let go where it lay, on the box, so the count stays at 2.
    EXPECT_EQ(page->presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(tray().placedCount(), 2);
}

TEST_F(GarnishTrayTest, DishWithoutOpaquePixelsMissesTheTapInsteadOfHanging) {
    ASSERT_NE(open(false), nullptr);
    // With no opaque pixel there is no point to pick, so the call must come back with false. The
    // item then goes home like a missed drop and is reported within 0.55 s.
    EXPECT_FALSE(tray().RandomGarnish(item(), 1));
    EXPECT_EQ(tray().placedCount(), 0);
    EXPECT_TRUE(garnishes().empty());
    app.step(0.55f);
    ASSERT_EQ(page->back.size(), 1u);
    EXPECT_FALSE(page->back[0].placed);
}

TEST_F(GarnishTrayTest, ThrowingOneAwayFreesAPlaceUnderTheCap) {
    ASSERT_NE(open(), nullptr);
    // All of them go to the same point: garnishes may lie on top of each other, and only their
    // number is limited.
    for (int k = 0; k < cooking::kMaxGarnishes; ++k) ASSERT_TRUE(dropAt(kBox));
    EXPECT_FALSE(tray().canPlace());
    EXPECT_FALSE(dropAt(kBox)) << "drops are refused at the cap";
    EXPECT_FALSE(tray().RandomGarnish(item(), 1)) << "taps place nothing at the cap";
    // Longer than the half-second slide, so the refused item is home again before the garnishes
    // are counted.
    app.step(0.6f);
    EXPECT_EQ(static_cast<int>(garnishes().size()), cooking::kMaxGarnishes);

    GXSprite* kept = garnishes()[0];
    // Setting the position stands in for a drag; the release that follows decides by where the
    // garnish now lies.
    kept->setPositionWorld(kSauce);
    tray().VecSpriteTouchEnded(kept, nullptr);
    EXPECT_EQ(tray().placedCount(), cooking::kMaxGarnishes) << "released on the dish it stays";

    GXSprite* thrown = garnishes()[1];
    thrown->setPositionWorld(kBesideDish);
    tray().VecSpriteTouchEnded(thrown, nullptr);
    // The count drops at the release itself, while the sprite is still flying off. Its node is
    // checked only after 2 s, so placedCount() and garnishes() may differ in between.
    EXPECT_EQ(tray().placedCount(), cooking::kMaxGarnishes - 1);
    app.step(2.0f);
    EXPECT_EQ(static_cast<int>(garnishes().size()), cooking::kMaxGarnishes - 1) << "thrown off and removed";
    EXPECT_TRUE(dropAt(kBox));
}

/// A page of the tray with the targets of one serving page, each at its own point, hung in the layout as that
/// page's layout hangs them: under their parent when the table names one, else nested deeper than the root.
class TargetsPage : public PBase {
public:
    explicit TargetsPage(cooking::GarnishPage which) : which_(which) {}
    GameNumber getGameNumber() const override { return which_ == cooking::kChipsGarnish ? GAME_CHIPS_3 : GAME_TEA_4; }
    bool init() override {
        if (!PBase::init()) return false;
        initSceneJson(kLayout);
        if (!_sceneJson) return false;
        tray = std::make_unique<cooking::GarnishTray>(this, cooking::kGarnishPages[which_]);
        // Only landsAt() is asked on this page, so the hand-back callback does nothing and the
        // press callback is left out.
        return tray->setUp([](GXSprite*, bool) {});
    }
    std::unique_ptr<cooking::GarnishTray> tray;

private:
    cooking::GarnishPage which_;
};

// WithParamInterface adds only the parameter, because the base fixture already derives from
// ::testing::Test.
class GarnishTargetsTest : public GarnishTrayTest, public ::testing::WithParamInterface<cooking::GarnishPage> {
protected:
    // Gives x 300, 550 and 800 for n = 0, 1 and 2. The targets are 100 wide and 250 apart, so they
    // cannot overlap and a hit belongs to one target.
    static Vec2 targetPoint(int n) { return Vec2(300.0f + 250.0f * static_cast<float>(n), 400.0f); }

    TargetsPage* openTargets(cooking::GarnishPage which) {
        const cooking::GarnishParams& params = cooking::kGarnishPages[which];
        app.writeAsset("traytest/target.png",
                       testsupport::encodePng(testsupport::Pixels::filled(kTargetSide, kTargetSide, 200, 120, 40, 255)));
        using testsupport::panel;
        using testsupport::sprite;
        testsupport::LayoutObject root = panel("root").size(1363, 768);
        testsupport::LayoutObject food = panel(params.foodNode).size(1363, 768).anchor(0, 0);
        // Every panel here starts at the origin and covers the whole page, so a sprite's position
        // in its parent is also its world position, whichever parent it hangs under.
        food.child(panel("posLayer").size(1363, 768).anchor(0, 0));
        testsupport::LayoutObject nest = panel("nest").size(1363, 768).anchor(0, 0);
        std::vector<testsupport::LayoutObject> parents;
        // The table's list ends at the first entry without a name or at kMaxGarnishTargets,
        // whichever comes first.
        for (int n = 0; n < cooking::kMaxGarnishTargets && params.targets[n].name; ++n) {
            const cooking::GarnishTarget& target = params.targets[n];
            const Vec2 at = targetPoint(n);
            testsupport::LayoutObject node = sprite(target.name, "traytest/target.png").position(at.x, at.y).anchor(0.5, 0.5);
            if (!target.parent) nest.child(node);
            else if (std::string(target.parent) == params.foodNode) food.child(node);
            else parents.push_back(panel(target.parent).size(1363, 768).anchor(0, 0).child(node));
        }
        root.child(food).child(nest);
        for (const testsupport::LayoutObject& parent : parents) root.child(parent);
        app.writeAsset(kLayout, testsupport::layoutFile(root));
        // The constructor needs the garnish page before init() runs, so the page is made by hand
        // here. The result is null when init() fails, for example because the tray could not be
        // set up.
        auto* made = new TargetsPage(which);
        auto* opened = static_cast<TargetsPage*>(engine::autoreleaseIfInitialised(made, made->init()));
        if (opened) app.runInNewScene(opened);
        app.stepFrames(1);
        return opened;
    }
};

TEST_P(GarnishTargetsTest, EachTargetOfThePageAcceptsAndNoneBesideThem) {
    const cooking::GarnishParams& params = cooking::kGarnishPages[GetParam()];
    TargetsPage* targets = openTargets(GetParam());
    ASSERT_NE(targets, nullptr) << "every target found";
    int count = 0;
    for (; count < cooking::kMaxGarnishTargets && params.targets[count].name; ++count) {
        SCOPED_TRACE(params.targets[count].name);
        EXPECT_TRUE(targets->tray->landsAt(targetPoint(count)));
        // The target reaches 50 above its centre, to y 450, so the point at y 500 is clearly off
        // it.
        EXPECT_FALSE(targets->tray->landsAt(targetPoint(count) + Vec2(0, kTargetSide)));
    }
    // The loop checks only the entries it finds, so this count catches a table that has lost or
    // gained a target.
    EXPECT_EQ(count, GetParam() == cooking::kChipsGarnish ? 2 : 3);
}

// The generator names the runs Chips and Tea instead of 0 and 1. Only the TEST_P runs per
// parameter; the TEST_F tests of the base fixture are not repeated.
INSTANTIATE_TEST_SUITE_P(Pages, GarnishTargetsTest, ::testing::Values(cooking::kChipsGarnish, cooking::kTeaGarnish),
                         [](const ::testing::TestParamInfo<cooking::GarnishPage>& row) {
                             return std::string(row.param == cooking::kChipsGarnish ? "Chips" : "Tea");
                         });

}  // namespace
