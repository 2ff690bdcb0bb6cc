// The bagel painting step on its stand-ins: the card's pictures, the synthetic touch at the brush tip, strokes
// composited with the pen's pattern and read back from the layers, the pen wheel, the painting sound, and Next
// writing the layers as pictures with the hand-over.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BagelArt.h"
#include "BagelPlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/bagel/P014_04.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXCanvas.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"

namespace {

namespace art = placeholderart::bagel;
using namespace bagelplay;
using engine::Vec2;

/// From the entry until the pen panel's spin has ended.
constexpr double kPensReady = kToolIn + 5.0 + 4 * kFrame;

// Formats one number into a name; numbered("%03d_l", 3) gives "003_l". The buffer holds 63
// characters and snprintf cuts off a longer result, so keep the formats short.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

/// One RGBA pixel of an image read bottom row first.
struct Rgba {
    // Channels from 0 to 255, held as int so that a failed comparison prints numbers and not
    // characters.
    int r, g, b, a;
};
// Each pixel takes four bytes, so in a picture 100 wide the pixel (2, 2) starts at byte (2 * 100 +
// 2) * 4 = 808. Nothing checks the range: x and y must lie inside the image, and the image must
// have four channels.
Rgba pixelAt(const engine::Image& image, int x, int y) {
    const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Holds the page under test and the images read from it. A test calls open() first, since
// layerPixels() goes through paint.
class P014_04Test : public BagelPlay {
protected:
    // The pictures and layouts have to be on disk before a page is entered. The following page is
    // registered too, because the Next test waits for it to be built and counts how often that
    // happens.
    P014_04Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "bagel"});
        pages.add<GAME_BAGEL_5>();
    }

    // The card goes into the game state before the page is entered, so that the page finds it
    // while it is being built. An empty list stands for no card at all.
    P014_04* open(std::vector<int> bound = {0}) {
        state()->setP014_03Bound(bound);
        paint = enterPage<P014_04>(GAME_BAGEL_4);
        return paint;
    }
    /// The pixels of painted layer k (from 0), bottom row first.
    engine::Image* layerPixels(size_t k) {
        // The renderer runs first so that drawing still queued has reached the layer before its
        // pixels are read. The false asks for an unflipped image, which is why row 0 is the bottom
        // row here. The image belongs to the fixture from then on.
        engine::Director::getInstance()->getRenderer()->render();
        engine::RenderTexture* render = paint->getRenders().at(k);
        engine::Image* image = render->newImage(false);
        EXPECT_NE(image, nullptr);
        images.push_back(image);
        return image;
    }
    /// The centre of the layer in its pixels.
    static Rgba centreOf(const engine::Image& image) {
        return pixelAt(image, image.getWidth() / 2, image.getHeight() / 2);
    }
    // Gives back the one reference held on each collected image, whether it came from newImage()
    // or from new in a test.
    ~P014_04Test() override {
        for (engine::Image* image : images) image->release();
    }

    P014_04* paint = nullptr;
    // Images to release at the end of the test; a test that creates one adds it here and must not
    // release it itself.
    std::vector<engine::Image*> images;
};

/// A card as handed over and the shape picture the page shows for it.
struct Card {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<int> bound;
    // The card the page settles on, which differs from the one in bound when that is absent or out
    // of range.
    int card;
    const char* shape;
    bool logged;
};
// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const Card& c, std::ostream* os) { *os << c.name; }

class P014_04CardTest : public P014_04Test, public ::testing::WithParamInterface<Card> {};

