// The bagel finishing step on its stand-ins: the painting step's hand-over (shape layer, painted pictures read
// anew from the writable folder, the card's shape area), creaming by drag steps, the tool's return and the
// shelf's arrival, decorations placed by tap at a bounded random opaque point or by drop where the plate or
// the shape is opaque, their caps, throw-aways, the item locks, and the two Next taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "BagelArt.h"
#include "BagelPlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Ref.h"
#include "cooking/bagel/P014_05.h"
#include "cooking/common/NumberedName.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

namespace art = placeholderart::bagel;
using namespace bagelplay;
using cooking::numbered;
using engine::Vec2;

// Marks the handed-over layer, so that the page's shape layer and its copy on the served dish can
// be recognised by name.
constexpr const char* kShapeName = "handedShape";

// Turns a place from the art's constants into the engine's float vector.
Vec2 at(art::Place place) { return Vec2(static_cast<float>(place.x), static_cast<float>(place.y)); }
/// On the plate; on the shape area's opaque square above the plate; on the shape area's clear border; on
/// neither.
const Vec2 kOnPlate = at(art::kFinishPlate) + Vec2(-200, -100);
// The two points differ only in height: 70 above the area's middle is still on its opaque square,
// 105 above is on the clear border. A drop test that used the picture's outline instead of its
// pixels would accept both.
const Vec2 kOnShapeOnly = at(art::kShapeArea) + Vec2(0, 70);
const Vec2 kOnShapeBorder = at(art::kShapeArea) + Vec2(0, 105);
const Vec2 kOffDish(150, 650);

// Counts the lines that contain the text; a line with the text twice counts once.
int count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// A test calls handOver() first, then opens the page through open(), toCreaming() or
// toDecorating(), since the page takes the hand-over from the game state.
class P014_05Test : public BagelPlay {
protected:
    P014_05Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "bagel"});
    }

    /// Writes the painted layer k as a picture of one colour into the writable folder.
    void writePainting(int k, uint8_t r, uint8_t g, uint8_t b) const {
        // The file has the name the painting step gives its layers. Binary mode keeps the PNG
        // bytes unchanged, and the stream closes on return, so the picture is complete before the
        // page reads it.
        std::ofstream out(app.writablePath() + numbered("demo%d.png", k), std::ios::binary);
        out << testsupport::encodePng(testsupport::Pixels::filled(100, 100, r, g, b, 255));
    }
    /// The painting step's hand-over: the card, a fresh shape layer and the numbers of `layers` pictures.
    GXLayer* handOver(int layers, int card = 0) {
        // Fills the game state only. The pictures need writePainting() as well, and a number
        // without its file is a case of its own. handOver(0) leaves the list empty but still hands
        // over a shape.
        state()->setP014_03Bound({card});
        GXLayer* shape = engine::createAutoreleased<GXLayer>();
        shape->setName(kShapeName);
        state()->saveMiniGameShape(shape);
        std::vector<int> numbers;
        for (int k = 1; k <= layers; ++k) numbers.push_back(k);
        state()->setP014_04IndexDemo(numbers);
        state()->setP014_04Str(app.writablePath());
        return shape;
    }
    // Adds nothing to the state, so a test that skips handOver() sees the page without a shape.
    // The result can be null and is checked by the callers.
    P014_05* open() {
        finish = enterPage<P014_05>(GAME_BAGEL_5);
        return finish;
    }
    GXSprite* sprite(const char* name) const { return dynamic_cast<GXSprite*>(node(name)); }
    // Sets the wished picture by the shelf item's number, counted from 1: wish(3) is met by item
    // 3. It has to be set before the decorations are placed.
    void wish(int n) { state()->setNeedIconName(numbered(art::kShelfItemPicture, n)); }

    /// From the entry until the cream tool has flown in.
    void toCreaming() {
        // A fatal check leaves only the helper it stands in. A test that must stop with it wraps
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(open(), nullptr);
        finishToCreaming();
    }
    /// Both creams filled over the bagel's middle, the tool let go, and the shelf arrived.
    void toDecorating() {
        toCreaming();
        creamToShelf();
    }
    // moveBy() takes a distance, so the way is worked out from where the finger is after the
    // press. The whole way is one drag step.
    void dropItem(int n, const Vec2& to) {
        press(item(n));
        moveBy(to.x - finger().x, to.y - finger().y);
        release();
    }
    /// The decorations on the dish, in the order placed.
    std::vector<GXSprite*> placed() const {
        // The layer can hold other children, so decorations are picked by the folder of their
        // picture. Later ones have a higher z-order, which makes back() the newest. The pointers
        // are good only while the decorations are on the dish.
        std::vector<GXSprite*> out;
        for (engine::Node* child : finish->getDecorationLayer()->getChildren())
            if (auto* decoration = dynamic_cast<GXSprite*>(child))
                if (decoration->getSpriteFileName().find("/littledeco/") != std::string::npos) out.push_back(decoration);
        return out;
    }
    // Rebuilds the opaque parts from the art's sizes: each rectangle starts half its width and
    // height before the centre. A point on either one is enough, and the shape counts with its
    // opaque square, not with the clear border.
    bool onOpaqueDish(const Vec2& world) const {
        const engine::Rect plate(static_cast<float>(art::kFinishPlate.x - art::kFinishPlateWidth / 2.0),
                                 static_cast<float>(art::kFinishPlate.y - art::kFinishPlateHeight / 2.0),
                                 art::kFinishPlateWidth, art::kFinishPlateHeight);
        const engine::Rect shape(static_cast<float>(art::kShapeArea.x - art::kShapeOpaqueSize / 2.0),
                                 static_cast<float>(art::kShapeArea.y - art::kShapeOpaqueSize / 2.0),
                                 art::kShapeOpaqueSize, art::kShapeOpaqueSize);
        return plate.containsPoint(world) || shape.containsPoint(world);
    }
    void next() { finish->onNextButtonClick(nullptr, nullptr); }
    // Looks through the direct children of the running scene and returns null when no dialog is
    // showing.
    static TRModalDialog* shownDialog() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child))
                if (dialog->isShowing()) return dialog;
        return nullptr;
    }

    P014_05* finish = nullptr;
};

