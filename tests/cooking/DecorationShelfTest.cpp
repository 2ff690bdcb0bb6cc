// The decoration shelf on a small page of its own: taps onto a random opaque point of the food (and a food
// without one), drags onto and beside the food, a placed decoration thrown away, the cap of 200 and the
// hand-over into a dish layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "PlaceholderArt.h"
#include "ToastPlay.h"
#include "app/PBase.h"
#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "cooking/toast/P009_05.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtilsNumberText.h"
#include "ui/HVTipHelper.h"
#include "base/Ref.h"
#include "cooking/common/DecorationShelf.h"
#include "cooking/common/NumberedName.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;
using testsupport::LayoutObject;

constexpr const char* kLayout = "game/json/shelftest.json";
constexpr int kItems = 3;
/// The food picture: kFoodSize square, opaque only in [kOpaqueFrom, kOpaqueTo) both ways.
constexpr int kFoodSize = 200;
// The square from 50 to 150 is centred in the 200 pixel picture, so the plate's anchor point at
// its middle lies on opaque pixels, and kOnFood can equal kFood.
constexpr int kOpaqueFrom = 50;
constexpr int kOpaqueTo = 150;
constexpr float kOpacityScale = 0.85f;
const Vec2 kFood(500, 400);
const Vec2 kShelf(1100, 400);
/// A world point the opacity test accepts: the food's opaque square drawn at the test's scale.
const Vec2 kOnFood(500, 400);

// The nullptr stands for no second food node, and the -1 for the hint's start item means that each
// hint draws its item instead of always starting from the same one.
constexpr cooking::ShelfParams kParams = {kItems, 99, 89, "shelftest/deco/%s.png", "plate", nullptr, kOpacityScale,
                                          true, -1, "plate", 20004};

/// The keys among `keys` whose files the audio output started, in starting order, from its event `from` on.
std::vector<std::string> startedKeys(const std::vector<std::string>& keys, size_t from = 0) {
    // Works from files back to keys: an event counts for every listed key whose row names its
    // file, so two keys that share a file are both reported, and a key started twice appears
    // twice. The event index `from` cuts off what was played before the action under test.
    std::vector<std::string> started;
    const std::vector<engine::AudioEvent>& events = engine::AudioEngine::getNullOutput()->events();
    for (size_t e = from; e < events.size(); ++e) {
        if (events[e].type != engine::AudioEvent::Type::PLAY) continue;
        for (const std::string& key : keys) {
            std::vector<std::string> files;
            // A key without a row leaves the list of files empty and so never matches.
            if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key)) gxtext::splitAt(row->files, ':', files);
            if (std::find(files.begin(), files.end(), events[e].file) != files.end()) started.push_back(key);
        }
    }
    return started;
}

/// A page that is nothing but the shelf and the food.
class ShelfPage : public PBase {
public:
    GameNumber getGameNumber() const override { return GAME_TOAST_5; }
    // The layout has to be loaded before the shelf is built, because setUp receives the layout's
    // own shelf sprite. A false from any stage makes the creation fail, which open() reports.
    bool init() override {
        if (!PBase::init()) return false;
        initSceneJson(kLayout);
        if (!_sceneJson) return false;
        shelf = std::make_unique<cooking::DecorationShelf>(this, kParams);
        return shelf->setUp(dynamic_cast<GXSprite*>(_sceneJson->getChildByName("shelf")));
    }
    // Owned by the page, so references from deco() hold only as long as the page lives.
    std::unique_ptr<cooking::DecorationShelf> shelf;
};