// Card {1} must give the tag 1, the picture "diyshape/002.png", the shadow "diyshape/002_s.png"
// and patterns that start with "002_". An empty or unknown card falls back to card 0 and leaves a
// log line.
TEST_P(P014_04CardTest, TheCardChoosesTheShapeShadowAndPatterns) {
    const Card& c = GetParam();
    ASSERT_NE(open(c.bound), nullptr);
    EXPECT_EQ(paint->getCard(), c.card);
    EXPECT_EQ(node("pen")->getTag(), c.card);
    const std::string folder = "game/03_minigames/p014/";
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("shape"))->getSpriteFileName(), folder + "diyshape/" + c.shape + ".png");
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("shadow"))->getSpriteFileName(),
              folder + "diyshape/" + c.shape + "_s.png");
    // The pattern index counts from 0 and the file suffix from 1, so pattern 1 of shape 004 is
    // "004_002.png".
    EXPECT_EQ(paint->getPattern(1)->getSpriteFileName(), folder + "pattern/" + c.shape + "_002.png");
    EXPECT_EQ(app.logContains("P014_04: no shape card handed over"), c.logged);
}

// The picture numbers do not follow the card numbers: cards 0, 1, 2 and 3 show 004, 002, 003 and
// 001. The last two rows take the fallback, once with nothing handed over and once with 7.
INSTANTIATE_TEST_SUITE_P(
    Cards, P014_04CardTest,
    ::testing::Values(Card{"Card0", {0}, 0, "004", false}, Card{"Card1", {1}, 1, "002", false},
                      Card{"Card2", {2}, 2, "003", false}, Card{"Card3", {3}, 3, "001", false},
                      Card{"NoCard", {}, 0, "004", true}, Card{"OutOfRange", {7}, 0, "004", true}),
    [](const ::testing::TestParamInfo<Card>& param) { return std::string(param.param.name); });

TEST_F(P014_04Test, IsBuiltWithTheToolBelowTheScreenAndEverythingDisabled) {
    ASSERT_NE(PLoader::getLoader(GAME_BAGEL_4), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(paint->getGameNumber(), GAME_BAGEL_4);
    // The tool starts 500 units under the visible bottom edge, and both it and the turntable
    // refuse touches until the entry has run.
    EXPECT_FLOAT_EQ(node("pen")->getPositionY(), paint->getVisibleRect().getMinY() - 500);
    EXPECT_FALSE(GXBase::convertToGXBase(node("pen"))->isEnabled());
    EXPECT_FALSE(GXBase::convertToGXBase(node("zhuanpan"))->isEnabled());
    EXPECT_EQ(paint->getRenders().size(), 1u);
    EXPECT_EQ(paint->getCanvases().size(), 1u);
    // Pen 1 is the choice at the start, so its marker alone is visible.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(node(numbered("%03d_l", n))->isVisible(), n == 1) << n;
    EXPECT_EQ(litStars(), 2);
}

TEST_F(P014_04Test, ALayoutWithoutANodeBuildsNoPage) {
    // Replaces the layout by one with nothing but its root panel. The creation call must then
    // return null and name the node it could not find, with no half-built page left behind.
    app.writeAsset(art::kPaintLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BAGEL_4)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P014_04: layout \"game/json/p014_bagel003.json\" has no node \"pen\""));
}

TEST_F(P014_04Test, TheSyntheticTouchReadsBackAsTheBrushTip) {
    open();
    run(kToolIn);
    press("pen");
    run(0.2);
    // Each drag step feeds the tip as it was before the tool moves for that step.
    const Vec2 before = tip();
    moveBy(30, 20);
    const Vec2 location = paint->getSyntheticTouch().getLocation();
    EXPECT_NEAR(location.x, before.x, 0.5f);
    EXPECT_NEAR(location.y, before.y, 0.5f);
    // Start, previous and current location are the same point, so a reader of this touch sees no
    // movement between two points.
    EXPECT_EQ(paint->getSyntheticTouch().getStartLocation(), paint->getSyntheticTouch().getLocation());
    EXPECT_EQ(paint->getSyntheticTouch().getPreviousLocation(), paint->getSyntheticTouch().getLocation());
    release();
}