// ---- building ----

TEST_F(P014_05Test, IsBuiltWithTheBagelAndShapeAboveTheToolAndShelfRightAndTheCreamsClear) {
    // Right after building, everything waits outside the screen: the bagel 500 above, the tool 300
    // and the shelf 500 to the right. The creams are there but fully transparent, and the shelf
    // items take no touches yet.
    handOver(0);
    ASSERT_NE(PLoader::getLoader(GAME_BAGEL_5), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(finish->getGameNumber(), GAME_BAGEL_5);
    const engine::Rect& visible = finish->getVisibleRect();
    EXPECT_FLOAT_EQ(node("bagel")->getPositionY(), visible.getMaxY() + 500);
    EXPECT_FLOAT_EQ(tool()->getPositionX(), visible.getMaxX() + 300);
    EXPECT_FLOAT_EQ(node("shelf")->getPositionX(), visible.getMaxX() + 500);
    EXPECT_EQ(node("shelf")->getLocalZOrder(), 999);
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
    EXPECT_EQ(node("cream")->getOpacity(), 0);
    EXPECT_EQ(node("cream_f")->getOpacity(), 0);
    EXPECT_FALSE(node("diyshape")->isVisible());
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(item(n)->isEnabled()) << n;

    GXLayer* shape = finish->getShapeLayer();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getName(), kShapeName);
    EXPECT_EQ(shape->getParent(), finish->getSceneJson());
    // The handed-over layer takes the place of the hidden "diyshape" node: its parent, its z-order
    // and its column. Only the height differs, so it has to come straight down to land.
    EXPECT_EQ(shape->getLocalZOrder(), node("diyshape")->getLocalZOrder());
    EXPECT_FLOAT_EQ(shape->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(shape->getPositionX(), static_cast<float>(art::kShapeArea.x));
    EXPECT_FLOAT_EQ(shape->getPositionY(), visible.getMaxY() + 500);
    EXPECT_FALSE(finish->getDishLayer()->isVisible());
    run(1.2);
    EXPECT_EQ(litStars(), 2);
}

TEST_F(P014_05Test, ALayoutWithoutANodeBuildsNoPage) {
    // With nothing but a root panel the creation call returns null and the log names the first
    // node that was looked for.
    app.writeAsset(art::kFinishLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BAGEL_5)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P014_05: layout \"game/json/p014_bagel004.json\" has no node \"bagel\""));
}

/// A card as the shape step hands it over and the card shape that becomes the shape area.
struct Card {
    const char* name;
    std::vector<int> bound;
    // Name of the expected node; its number is the card plus 1.
    const char* area;
    bool logged;
};
void PrintTo(const Card& c, std::ostream* os) { *os << c.name; }