class DecorationShelfTest : public ::testing::Test {
protected:
    DecorationShelfTest() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell"});
        // A fixed seed makes the std::rand draws the same on each run, so a failing tap can be
        // repeated.
        std::srand(7);
    }

    /// Writes the layout with a food of opaque (or fully transparent) pixels and opens the page.
    ShelfPage* open(bool opaqueFood = true) {
        // Starts fully transparent; without the fill below, no point of the food can pass the
        // opacity test, which is what the missed drop test needs.
        testsupport::Pixels food = testsupport::Pixels::filled(kFoodSize, kFoodSize, 0, 0, 0, 0);
        if (opaqueFood)
            food.fill(kOpaqueFrom, kOpaqueFrom, kOpaqueTo - kOpaqueFrom, kOpaqueTo - kOpaqueFrom, 200, 120, 40, 255);
        app.writeAsset("shelftest/plate.png", testsupport::encodePng(food));
        const std::string item = testsupport::encodePng(testsupport::Pixels::filled(60, 60, 40, 200, 90, 255));
        LayoutObject shelf = testsupport::sprite("shelf", "shelftest/shelf.png").position(kShelf.x, kShelf.y).anchor(0.5, 0.5);
        // The 60 pixel icons stand at heights 40, 120 and 200 on the 260 pixel shelf, 20 pixels
        // apart, so a touch on the centre of one cannot reach its neighbour. The "00" prefix gives
        // three digits only up to item 9.
        for (int n = 1; n <= kItems; ++n) {
            const std::string name = "00" + std::to_string(n);
            app.writeAsset("shelftest/decoicon/" + name + ".png", item);
            app.writeAsset("shelftest/deco/" + name + ".png", item);
            shelf.child(testsupport::sprite(name, "shelftest/decoicon/" + name + ".png").position(40, 40 + 80 * (n - 1)).anchor(0.5, 0.5));
        }
        app.writeAsset("shelftest/shelf.png",
                       testsupport::encodePng(testsupport::Pixels::filled(80, 260, 90, 60, 30, 255)));
        LayoutObject root = testsupport::panel("root").size(1363, 768);
        root.child(testsupport::sprite("plate", "shelftest/plate.png").position(kFood.x, kFood.y).anchor(0.5, 0.5));
        root.child(shelf);
        app.writeAsset(kLayout, testsupport::layoutFile(root));
        // Created after all pictures and the layout are written, since init() reads them. The page
        // is autoreleased, so the new scene must take it before the next frame.
        page = engine::createAutoreleased<ShelfPage>();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        app.runInNewScene(page);
        app.stepFrames(1);
        // No serving sequence brings the shelf in here, so the items are opened by hand.
        deco().setItemsEnabled(true);
        return page;
    }
    cooking::DecorationShelf& deco() const { return *page->shelf; }
    // Counts from 0 while the nodes are named from 1: item(0) is "001".
    GXSprite* item(int n) const { return deco().items()[static_cast<size_t>(n)]; }
    engine::Node* food() const { return page->getSceneJson()->getChildByName("plate"); }
    // Converts the middle of the content box, not the node's position, so the result does not
    // depend on the anchor point.
    Vec2 worldCentre(engine::Node* node) const {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    /// Whether the world point lies on the food's opaque pixels as the shelf's opacity test sees them (a quarter
    /// of the food's box is opaque, so an unchecked random point misses three times in four).
    bool onOpaqueRegion(const Vec2& world) const {
        return GameUtils::isOpacityPoint(food(), food()->convertToNodeSpace(world),
                                         engine::Size(kOpacityScale, kOpacityScale), true);
    }
    /// Places a decoration of the item straight through the shelf's own steps, without touches.
    void placeDirectly(int n) {
        // The order matters: commonAddDeco appends the decoration that createItem made, and only
        // then does back() refer to it. All decorations placed this way lie on the same world
        // point, and the later one is above the earlier.
        deco().createItem(item(n));
        deco().commonAddDeco(item(n));
        deco().placed().back()->setPositionWorld(kOnFood);
    }
    size_t shelfChildren() const { return deco().shelf()->getChildrenCount(); }
    /// The placement sparkles on the page.
    size_t sparkles() const {
        size_t count = 0;
        for (engine::Node* child : page->getChildren())
            if (dynamic_cast<engine::ParticleSystemQuad*>(child)) ++count;
        return count;
    }

    // Declared before the page pointer and used in the constructor, which writes its art into the
    // app's asset folder. The page pointer owns nothing; the running scene keeps the page alive.
    testsupport::TestApp app;
    ShelfPage* page = nullptr;
};

// Seven taps over three items use the items in the order 0, 1, 2, 0, 1, 2, 0, so each is taken
// more than once and must be back on the shelf, visible, after each tap. The z-orders run from 99
// to 105, and the next free one is 106.
TEST_F(DecorationShelfTest, TapsPlaceOnOpaquePointsWithRisingZ) {
    ASSERT_NE(open(), nullptr);
    for (int tap = 0; tap < 7; ++tap) {
        app.tapNode(item(tap % kItems));
        app.stepFrames(2);
        ASSERT_EQ(deco().placed().size(), static_cast<size_t>(tap + 1));
        GXSprite* placed = deco().placed().back();
        EXPECT_EQ(placed->getParent(), deco().decorationLayer());
        EXPECT_EQ(placed->getLocalZOrder(), 99 + tap);
        EXPECT_TRUE(onOpaqueRegion(placed->getPositionWorld())) << "tap " << tap;
        EXPECT_TRUE(item(tap % kItems)->isVisible());
        EXPECT_EQ(shelfChildren(), static_cast<size_t>(kItems)) << "the placeholder is gone";
        EXPECT_TRUE(item(0)->isEnabled());
    }
    EXPECT_EQ(deco().decorationZ(), 99 + 7);
}