// Follows layer 0 from clear to painted, then checks that choosing pens puts clear layers on top
// and leaves the earlier paint as it was.
TEST_F(P014_04Test, StrokesCarryThePatternAndEveryPenChoiceAddsALayerAbove) {
    open();
    run(kToolIn);
    engine::Image* first = layerPixels(0);
    EXPECT_EQ(centreOf(*first).a, 0) << "nothing painted yet";
    strokeAcrossTheCentre();
    first = layerPixels(0);
    const Rgba painted = centreOf(*first);
    EXPECT_EQ(painted.r, art::kSolidPattern[0]);
    EXPECT_EQ(painted.g, art::kSolidPattern[1]);
    EXPECT_EQ(painted.b, art::kSolidPattern[2]);
    EXPECT_EQ(painted.a, 255);
    EXPECT_EQ(pixelAt(*first, 2, 2).a, 0) << "unpainted corner";
    // Rows count from the bottom, so height - 3 is near the top edge, beyond the reach of a stroke
    // through the middle.
    EXPECT_EQ(pixelAt(*first, first->getWidth() / 2, first->getHeight() - 3).a, 0) << "above the stroke";

    run(0.6);
    // The call counts pens from 1 while getChosenPen() counts from 0, hence 3 and 2. The repeat
    // follows with no time between, so a choice made this way is not held back for half a second
    // as a tap is: 1 + 2 layers make 3.
    paint->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "", 3);
    EXPECT_EQ(paint->getChosenPen(), 2);
    paint->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "", 3);
    ASSERT_EQ(paint->getRenders().size(), 3u) << "the same pen again still adds a layer";
    EXPECT_TRUE(soundStarts("Common:010").size() == 1u) << "only the tool's touch";
    EXPECT_EQ(centreOf(*layerPixels(2)).a, 0);
    const Rgba kept = centreOf(*layerPixels(0));
    EXPECT_EQ(kept.a, 255);
    EXPECT_EQ(kept.b, art::kSolidPattern[2]);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("pen"))->getSpriteFileName(), "game/03_minigames/p014/pen/003.png");
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(node(numbered("%03d_l", n))->isVisible(), n == 3) << n;
}

/// A drag on the turntable or a pen and the rotation it makes.
struct Turn {
    const char* name;
    const char* on;
    float dx, dy;
    // The expected change in rotation for the whole drag, with its sign.
    float degrees;
};
void PrintTo(const Turn& c, std::ostream* os) { *os << c.name; }

class P014_04TurnTest : public P014_04Test, public ::testing::WithParamInterface<Turn> {};

// On the turntable 40 units up give 4 degrees, or 0.1 a unit; on a pen 40 units down give -8, or
// 0.2 a unit. Sideways movement gives nothing.
TEST_P(P014_04TurnTest, VerticalMovementTurnsTheTurntable) {
    const Turn& t = GetParam();
    open();
    // The panel's own spin must be over, or it would be added to the rotation measured below.
    run(kPensReady);
    const float before = node("zhuanpan")->getRotation();
    press(t.on);
    // Four steps of a quarter each: the turn has to add up over the drag.
    for (int i = 0; i < 4; ++i) moveBy(t.dx / 4, t.dy / 4);
    release();
    EXPECT_NEAR(node("zhuanpan")->getRotation() - before, t.degrees, 0.05f);
    EXPECT_EQ(paint->getRenders().size(), 1u) << "a drag chooses no pen";
}

INSTANTIATE_TEST_SUITE_P(Drags, P014_04TurnTest,
                         ::testing::Values(Turn{"WheelUp", "zhuanpan", 0, 40, 4.0f},
                                           Turn{"WheelSideways", "zhuanpan", 40, 0, 0.0f},
                                           Turn{"PenDown", "002", 0, -40, -8.0f}),
                         [](const ::testing::TestParamInfo<Turn>& param) { return std::string(param.param.name); });