class P014_05CardTest : public P014_05Test, public ::testing::WithParamInterface<Card> {};

// The four card shapes stay in the layout, invisible and one step under the background. The chosen
// one still serves as the area whose opaque pixels accept decorations.
TEST_P(P014_05CardTest, TheCardChoosesTheShapeAreaAndEveryCardShapeGoesUnderTheBackground) {
    const Card& c = GetParam();
    handOver(0);
    // Has to follow handOver(), which sets card 0 itself and would overwrite the card under test.
    state()->setP014_03Bound(c.bound);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(finish->getShapeArea(), nullptr);
    EXPECT_EQ(finish->getShapeArea()->getName(), c.area);
    for (int n = 1; n <= 4; ++n) {
        engine::Node* shape = node(numbered("diyshape%03d", n));
        EXPECT_EQ(shape->getTag(), n - 1);
        EXPECT_EQ(shape->getLocalZOrder(), node("bg001")->getLocalZOrder() - 1);
        EXPECT_FALSE(shape->isVisible());
    }
    EXPECT_EQ(app.logContains("P014_05: no shape card handed over"), c.logged);
}

// Cards run from 0 to 3, so 4 is the first one out of range. Both it and the empty list end at
// card 0 with a log line.
INSTANTIATE_TEST_SUITE_P(Cards, P014_05CardTest,
                         ::testing::Values(Card{"Card0", {0}, "diyshape001", false},
                                           Card{"Card3", {3}, "diyshape004", false},
                                           Card{"NoCard", {}, "diyshape001", true},
                                           Card{"OutOfRange", {4}, "diyshape001", true}),
                         [](const ::testing::TestParamInfo<Card>& param) { return std::string(param.param.name); });

TEST_F(P014_05Test, AMissingHandOverBuildsThePageWithALogLineAndTheDishIsStillServed) {
    // Names two pictures but writes only the second, and hands over neither shape nor card. Each
    // gap costs a log line, not the page.
    state()->setP014_04IndexDemo({1, 2});
    state()->setP014_04Str(app.writablePath());
    writePainting(2, 0, 0, 255);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(finish->getShapeLayer(), nullptr);
    EXPECT_TRUE(app.logContains("P014_05: the painting step handed over no shape"));
    EXPECT_TRUE(app.logContains("P014_05: no shape card handed over (none), card 0 used"));
    run(1.5 + 2 * kFrame);
    EXPECT_TRUE(app.logContains("P014_05: painted layer \"" + app.writablePath() + "demo1.png\" is not there, skipped"));
    ASSERT_EQ(finish->getPaintings().size(), 1u);
    // The skipped picture leaves no empty place in the list: index 0 now holds demo2.png, so an
    // index here is not always the number minus 1.
    EXPECT_EQ(finish->getPaintings()[0]->getSpriteFileName(), app.writablePath() + "demo2.png");
    next();
    // Plate, bagel, two creams and the decoration layer are the five; with no shape handed over,
    // the one picture makes six.
    EXPECT_EQ(finish->getDishLayer()->getChildrenCount(), 6u) << "five parts and the one picture";
    EXPECT_EQ(state()->getMiniGameFood(), finish->getDishLayer());
}

// ---- the painted pictures ----

TEST_F(P014_05Test, ThePaintedPicturesComeInTheirNumbersOrderAboveTheShapeAndLandWithIt) {
    // Three files lie in the folder but two numbers are handed over, so the numbers decide what is
    // shown, not the files that happen to exist.
    handOver(2);
    for (int k = 1; k <= 3; ++k) writePainting(k, 255, 0, 0);
    toCreaming();
    const std::vector<GXSprite*>& paintings = finish->getPaintings();
    ASSERT_EQ(paintings.size(), 2u) << "demo3.png is left from a longer painting";
    const float above = finish->getVisibleRect().getMaxY() + 500;
    for (int k = 1; k <= 2; ++k) {
        GXSprite* painting = paintings[static_cast<size_t>(k - 1)];
        EXPECT_EQ(painting->getSpriteFileName(), app.writablePath() + numbered("demo%d.png", k));
        EXPECT_EQ(painting->getParent(), finish->getSceneJson());
        // Picture 1 lies one step above the shape and picture 2 above that, which keeps the order
        // in which the layers were painted.
        EXPECT_EQ(painting->getLocalZOrder(), node("diyshape")->getLocalZOrder() + k);
        EXPECT_FLOAT_EQ(painting->getScale(), 0.6f);
        EXPECT_FLOAT_EQ(painting->getPositionY(), above) << "still above the screen while the bagel is creamed";
    }
    // The landing is part of what follows the creaming, so the shape and its pictures are in place
    // only after this helper. Without it the positions below would still be those above the
    // screen.
    ASSERT_NO_FATAL_FAILURE(creamToShelf());
    const Vec2 place = at(art::kShapeArea);
    EXPECT_EQ(finish->getShapeLayer()->getPosition(), place);
    for (GXSprite* painting : paintings) EXPECT_EQ(painting->getPosition(), place);
}