TEST_F(DecorationShelfTest, TapOnFoodWithoutOpaquePixelIsAMissedDrop) {
    ASSERT_NE(open(false), nullptr);
    app.tapNode(item(0));
    app.stepFrames(2);
    // The log line proves that the tap really searched for a point and gave up, rather than never
    // reaching the item.
    EXPECT_TRUE(app.logContains("no random point accepted in 200 draws"));
    // The item needs time to return; only after that must the shelf be complete and its other
    // items open again.
    app.step(0.6);
    EXPECT_TRUE(deco().placed().empty());
    EXPECT_TRUE(item(0)->isVisible());
    EXPECT_EQ(shelfChildren(), static_cast<size_t>(kItems));
    EXPECT_TRUE(item(1)->isEnabled());
    EXPECT_FALSE(deco().decorating());
}

TEST_F(DecorationShelfTest, DropOnFoodPlacesAndDropBesideReturns) {
    ASSERT_NE(open(), nullptr);
    const Vec2 onFood = kOnFood;
    app.drag(worldCentre(item(0)), onFood, 8);
    app.stepFrames(1);
    ASSERT_EQ(deco().placed().size(), 1u);
    GXSprite* placed = deco().placed()[0];
    EXPECT_EQ(placed->getParent(), deco().decorationLayer());
    // The drop point is compared with a tolerance of two points instead of exactly, since the
    // position has gone through several conversions between node and world space.
    EXPECT_LT(placed->getPositionWorld().distance(onFood), 2.0f);
    EXPECT_EQ(placed->getSpriteFileName(), "shelftest/deco/001.png");
    EXPECT_EQ(placed->getLocalZOrder(), 99);
    EXPECT_EQ(deco().decorationZ(), 100);
    EXPECT_EQ(sparkles(), 1u);
    EXPECT_EQ(startedKeys({"Common:060"}).size(), 1u);

    // The food's box spans 400 to 600 by 300 to 500, so (150, 650) lies well outside it both ways.
    app.drag(worldCentre(item(1)), Vec2(150, 650), 8);
    app.stepFrames(1);
    EXPECT_EQ(deco().placed().size(), 1u) << "out of the dish while it flies back";
    // While one item flies back the others are closed; they open again once it has landed, which
    // the checks after the 0.6 s show.
    EXPECT_FALSE(item(2)->isEnabled());
    app.step(0.6);
    EXPECT_EQ(deco().placed().size(), 1u);
    EXPECT_TRUE(item(1)->isVisible());
    EXPECT_EQ(shelfChildren(), static_cast<size_t>(kItems));
    EXPECT_TRUE(item(2)->isEnabled());
}

TEST_F(DecorationShelfTest, AnItemLetGoBesideTheFoodIsNotHandedOverOnItsWayBack) {
    ASSERT_NE(open(), nullptr);
    placeDirectly(0);
    app.drag(worldCentre(item(1)), Vec2(150, 650), 8);
    app.stepFrames(1);
    GXLayer* dish = engine::createAutoreleased<GXLayer>();
    page->addChild(dish);
    // The hand-over happens while item 1 is still in flight. Only the decoration already placed
    // may reach the dish, and the flight must still end on the shelf.
    deco().handOver(dish, 3);
    ASSERT_EQ(dish->getChildrenCount(), 1u);
    EXPECT_EQ(dish->getChildren()[0]->getName(), "001");
    app.step(0.6);
    EXPECT_TRUE(item(1)->isVisible()) << "back on the shelf all the same";
    EXPECT_EQ(shelfChildren(), static_cast<size_t>(kItems));
}