TEST_F(P014_04Test, ATapChoosesAPenOrOpensItsLockAndADeclineFreesTheWheel) {
    open();
    run(kPensReady);
    tapNamed("002");
    EXPECT_EQ(paint->getChosenPen(), 1);
    EXPECT_EQ(paint->getRenders().size(), 2u);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    // Comes directly after the first tap and so falls into the half second in which a second
    // choice is refused.
    tapNamed("004");
    EXPECT_EQ(paint->getChosenPen(), 1) << "pen hold for 0.5 s";
    paint->enableItemClicked(UNLOCK_DECLINED, "", -1);
    EXPECT_EQ(paint->getRenders().size(), 2u) << "a decline chooses nothing";
    tapNamed("004");
    EXPECT_EQ(paint->getChosenPen(), 3) << "the decline cleared pen hold";
    // Waits out the hold, so that the next tap is stopped by the lock and not by the time since
    // the last choice.
    run(0.6);
    tapNamed(numbered("%03d", art::kLockedPen));
    EXPECT_EQ(paint->getChosenPen(), 3) << "the lock's dialog opened";
    EXPECT_EQ(paint->getRenders().size(), 3u);
}

TEST_F(P014_04Test, ThePaintingSoundStartsOverTheShapeAndStopsAtRelease) {
    open();
    run(kToolIn);
    press("pen");
    moveBy(0, 10);
    run(2 * kFrame);
    EXPECT_TRUE(soundStarts("P014:009").empty()) << "the tip is off the bagel";
    // Measured from the brush tip and not from the finger, because the tip is what must land on
    // the middle of the shape.
    const Vec2 offset = Vec2(static_cast<float>(art::kPaintShape.x), static_cast<float>(art::kPaintShape.y)) - tip();
    moveBy(offset.x, offset.y);
    run(2 * kFrame);
    EXPECT_EQ(soundStarts("P014:009").size(), 1u);
    EXPECT_TRUE(Common::sound.isPlaying("P014:009"));
    release();
    EXPECT_FALSE(Common::sound.isPlaying("P014:009"));
}

TEST_F(P014_04Test, NextWritesTheLayersAndTheHandOverOnce) {
    open();
    run(kToolIn);
    strokeAcrossTheCentre();
    run(0.6);
    // Adds a second layer that nobody paints on. It is written all the same, which is why
    // demo2.png is expected with a clear centre.
    paint->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "", 1);
    paint->onNextButtonClick(nullptr, nullptr);
    run(2 * kFrame);
    EXPECT_TRUE(paint->isDone());
    EXPECT_EQ(state()->getP014_04IndexDemo(), (std::vector<int>{1, 2}));
    EXPECT_EQ(state()->getP014_04Str(), app.writablePath());
    // File numbers start at 1 and match the handed-over list {1, 2}; the layers themselves are
    // counted from 0.
    for (int k = 1; k <= 2; ++k) {
        auto* image = new engine::Image();
        images.push_back(image);
        ASSERT_TRUE(image->initWithImageFile(app.writablePath() + numbered("demo%d.png", k))) << k;
        EXPECT_TRUE(image->hasAlpha());
        EXPECT_EQ(image->getWidth(), art::kPaintShapeSize);
        EXPECT_EQ(image->getHeight(), art::kPaintShapeSize);
        EXPECT_EQ(pixelAt(*image, image->getWidth() / 2, image->getHeight() / 2).a, k == 1 ? 255 : 0) << k;
    }
    EXPECT_NE(state()->getMiniGameShape(), nullptr);
    // A second Next must not append to the list or start another page change. The extra second
    // after the page has appeared gives a wrongly repeated change time to show up.
    paint->onNextButtonClick(nullptr, nullptr);
    EXPECT_EQ(state()->getP014_04IndexDemo(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(runUntil([&] { return built(GAME_BAGEL_5) == 1; }, 5.0));
    run(1.0);
    EXPECT_EQ(built(GAME_BAGEL_5), 1);
}

}  // namespace