// Both rounds write demo1.png, first red and then blue. A picture kept from the first round under
// the same path would show red in the second, so the page has to read the file again.
TEST_F(P014_05Test, ASecondBagelShowsItsOwnPaintUnderTheSameFileName) {
    const std::array<std::array<uint8_t, 3>, 2> colours = {{{255, 0, 0}, {0, 0, 255}}};
    for (const auto& colour : colours) {
        SCOPED_TRACE(static_cast<int>(colour[0]));
        handOver(1);
        writePainting(1, colour[0], colour[1], colour[2]);
        toDecorating();
        app.drawFullFrame();
        run(2 * kFrame);
        // Samples the middle of the shape area, where the landed painting covers what lies below.
        const std::array<uint8_t, 4> shown = app.pixelAt(at(art::kShapeArea));
        EXPECT_EQ(shown[0], colour[0]);
        EXPECT_EQ(shown[1], colour[1]);
        EXPECT_EQ(shown[2], colour[2]);
        // The served dish keeps the first picture in use while the second bagel is made.
        next();
    }
}

// ---- creaming ----

TEST_F(P014_05Test, EachDragStepOverACreamAddsFiveUpToFullAndTheMagicComesOnceAfterTheTopIsFull) {
    // Opacity rises by 5 for each drag step: 1 + 49 steps give 250 and step 51 gives 255. The
    // magic sound belongs to step 52, the first that finds the top cream already full, and further
    // steps do not repeat it.
    handOver(0);
    toCreaming();
    strokes(at(art::kBagel), 1);
    EXPECT_EQ(node("cream")->getOpacity(), 5);
    EXPECT_EQ(node("cream_f")->getOpacity(), 5);
    EXPECT_EQ(soundStarts("P014:010").size(), 1u);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    wiggle(49);
    EXPECT_EQ(node("cream")->getOpacity(), 250);
    wiggle(1);
    EXPECT_EQ(node("cream")->getOpacity(), 255);
    EXPECT_EQ(node("cream_f")->getOpacity(), 255);
    EXPECT_TRUE(soundStarts("Common:090").empty()) << "not on the step that fills the top cream";
    wiggle(1);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    wiggle(5);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    EXPECT_EQ(node("cream")->getOpacity(), 255);
    // The creaming sound starts once and runs on through all the steps over the cream.
    EXPECT_EQ(soundStarts("P014:010").size(), 1u);
    EXPECT_TRUE(Common::sound.isPlaying("P014:010")) << "over the full first cream it still sounds";
    moveBy(0, 400);
    moveBy(0, 1);
    EXPECT_FALSE(Common::sound.isPlaying("P014:010")) << "off both creams";
    release();
}

TEST_F(P014_05Test, AReleaseWithOneCreamFullReturnsTheToolAndHintsAgainAfterFiveSeconds) {
    handOver(0);
    toCreaming();
    EXPECT_FLOAT_EQ(finish->getHintDelay(), 5.0f) << "the first hint waited 1.5 s";
    // Over the first cream's left edge, clear of the smaller top cream (the lifted tool is 1.1 times as wide).
    const Vec2 edge = at(art::kBagel) - Vec2(art::kCreamSize / 2.0f + art::kCreamToolWidth * 0.55f - 10, 0);
    // Half the cream plus half the lifted tool's width (1.1 / 2 = 0.55) puts the tool just beside
    // the cream, and the 10 taken off makes the two overlap by 10 units. The first cream fills
    // while the smaller one on top stays untouched.
    strokes(edge, 55);
    // 55 steps of 5 would be 275; the value stops at 255.
    EXPECT_EQ(node("cream")->getOpacity(), 255);
    EXPECT_EQ(node("cream_f")->getOpacity(), 0);
    release();
    EXPECT_FALSE(Common::sound.isPlaying("P014:010"));
    GXBase* base = GXBase::convertToGXBase(tool());
    // The way back takes half a second; the two extra frames let the end of the movement take
    // effect.
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(tool()->getPosition(), base->getSavedPosition());
    EXPECT_FLOAT_EQ(tool()->getScale(), base->getSavedScale());
    // One full cream is not enough to bring the shelf, so its items still refuse touches.
    EXPECT_FALSE(item(1)->isEnabled());
    EXPECT_TRUE(tool()->getNumberOfRunningActions() > 0) << "the bob again";
    const size_t touches = soundStarts("Common:010").size();
    strokes(at(art::kBagel), 2);
    EXPECT_EQ(soundStarts("Common:010").size(), touches + 1);
    // Two steps over the middle add 2 * 5 to the top cream, which was still at 0.
    EXPECT_EQ(node("cream_f")->getOpacity(), 10) << "the tool is taken again";
    release();
}