TEST_F(DecorationShelfTest, ThrownDecorationLeavesTheListAtOnceAndTheDish) {
    ASSERT_NE(open(), nullptr);
    placeDirectly(0);
    placeDirectly(1);
    GXSprite* kept = deco().placed()[0];
    GXSprite* thrown = deco().placed()[1];  // the upper one takes the touch
    // A weak reference sees the sprite's removal without keeping it alive; the raw pointer must
    // not be used after the throw has ended.
    engine::WeakNode<GXSprite> held(thrown);
    app.drag(worldCentre(thrown), Vec2(150, 650), 8);
    app.stepFrames(1);
    ASSERT_EQ(deco().placed().size(), 1u);
    EXPECT_EQ(deco().placed()[0], kept);

    GXLayer* dish = engine::createAutoreleased<GXLayer>();
    page->addChild(dish);
    deco().handOver(dish, 10);
    // Counted before the throw has finished: the thrown sprite may still exist, but it has left
    // the list, and the hand-over copies from the list.
    EXPECT_EQ(dish->getChildrenCount(), 1u);
    app.step(2.5);
    EXPECT_EQ(held.get(), nullptr) << "the throw removes it";
}

TEST_F(DecorationShelfTest, CapClosesAtTwoHundredAndStaysClosed) {
    ASSERT_NE(open(), nullptr);
    // Uses the shelf's own steps, as 200 touches with their frames would be slow, and the cap has
    // to close the shelf on this path too.
    for (int k = 0; k < cooking::kMaxDecorations; ++k) placeDirectly(k % kItems);
    ASSERT_EQ(deco().placed().size(), static_cast<size_t>(cooking::kMaxDecorations));
    EXPECT_FALSE(item(0)->isEnabled());

    // All 200 decorations lie on one point, so the touch may land on another than number 5. That
    // does not matter, because the checks look only at the count and at whether the shelf is open.
    app.tapNode(deco().placed()[5]);
    app.stepFrames(2);
    EXPECT_FALSE(item(0)->isEnabled()) << "a tap on a placed one keeps the shelf closed";
    EXPECT_EQ(deco().placed().size(), static_cast<size_t>(cooking::kMaxDecorations));

    // Throwing one away leaves 199, and the shelf must open at once, one frame after the release,
    // not when the flight ends.
    app.drag(worldCentre(deco().placed()[7]), Vec2(150, 650), 8);
    app.stepFrames(1);
    EXPECT_EQ(deco().placed().size(), static_cast<size_t>(cooking::kMaxDecorations - 1));
    EXPECT_TRUE(item(0)->isEnabled()) << "below the cap the shelf opens";
}

TEST_F(DecorationShelfTest, SparklesTakeTheSixFilesInTurn) {
    // Sparkle k lasts k seconds, so its duration names its file.
    testsupport::writeEmitterDot(app);
    for (int k = 1; k <= 6; ++k)
        testsupport::writeEmitter(app, "particles/deco00" + std::to_string(k) + ".plist",
                                  [k](engine::ValueMap& emitter) { emitter["duration"] = engine::Value(1.0 * k); });
    ASSERT_NE(open(), nullptr);
    std::vector<float> durations;
    // Six files and seven placements: the last one shows that the turn wraps from the sixth file
    // back to the first.
    for (int k = 0; k < 7; ++k) {
        placeDirectly(k % kItems);
        engine::ParticleSystemQuad* newest = nullptr;
        for (engine::Node* child : page->getChildren())
            if (auto* sparkle = dynamic_cast<engine::ParticleSystemQuad*>(child)) newest = sparkle;
        ASSERT_NE(newest, nullptr);
        durations.push_back(newest->getDuration());
        // Each sparkle is removed after it has been read, so the next round finds just one and
        // cannot pick up an older one.
        newest->removeFromParent();
    }
    EXPECT_EQ(durations, (std::vector<float>{1, 2, 3, 4, 5, 6, 1}));
}

// The items are placed as 003 and then 001, against their order on the shelf, so a copy sorted by
// name would fail. A base z of 5 is added to each decoration's own: 5 + 99 = 104 and 5 + 100 =
// 105.
TEST_F(DecorationShelfTest, HandOverCopiesInPlacingOrderAboveTheDishZ) {
    ASSERT_NE(open(), nullptr);
    placeDirectly(2);
    placeDirectly(0);
    GXLayer* dish = engine::createAutoreleased<GXLayer>();
    page->addChild(dish);
    deco().handOver(dish, 5);
    ASSERT_EQ(dish->getChildrenCount(), 2u);
    EXPECT_EQ(dish->getChildren()[0]->getName(), "003");
    EXPECT_EQ(dish->getChildren()[0]->getLocalZOrder(), 5 + 99);
    EXPECT_EQ(dish->getChildren()[1]->getName(), "001");
    EXPECT_EQ(dish->getChildren()[1]->getLocalZOrder(), 5 + 100);
    // After the hand-over neither the shelf nor the originals may take touches, or the player
    // could still change a dish that has been copied.
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_FALSE(deco().placed()[0]->isEnabled());
}