TEST_F(P014_05Test, FullCreamSendsTheToolAwayLandsTheShapeAndBringsTheShelfAndNext) {
    // When both creams are full, the tool leaves to the right and is disabled, the shape lands,
    // and only then may the shelf items be touched.
    handOver(0);
    toDecorating();
    const engine::Rect& visible = finish->getVisibleRect();
    EXPECT_FLOAT_EQ(tool()->getPositionX(), visible.getMaxX() + 300);
    EXPECT_FALSE(GXBase::convertToGXBase(tool())->isEnabled());
    EXPECT_EQ(node("shelf")->getPosition(), GXBase::convertToGXBase(node("shelf"))->getSavedPosition());
    EXPECT_EQ(finish->getShapeLayer()->getPosition(), at(art::kShapeArea));
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(item(n)->isEnabled()) << n;
    EXPECT_EQ(soundStarts("Common:007").size(), 3u) << "bagel, tool and shelf";
}

// ---- decorations ----

TEST_F(P014_05Test, TapsPlaceAtOpaquePointsAndDropsOnlyWhereThePlateOrTheShapeIsOpaque) {
    // A tap lets the page choose the point and a drop chooses it by hand; both must end on an
    // opaque pixel of the plate or the shape area.
    handOver(0);
    toDecorating();
    // Item 2 is left out because it carries a lock.
    const int unlocked[] = {1, 3, 4, 5, 6};
    for (int n = 1; n <= 7; ++n) {
        // Runs through the items as 3, 4, 5, 6, 1, 3, 4 for n from 1 to 7, so that repeated
        // decorations are covered too.
        const int number = unlocked[n % 5];
        tapItem(number);
        ASSERT_EQ(finish->getPlaced(), n);
        // The particle number goes from 1 to 6 and starts over: the seventh decoration has number
        // 1 again.
        EXPECT_EQ(finish->getParticleNumber(), (n - 1) % 6 + 1);
        const GXSprite* decoration = placed().back();
        // The point is random, so the test can ask only whether it is on an opaque part, not where
        // it is.
        EXPECT_TRUE(onOpaqueDish(decoration->getPositionWorld())) << n;
        EXPECT_EQ(decoration->getTag(), number - 1);
        // Decorations start at 200 and rise by one, so each new one lies over the earlier ones.
        EXPECT_EQ(decoration->getLocalZOrder(), 200 + n - 1);
        run(0.5 + 2 * kFrame);
    }
    EXPECT_EQ(soundStarts("Common:060").size(), 7u);
    EXPECT_EQ(item(3)->getPosition(), item(3)->getSavedPosition());

    dropItem(3, kOnShapeOnly);
    ASSERT_EQ(finish->getPlaced(), 8) << "the shape area off the plate";
    EXPECT_EQ(placed().back()->getPositionWorld(), kOnShapeOnly);
    // What stays on the dish is a separate sprite; the shelf's own item goes back to its place and
    // can be used again.
    EXPECT_EQ(item(3)->getPosition(), item(3)->getSavedPosition());
    EXPECT_EQ(item(3)->getParent(), node("shelf"));
    run(0.5 + 2 * kFrame);
    for (const Vec2& refused : {kOnShapeBorder, kOffDish}) {
        dropItem(3, refused);
        run(0.5 + 2 * kFrame);
        EXPECT_EQ(finish->getPlaced(), 8);
        EXPECT_EQ(item(3)->getPosition(), item(3)->getSavedPosition());
    }
}

// Covers one decoration from its drop on the plate, over a move that keeps it, to the throw that
// takes it off.
TEST_F(P014_05Test, AThrownDecorationLowersTheCountAndLeaves) {
    handOver(0);
    toDecorating();
    dropItem(1, kOnPlate);
    ASSERT_EQ(placed().size(), 1u);
    GXSprite* decoration = placed().front();
    press(decoration);
    // While held, the decoration's layer is raised above the shelf so that the shelf does not
    // cover it. It goes back to one step below when the flight is over.
    EXPECT_EQ(finish->getDecorationLayer()->getLocalZOrder(), node("shelf")->getLocalZOrder() + 1);
    moveBy(kOnPlate.x + 60 - finger().x, 0);
    release();
    EXPECT_EQ(finish->getPlaced(), 1) << "moved on the plate, it stays";
    press(decoration);
    moveBy(kOffDish.x - finger().x, kOffDish.y - finger().y);
    release();
    EXPECT_EQ(finish->getPlaced(), 0);
    EXPECT_EQ(soundStarts("Common:015").size(), 1u);
    // The sprite still exists while it flies off. Touching it again must not lower the count a
    // second time, which would bring it to -1.
    press(decoration);
    release();
    EXPECT_EQ(finish->getPlaced(), 0) << "a touch in its flight throws nothing more away";
    // The count drops at the release, but the sprite leaves the layer only when its flight has
    // ended.
    run(2.0);
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(finish->getDecorationLayer()->getLocalZOrder(), node("shelf")->getLocalZOrder() - 1);
}

// With no opaque pixel anywhere, no draw can succeed. The search gives up after 200 draws, logs
// that once and returns the item, so a tap cannot hang the page.
TEST_F(P014_05Test, ATapWithoutAnOpaquePointPutsTheItemBackAfterBoundedDraws) {
    handOver(0);
    toDecorating();
    // Small: every draw reads the pixels of both pictures.
    app.writeAsset("game/03_minigames/p014/clear.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 0, 0, 0, 0)));
    // Both pictures have to be cleared, since an opaque point on either one would do.
    sprite("plate")->loadSpriteTexture("game/03_minigames/p014/clear.png", false, true);
    finish->getShapeArea()->loadSpriteTexture("game/03_minigames/p014/clear.png", false, true);
    tapItem(1);
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(finish->getPlaced(), 0);
    EXPECT_TRUE(placed().empty());
    EXPECT_TRUE(item(1)->isVisible());
    EXPECT_EQ(item(1)->getParent(), node("shelf"));
    EXPECT_EQ(item(1)->getPosition(), item(1)->getSavedPosition());
    EXPECT_EQ(count(app.logLines(), "P014_05: no random point accepted in 200 draws"), 1);
}

// Taps and drops have different limits: a tap needs a count below 200, while a drop is still
// accepted at exactly 200 and brings it to 201. Above 200 the item does not even follow the
// finger.
TEST_F(P014_05Test, TapsPlaceBelowTwoHundredAndTouchesAreRefusedAboveIt) {
    handOver(0);
    toDecorating();
    // Places through the purchase call, which does not have to wait half a second between two
    // decorations, so 199 of them take no game time.
    for (int n = 0; n < 199; ++n) finish->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "shelf", 1);
    ASSERT_EQ(finish->getPlaced(), 199);
    tapItem(3);
    EXPECT_EQ(finish->getPlaced(), 200);
    // Without this pause the next tap would be refused for coming too early, and the test would
    // say nothing about the limit.
    run(0.5 + 2 * kFrame);
    tapItem(3);
    EXPECT_EQ(finish->getPlaced(), 200) << "a tap places only below 200";
    run(0.5 + 2 * kFrame);
    dropItem(4, kOnPlate);
    EXPECT_EQ(finish->getPlaced(), 201) << "a drop at 200 still places";
    run(0.5 + 2 * kFrame);
    const size_t touches = soundStarts("Common:010").size();
    press(item(4));
    moveBy(-200, 0);
    EXPECT_EQ(item(4)->getPosition(), item(4)->getSavedPosition()) << "above 200 a touch is refused";
    release();
    EXPECT_EQ(finish->getPlaced(), 201);
    // The refused press still makes the touch sound, so one more start is expected.
    EXPECT_EQ(soundStarts("Common:010").size(), touches + 1);
}

// Item 5 is refused straight after item 1 although it is another item: the pause holds for the
// whole shelf.
TEST_F(P014_05Test, ATouchWithinHalfASecondOfAReleaseIsRefused) {
    handOver(0);
    toDecorating();
    tapItem(1);
    ASSERT_EQ(finish->getPlaced(), 1);
    tapItem(5);
    EXPECT_EQ(finish->getPlaced(), 1);
    run(0.5 + 2 * kFrame);
    tapItem(5);
    EXPECT_EQ(finish->getPlaced(), 2);
}