struct WishCase {
    // Numbers as in the item names, counted from 1; the test subtracts 1 for placeDirectly.
    const char* name;
    std::vector<int> placed;
    bool thirdStar;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WishCase& c, std::ostream* os) { *os << c.name; }

class DecorationShelfWishTest : public DecorationShelfTest, public ::testing::WithParamInterface<WishCase> {};

TEST_P(DecorationShelfWishTest, OnlyAWishedDecorationSetsTheThirdStarAndOnlyAtTheHandOver) {
    // The wish is for icon 002, so placing {1, 2} fulfils it and {1, 3, 3} does not. It is set
    // before the page opens, so that it is in place whenever the shelf reads it.
    GameSaveData::getInstance()->setNeedIconName("shelftest/decoicon/002.png");
    ASSERT_NE(open(), nullptr);
    for (int n : GetParam().placed) placeDirectly(n - 1);
    // Checked for the wished case too, where the decoration already lies on the food: placing
    // alone must not give the star, since it could still be thrown away.
    EXPECT_FALSE(GameSaveData::getInstance()->getFull3Love()) << "not when placed";
    GXLayer* dish = engine::createAutoreleased<GXLayer>();
    page->addChild(dish);
    deco().handOver(dish, 3);
    EXPECT_EQ(GameSaveData::getInstance()->getFull3Love(), GetParam().thirdStar);
}

INSTANTIATE_TEST_SUITE_P(Wishes, DecorationShelfWishTest,
                         ::testing::Values(WishCase{"Wished", {1, 2}, true}, WishCase{"Others", {1, 3, 3}, false},
                                           WishCase{"None", {}, false}),
                         [](const ::testing::TestParamInfo<WishCase>& wish) { return wish.param.name; });

TEST_F(DecorationShelfTest, TheTwoFingerHintShowsAtTheFirstPlacementOnlyOncePerGameNumber) {
    ASSERT_NE(open(), nullptr);
    app.tapNode(item(0));
    app.stepFrames(2);
    GXSkeletonAnimation* pinch = deco().pinchTip();
    ASSERT_NE(pinch, nullptr);
    EXPECT_EQ(pinch->getParent(), page->getSceneJson());
    // The tip is a child of the layout, so the decoration's world position is converted into the
    // layout's space before the two are compared.
    EXPECT_LT(pinch->getPosition().distance(page->getSceneJson()->convertToNodeSpace(deco().placed()[0]->getPositionWorld())),
              1.0f)
        << "over the first decoration";
    app.tapNode(item(1));
    app.stepFrames(2);
    EXPECT_EQ(deco().pinchTip(), pinch) << "not again on the page";

    // The page of the same game number again, while the application runs.
    ASSERT_NE(open(), nullptr);
    app.tapNode(item(0));
    app.stepFrames(2);
    ASSERT_EQ(deco().placed().size(), 1u);
    EXPECT_EQ(deco().pinchTip(), nullptr);
    EXPECT_EQ(page->getSceneJson()->getChildByName(HVTipHelper::kPinchFingerName), nullptr);
}

// ---- The parameters by which the serving pages' shelves differ, each page on its own stand-ins ----

class ShelfPagesTest;

/// One serving page with a shelf: how its shelf is reached, and the shelf's parameters.
struct ShelfPageCase {
    const char* name;
    GameNumber number;
    /// The stand-in entry of the page's dish.
    const char* artEntry;
    /// From the page's entry until its shelf has come in and takes touches.
    void (ShelfPagesTest::*toShelf)();
    // Each page type keeps its shelf behind its own accessor, so the case brings the cast to the
    // right type.
    cooking::DecorationShelf* (*shelfOf)(PBase* page);
    // The expected values are written out here instead of being read from the page, so a changed
    // parameter on the page makes the test fail.
    cooking::ShelfParams params;
};
void PrintTo(const ShelfPageCase& c, std::ostream* os) { *os << c.name; }