TEST_F(P014_05Test, AfterALockTookADragStepTheNextTouchPlacesAgain) {
    handOver(0);
    toDecorating();
    // The lock is the star node with the item's number; while it is visible, the item cannot be
    // used.
    engine::Node* lock = node(numbered("star%03d", art::kLockedItem));
    ASSERT_NE(lock, nullptr);
    // The lock shows up only after the touch began: the drag step opens its dialog and ends the touch.
    lock->setVisible(false);
    press(item(art::kLockedItem));
    lock->setVisible(true);
    moveBy(-100, 0);
    // The second step and the release arrive after the dialog has ended the touch. They must
    // neither place the item nor leave the shelf waiting for a touch that is over.
    moveBy(-100, 0);
    release();
    TRModalDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->close(1);
    run(1.0);
    EXPECT_EQ(finish->getPlaced(), 0);
    run(0.5 + 2 * kFrame);
    dropItem(1, kOnPlate);
    EXPECT_EQ(finish->getPlaced(), 1) << "the declined lock no longer blocks the shelf";
}

TEST_F(P014_05Test, ABoughtDecorationIsPlacedAtOnceAndADeclineOrAnotherShelfPlacesNothing) {
    handOver(0);
    toDecorating();
    // The first call is a decline and the second names another shelf, so neither places a
    // decoration or removes the lock.
    finish->enableItemClicked(UNLOCK_DECLINED, "", -1);
    finish->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "other", 2);
    EXPECT_EQ(finish->getPlaced(), 0);
    EXPECT_TRUE(node("star002")->isVisible());
    // The call counts items from 1 and the decoration's tag from 0, so item 2 has tag 1. The lock
    // disappears together with the purchase.
    finish->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "shelf", 2);
    EXPECT_EQ(finish->getPlaced(), 1);
    EXPECT_FALSE(node("star002")->isVisible());
    EXPECT_EQ(placed().back()->getTag(), 1);
    // Follows at once and is placed as well: a purchase does not wait for the pause that separates
    // touches.
    finish->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "shelf", 5);
    EXPECT_EQ(finish->getPlaced(), 2);
}

// ---- Next ----

TEST_F(P014_05Test, TheFirstNextResetsTheHandOverAndServesTheDishTheSecondOpensTheStars) {
    // The first Next takes the hand-over out of the game state and puts the finished dish there;
    // the second one only goes on to the stars.
    GXLayer* shape = handOver(2);
    writePainting(1, 255, 0, 0);
    writePainting(2, 0, 255, 0);
    toDecorating();
    tapItem(1);
    // Counts the owners before Next. The state's reference has to go when the state is cleared,
    // and the layout's must stay, since the shape is still on the page.
    EXPECT_EQ(shape->getReferenceCount(), 2u) << "the layout's and the game state's";
    next();
    EXPECT_EQ(state()->getP014_04Str(), "0");
    EXPECT_TRUE(state()->getP014_04IndexDemo().empty());
    EXPECT_EQ(state()->getMiniGameShape(), nullptr);
    EXPECT_EQ(shape->getReferenceCount(), 1u) << "released with the clear; the layout keeps it";
    EXPECT_EQ(shape->getParent(), finish->getSceneJson());

    GXLayer* dish = state()->getMiniGameFood();
    ASSERT_EQ(dish, finish->getDishLayer());
    // The dish belongs to no scene, so it does not depend on this page's node tree.
    EXPECT_EQ(dish->getParent(), nullptr);
    // Five parts, the shape and two pictures make eight.
    ASSERT_EQ(dish->getChildrenCount(), 8u);
    // The place in this list is the expected z-order on the dish, from the plate at 0 to the shape
    // at 5.
    const std::vector<std::string> order = {"plate", "bagel", "cream", "cream_f", "posLayer", kShapeName};
    for (engine::Node* copy : dish->getChildren()) {
        const auto z = static_cast<size_t>(copy->getLocalZOrder());
        if (z < order.size()) {
            EXPECT_EQ(copy->getName(), order[z]);
        } else {
            auto* picture = dynamic_cast<GXSprite*>(copy);
            ASSERT_NE(picture, nullptr);
            // The pictures come after the shape, so z-order 6 is demo1.png and 7 is demo2.png.
            EXPECT_EQ(picture->getSpriteFileName(), app.writablePath() + numbered("demo%d.png", static_cast<int>(z - 5)));
        }
    }
    EXPECT_FALSE(node("shelf")->isVisible());
    EXPECT_TRUE(finish->isNextHandled());
    EXPECT_EQ(finish->getStars(), 2);
    // The first Next must not open the stars by itself, so some time passes before that is
    // checked.
    run(0.5 + 2 * kFrame);
    EXPECT_FALSE(starsDialogShown());

    next();
    run(0.5);
    EXPECT_TRUE(starsDialogShown());
}