class ShelfPagesTest : public toastplay::ToastPlay, public ::testing::WithParamInterface<ShelfPageCase> {
public:
    // Public because the case table, outside the class, takes this method's address.
    void toToastShelf() {
        state()->setColorUWant(2);
        ASSERT_NE(enterPage<P009_05>(GAME_TOAST_5), nullptr);
        // A fatal failure inside a helper returns only from that helper; the macro passes it on,
        // so the script does not play on from a wrong state.
        ASSERT_NO_FATAL_FAILURE(pourPattern());
        for (int n = 1; n <= P009_05::kDispenserCount; ++n) ASSERT_NO_FATAL_FAILURE(dropCandy(n));
        ASSERT_NO_FATAL_FAILURE(waitForShelf());
    }

protected:
    ShelfPagesTest() {
        // The parameter is already set when the fixture is constructed, so only the art of the
        // page under test is written.
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", GetParam().artEntry});
        std::srand(3);
    }

    // An index of 1 is valid only for a page with a second food node; the drop loop checks that
    // first.
    engine::Node* food(int k) const { return node(k == 0 ? GetParam().params.foodNode : GetParam().params.secondFoodNode); }
    bool onFood(const engine::Vec2& world) const {
        const float scale = GetParam().params.opacityScale;
        return GameUtils::isOpacityPoint(food(0), food(0)->convertToNodeSpace(world), engine::Size(scale, scale), true);
    }
    /// Where the drag finger stands when the hint starts, and where its first move ends.
    std::pair<engine::Vec2, engine::Vec2> hintMove(cooking::DecorationShelf* shelf) {
        shelf->hint3();
        engine::Node* finger = page->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName);
        // An EXPECT with an early return, as ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(finger, nullptr);
        if (!finger) return {};
        const engine::Vec2 start = finger->getPosition();
        engine::Vec2 farthest = start;
        for (int frame = 0; frame < 120; ++frame) {
            run(toastplay::kFrame);
            // Keeps the point farthest from the start, not the last one, so the end of the outward
            // move survives if the finger goes back: distances of 50, 100 and 40 leave the point
            // at 100.
            if (finger->getPosition().distance(start) > farthest.distance(start)) farthest = finger->getPosition();
        }
        // Ends this hint, so the next call starts a new one with its own draw.
        shelf->cancelHint3();
        return {start, farthest};
    }
    /// A tap held long enough for the touch's own sound to end before the release.
    void slowTap(engine::Node* target) {
        // Read once before the touch, so that press and release hit the same point even if the
        // item moves in between.
        const engine::Vec2 at = centreOf(target);
        app.touchBegan(0, at);
        run(0.3);
        app.touchEnded(0, at);
        run(2 * toastplay::kFrame);
    }
};