/// How the third star is earned: the card wished at the first choice, or wished decorations on the dish.
struct Wish {
    const char* name;
    // Counted from 0, while the wish counts from 1: with item 3 wished, a first choice of 2 earns
    // the star.
    int firstChoice;
    int wishedPlaced;
    // Taken from the wished decorations, so it may not exceed wishedPlaced.
    int thrown;
    int stars;
};
void PrintTo(const Wish& c, std::ostream* os) { *os << c.name; }

class P014_05WishTest : public P014_05Test, public ::testing::WithParamInterface<Wish> {};

// Two stars are the base. The third comes from the wished card at the first choice or from at
// least one wished decoration left on the dish: two placed and one thrown still give 3, both
// thrown give 2.
TEST_P(P014_05WishTest, TheThirdStarIsTheWishedCardsOrAWishedDecorationsStillOnTheDish) {
    const Wish& w = GetParam();
    wish(3);
    handOver(0);
    state()->setP014_03Index(w.firstChoice);
    toDecorating();
    for (int n = 0; n < w.wishedPlaced; ++n) {
        tapItem(3);
        run(0.5 + 2 * kFrame);
    }
    // One decoration that was not wished. It must not raise the count of right ones, and it is the
    // 1 in the expected number on the dish below.
    tapItem(4);
    ASSERT_EQ(finish->getRightDecorationCount(), w.wishedPlaced);
    const std::vector<GXSprite*> decorations = placed();
    for (int n = 0; n < w.thrown; ++n) {
        // The wished decorations were placed first, so the first entries of the list are the ones
        // thrown. The list is taken before the throws and keeps its indexes while decorations
        // leave the dish.
        press(decorations[static_cast<size_t>(n)]);
        moveBy(kOffDish.x - finger().x, kOffDish.y - finger().y);
        release();
    }
    EXPECT_EQ(finish->getPlaced(), w.wishedPlaced + 1 - w.thrown);
    next();
    EXPECT_EQ(finish->getStars(), w.stars);
    run(1.0);
    EXPECT_EQ(litStars(), w.stars);
}

INSTANTIATE_TEST_SUITE_P(Wishes, P014_05WishTest,
                         ::testing::Values(Wish{"NothingWished", 1, 0, 0, 2}, Wish{"WishedCard", 2, 0, 0, 3},
                                           Wish{"RepeatedCard", 0, 0, 0, 2}, Wish{"WishedDecoration", 1, 1, 0, 3},
                                           Wish{"TwoPlacedOneThrown", 1, 2, 1, 3},
                                           Wish{"BothThrown", 1, 2, 2, 2}),
                         [](const ::testing::TestParamInfo<Wish>& param) { return std::string(param.param.name); });

TEST_F(P014_05Test, APhotoHidesTheHintFingerTheShelfAndThePinchHintAndShowsThemAfter) {
    handOver(0);
    toDecorating();
    // After one placed decoration both hints are required to be there; without them, hiding them
    // for the photo would prove nothing.
    tapItem(1);
    engine::Node* finger = node("takepic")->getChildByName("finger_drag_tip");
    ASSERT_NE(finger, nullptr);
    engine::Node* pinch = node(HVTipHelper::kPinchFingerName);
    ASSERT_NE(pinch, nullptr);
    finish->onSnapshotBefore();
    EXPECT_FALSE(finger->isVisible());
    EXPECT_FALSE(node("shelf")->isVisible());
    EXPECT_FALSE(pinch->isVisible());
    finish->onSnapshotAfter();
    // The end of the snapshot does not bring the hints back; that happens only when the photo is
    // closed.
    EXPECT_FALSE(finger->isVisible());
    EXPECT_FALSE(pinch->isVisible());
    finish->onSnapshotClosed();
    EXPECT_TRUE(finger->isVisible());
    EXPECT_TRUE(node("shelf")->isVisible());
    EXPECT_TRUE(pinch->isVisible());
}

}  // namespace