// Runs as one long test, because reaching the shelf means playing the page up to it. The order
// counts: hints are measured while the shelf is untouched, and the taps come before the drops,
// which compare against the number already placed.
TEST_P(ShelfPagesTest, TheShelfWorksWithThePagesParameters) {
    const cooking::ShelfParams& params = GetParam().params;
    ASSERT_NO_FATAL_FAILURE((this->*GetParam().toShelf)());
    cooking::DecorationShelf* shelf = GetParam().shelfOf(page);
    GXLayerJson* layout = page->getSceneJson();
    // The first hint waits under the page's tag; it is taken off here, so that only the hints below run.
    EXPECT_NE(page->getActionByTag(params.firstHintTag), nullptr);
    page->stopActionByTag(params.firstHintTag);

    // Items, z-orders and layers.
    ASSERT_EQ(shelf->items().size(), static_cast<size_t>(params.itemCount));
    for (int n = 1; n <= params.itemCount; ++n)
        EXPECT_EQ(shelf->items()[static_cast<size_t>(n - 1)]->getName(), cooking::numbered("%03d", n));
    EXPECT_EQ(shelf->shelf()->getLocalZOrder(), params.shelfZOrder);
    EXPECT_EQ(shelf->decorationLayer()->getParent(), layout);
    EXPECT_EQ(shelf->decorationLayer()->getLocalZOrder(), params.layerZOrder);

    // The idle hint: from the shelf items' resting places (one drawn per hint, or always the same) to the end node.
    std::vector<engine::Vec2> itemPlaces;
    // Converted to the layout's space, where the hint finger lives as a child of the layout, so
    // the positions can be compared directly.
    for (GXSprite* item : shelf->items()) itemPlaces.push_back(layout->convertToNodeSpace(item->getPositionWorld()));
    std::vector<size_t> starts;
    for (int k = 0; k < 8; ++k) {
        const auto [from, to] = hintMove(shelf);
        // The init-capture is needed because a structured binding cannot be captured by name
        // before C++20.
        const auto at = std::find_if(itemPlaces.begin(), itemPlaces.end(),
                                     [from = from](const engine::Vec2& place) { return place.distance(from) < 0.5f; });
        ASSERT_NE(at, itemPlaces.end()) << "a hint from no shelf item";
        starts.push_back(static_cast<size_t>(at - itemPlaces.begin()));
        EXPECT_LT(to.distance(node(params.hintEndNode)->getPosition()), 0.5f);
    }
    if (params.hintStartItem >= 0) {
        EXPECT_EQ(starts, std::vector<size_t>(starts.size(), static_cast<size_t>(params.hintStartItem)));
    } else {
        // With -1 the eight starts must not all be equal. If eight items are drawn evenly, that
        // would happen by chance once in 8^7 = 2097152 runs.
        EXPECT_NE(std::count(starts.begin(), starts.end(), starts[0]), static_cast<long>(starts.size()))
            << "drawn anew for each hint";
    }

    // Scheduled again, the first hint is stopped by a touch on an item.
    shelf->scheduleFirstHint(1.0f);
    EXPECT_NE(page->getActionByTag(params.firstHintTag), nullptr);

    // Taps: the decoration's picture on an opaque point of the food, and the order of the two sounds.
    for (int tap = 0; tap < 3; ++tap) {
        GXSprite* item = shelf->items()[static_cast<size_t>(tap)];
        // Marks the end of the event list, so that only the sounds of this tap are compared.
        const size_t from = engine::AudioEngine::getNullOutput()->events().size();
        slowTap(item);
        if (tap == 0) {
            EXPECT_EQ(page->getActionByTag(params.firstHintTag), nullptr) << "the touch stops the first hint";
        }
        ASSERT_EQ(shelf->placed().size(), static_cast<size_t>(tap + 1));
        GXSprite* placed = shelf->placed().back();
        char picture[256];
        std::snprintf(picture, sizeof picture, params.decorationPicture, item->getName().c_str());
        EXPECT_EQ(placed->getSpriteFileName(), picture);
        EXPECT_TRUE(onFood(placed->getPositionWorld())) << "tap " << tap;
        const std::vector<std::string> placing = {"Common:010", "Common:060"};
        // The first Common:010 comes from the touch in both orders; the flag decides whether the
        // second one comes after the placement's Common:060 or before it.
        const std::vector<std::string> order = params.tapSoundAfterPlacement
                                                   ? std::vector<std::string>{"Common:010", "Common:060", "Common:010"}
                                                   : std::vector<std::string>{"Common:010", "Common:010", "Common:060"};
        EXPECT_EQ(startedKeys(placing, from), order) << "tap " << tap;
        run(0.3);
    }

    // Drops: on the middle of each food node the decoration stays, beside every food it goes back.
    for (int k = 0; k < (params.secondFoodNode ? 2 : 1); ++k) {
        const size_t before = shelf->placed().size();
        // Items 3 and 4 serve for the drops and were not used by the taps, so a page in this table
        // needs at least five items.
        app.drag(centreOf(shelf->items()[3]), centreOf(food(k)), 8);
        run(0.6);
        EXPECT_EQ(shelf->placed().size(), before + 1) << "a drop on " << (k == 0 ? params.foodNode : params.secondFoodNode);
    }
    const size_t before = shelf->placed().size();
    app.drag(centreOf(shelf->items()[4]), engine::Vec2(40, 40), 8);
    run(0.6);
    EXPECT_EQ(shelf->placed().size(), before);
}

// A further serving page needs one more row here and its own script to reach the shelf. The row's
// name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    ServingPages, ShelfPagesTest,
    ::testing::Values(ShelfPageCase{"P009_05", GAME_TOAST_5, "toast", &ShelfPagesTest::toToastShelf,
                                    [](PBase* page) { return dynamic_cast<P009_05*>(page)->shelf(); },
                                    {8, 99, 89, "game/03_minigames/p009/deco/%s.png", "plate", nullptr, 0.85f, true, -1,
                                     "plate", 20004}}),
    [](const ::testing::TestParamInfo<ShelfPageCase>& row) { return std::string(row.param.name); });

}  // namespace
