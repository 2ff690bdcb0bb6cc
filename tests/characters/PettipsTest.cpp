// The pet tip: where its angels wait, the hint cycle and its timing, hiding, switching sides, the farewell,
// calls out of turn, the item match and failed builds.

#include <cmath>
#include <vector>

#include "characters/ModelFixture.h"
#include "characters/Pettips.h"
#include "engine/Director.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/ParticleSystemQuadEx.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"

namespace {

using testsupport::LayoutObject;

// The wish and its item have the same file name in two sibling folders; the match test relies on
// this pairing.
constexpr const char* kWish = "game/03_minigames/p012/teacupicon/001.png";
constexpr const char* kItem = "game/03_minigames/p012/teacup/001.png";
constexpr const char* kAngelSkeleton = "game/skeleton/common/air/air.json";
// Indexed by SKE_DIR, as are kRestPlaces below, so both must keep the order left, right, up.
constexpr const char* kAngelNames[] = {"angelleft", "angelright", "angelup"};
/// The bubble's "aniStart" as the think bubble fixture writes it.
constexpr double kOpening = 0.3;
constexpr double kFrame = testsupport::TestApp::kFrameTime;

// The angels' places in the layout. Only one coordinate of each shows up in the expected places:
// the height for left and right, the x for up; the other comes from the visible rectangle.
const engine::Vec2 kRestPlaces[] = {{150, 400}, {1200, 380}, {680, 650}};

/// Writes the pet tip's layout (leaving out the angel or the angel's child "<angel>/<child>" named) and the
/// pictures of the wish and its item.
void writeFixtures(const testsupport::TestApp& app, const std::string& without = "") {
    modeltest::writeBubble(app);
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, "particles/icon.plist");
    modeltest::writePicture(app, kWish, modeltest::kRed);
    modeltest::writePicture(app, kItem, modeltest::kGreen);
    LayoutObject root = testsupport::panel("root");
    root.size(testsupport::TestApp::kDesignWidth, testsupport::TestApp::kDesignHeight);
    for (int side = 0; side < 3; ++side) {
        const std::string name = kAngelNames[side];
        // Leaving out an angel drops its bubble and picture too, while "<angel>/air" or
        // "<angel>/icon" drops just that child.
        if (without == name) continue;
        LayoutObject angel = LayoutObject("TRSpineObjectData", name)
                                 .file("JsonFile", kAngelSkeleton)
                                 .position(kRestPlaces[side].x, kRestPlaces[side].y);
        if (without != name + "/air")
            angel.child(LayoutObject("TRSpineObjectData", "air").file("JsonFile", kAngelSkeleton).position(0, 100));
        if (without != name + "/icon") angel.child(testsupport::sprite("icon").position(0, 130));
        root.child(angel);
    }
    // Each call replaces the layout written before, so a test can swap the complete one for one
    // with a gap.
    app.writeAsset("game/json/pettips.json", testsupport::layoutFile(root));
}

GXSkeletonAnimation* angelOf(Pettips* tips, int side) {
    // The angels are not children of the tip itself but belong to the layout it holds; without a
    // layout the result is null.
    for (engine::Node* child : tips->getChildren())
        if (auto* layout = dynamic_cast<GXLayerJson*>(child)) return layout->getSubSkeleton(kAngelNames[side]);
    return nullptr;
}

GXSprite* iconOf(GXSkeletonAnimation* angel) { return angel->getChildByName<GXSprite*>("icon"); }
GXSkeletonAnimation* bubbleOf(GXSkeletonAnimation* angel) { return angel->getChildByName<GXSkeletonAnimation*>("air"); }

/// The places of the side's angel at the edge of the visible rectangle and 400 beyond it.
struct Places {
    engine::Vec2 shown;
    engine::Vec2 hidden;
};

Places placesOf(int side) {
    // Worked out anew on each call, because the visible rectangle depends on the running app's
    // frame and resolution policy. With its left edge at x = 0 the left angel is shown at (0, 400)
    // and hidden at (-400, 400).
    const engine::Director* director = engine::Director::getInstance();
    const engine::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    const engine::Vec2 rest = kRestPlaces[side];
    switch (side) {
        case SKE_DIR_LEFT: return {{visible.getMinX(), rest.y}, {visible.getMinX() - 400, rest.y}};
        case SKE_DIR_RIGHT: return {{visible.getMaxX(), rest.y}, {visible.getMaxX() + 400, rest.y}};
        default: return {{rest.x, visible.getMaxY()}, {rest.x, visible.getMaxY() + 400}};
    }
}

/// Whether the point lies strictly between the two on the line between them.
bool between(const engine::Vec2& point, const engine::Vec2& a, const engine::Vec2& b) {
    // The share of the way from a to b: from (-400, 400) to (0, 400), the point (-100, 400) gives
    // 300 * 400 / 160000 = 0.75. Both ends are excluded, so an angel resting at either place does
    // not count as sliding.
    const float t = (point - a).dot(b - a) / (b - a).dot(b - a);
    return t > 0.0f && t < 1.0f;
}

TEST(PettipsPlacesTest, EachAngelWaits400OutsideTheVisibleRectangleOnItsSideAndPeeksInToItsEdge) {
    // Without borders the visible rectangle is narrower (1024 wide) or lower (1600 wide) than the design.
    for (const float frameWidth : {1024.0f, 1600.0f}) {
        SCOPED_TRACE(frameWidth);
        // Frame width and policy are fixed when the app is made, so each width gets an app, scene
        // and pet tip of its own.
        testsupport::TestApp::Options options;
        options.frameWidth = frameWidth;
        options.policy = engine::ResolutionPolicy::NO_BORDER;
        testsupport::TestApp app(options);
        engine::Scene* scene = engine::Scene::create();
        app.runScene(scene);
        writeFixtures(app);
        Pettips* tips = Pettips::create(kWish);
        ASSERT_NE(tips, nullptr);
        scene->addChild(tips);
        app.stepFrames(1);

        // The tip picks its first side itself, so the test asks for it instead of assuming one.
        const int first = tips->getSide();
        for (int side = 0; side < 3; ++side) EXPECT_EQ(angelOf(tips, side)->isVisible(), side == first) << side;
        EXPECT_EQ(angelOf(tips, first)->getPosition(), placesOf(first).hidden);
        EXPECT_FALSE(iconOf(angelOf(tips, first))->isVisible());
        EXPECT_EQ(iconOf(angelOf(tips, first))->getSpriteFileName(), kWish);
        // "aniEnd" is the closed state of the bubble, in which a new tip waits.
        EXPECT_EQ(bubbleOf(angelOf(tips, first))->getAnimationName(0), "aniEnd");

        for (int side = 0; side < 3; ++side) {
            SCOPED_TRACE(side);
            tips->show(static_cast<SKE_DIR>(side));
            GXSkeletonAnimation* angel = angelOf(tips, side);
            EXPECT_TRUE(angel->isVisible());
            EXPECT_EQ(angel->getPosition(), placesOf(side).hidden);
            // The slide takes 0.2 s; the extra frame makes sure its last step has been applied
            // before the exact comparison.
            app.step(0.2 + kFrame);
            EXPECT_EQ(angel->getPosition(), placesOf(side).shown);
            EXPECT_EQ(angel->getSavedPosition(), placesOf(side).shown);
        }
    }
}

class PettipsTest : public modeltest::ModelScene {
protected:
    void SetUp() override {
        ModelScene::SetUp();
        // The layout and pictures have to be in place before create, which gives null when an
        // angel or one of its parts is missing.
        writeFixtures(app);
        tips = Pettips::create(kWish);
        ASSERT_NE(tips, nullptr);
        scene->addChild(tips);
    }
    /// Starts the cycle from the side and takes its angel.
    void showFrom(SKE_DIR side) {
        tips->show(side);
        angel = angelOf(tips, side);
        places = placesOf(side);
    }
    GXSprite* icon() const { return iconOf(angel); }
    /// Steps to the whole frame nearest to the seconds since `frames` was last 0.
    void at(double seconds) {
        // Times are absolute and turned into a whole frame number, and only the difference is
        // stepped, so rounding does not add up over a long test. Were a frame 1/60 s, at(0.1)
        // would step 6 frames and at(0.25) then 15 - 6 = 9. Times must not go backwards, and
        // frames stepped directly through app are not counted.
        const int frame = static_cast<int>(std::lround(seconds / kFrame));
        app.stepFrames(frame - frames);
        frames = frame;
    }
    /// The sparkles playing beside the angel's picture.
    int sparkles() const {
        int count = 0;
        for (engine::Node* child : angel->getChildren()) {
            const auto* particle = dynamic_cast<ParticleSystemQuadEx*>(child);
            // Sharing the picture's position is what marks a particle as a sparkle; a child of
            // another type leaves the pointer null and counts as 0.
            count += particle && particle->getPosition() == icon()->getPosition() ? 1 : 0;
        }
        return count;
    }
    std::string bubbleAnimation() const { return bubbleOf(angel)->getAnimationName(0); }

    Pettips* tips = nullptr;
    GXSkeletonAnimation* angel = nullptr;
    Places places;
    int frames = 0;
};

TEST_F(PettipsTest, OnePassSlidesInOpensShowsTheWishForFourSecondsLeavesAndWaitsTen) {
    // With the 0.3 s opening one pass runs: in place at 0.2 s, wish shown at 0.5, leaving at 4.5,
    // away at 4.7, and the next pass from 14.7. The times below lie about 0.05 s to either side of
    // these moments, or in the middle of a slide.
    showFrom(SKE_DIR_LEFT);
    at(0.1);
    EXPECT_TRUE(between(angel->getPosition(), places.hidden, places.shown));
    at(0.25);
    EXPECT_EQ(angel->getPosition(), places.shown);
    EXPECT_EQ(bubbleAnimation(), "aniStart");
    EXPECT_FALSE(icon()->isVisible());
    at(0.2 + kOpening + 0.05);
    EXPECT_TRUE(icon()->isVisible());
    EXPECT_EQ(bubbleAnimation(), "aniIdle");
    at(0.2 + kOpening + 3.95);
    EXPECT_TRUE(icon()->isVisible()) << "4 s of the wish";
    EXPECT_EQ(angel->getPosition(), places.shown);
    at(0.2 + kOpening + 4.25);
    EXPECT_EQ(angel->getPosition(), places.hidden);
    EXPECT_FALSE(icon()->isVisible());
    EXPECT_EQ(bubbleAnimation(), "aniEnd");

    // 0.2 + opening + 4 + 0.2 + 10 s: the next pass slides in.
    at(14.4 + kOpening - 0.05);
    EXPECT_EQ(angel->getPosition(), places.hidden);
    at(14.4 + kOpening + 0.1);
    EXPECT_TRUE(between(angel->getPosition(), places.hidden, places.shown));
    at(14.4 + kOpening + 0.25);
    EXPECT_EQ(angel->getPosition(), places.shown);
    EXPECT_EQ(bubbleAnimation(), "aniStart");
}

TEST_F(PettipsTest, HideSlidesOutAndPausesAndShowRestartsFromTheSlideIn) {
    showFrom(SKE_DIR_RIGHT);
    // Two seconds in, the wish is showing (0.5 to 4.5 s), so hiding interrupts a pass halfway.
    at(2.0);
    tips->hide();
    at(2.25);
    EXPECT_EQ(angel->getPosition(), places.hidden);
    EXPECT_TRUE(icon()->isVisible()) << "bubble and picture as they were";
    // Far beyond 14.7 s, when an unpaused cycle would have slid in again; no running actions means
    // that nothing is left waiting either.
    at(30.0);
    EXPECT_EQ(angel->getPosition(), places.hidden);
    EXPECT_EQ(angel->getNumberOfRunningActions(), 0);

    // Without a side the tip keeps the one it had, so angel and places stay valid. The pass starts
    // over at 30.0 s: in place at 30.2 and the wish at 30.5.
    tips->show();
    at(30.1);
    EXPECT_TRUE(between(angel->getPosition(), places.hidden, places.shown));
    at(30.25);
    EXPECT_EQ(angel->getPosition(), places.shown);
    EXPECT_EQ(bubbleAnimation(), "aniStart");
    at(30.2 + kOpening + 0.05);
    EXPECT_TRUE(icon()->isVisible());
}

TEST_F(PettipsTest, ShowFromAnotherSideBringsThatAngelWithItsOwnBubbleAndTheOldOneStaysAway) {
    showFrom(SKE_DIR_LEFT);
    at(1.0);
    GXSkeletonAnimation* left = angel;
    // showFrom is about to overwrite both members, so the left angel and its places are kept for
    // the later checks.
    const Places leftPlaces = places;
    ASSERT_TRUE(iconOf(left)->isVisible());

    showFrom(SKE_DIR_UP);
    EXPECT_EQ(tips->getSide(), SKE_DIR_UP);
    EXPECT_TRUE(angel->isVisible());
    EXPECT_EQ(angel->getPosition(), places.hidden);
    // No frame has been stepped since the switch: the old angel jumps to its hidden place at once
    // instead of sliding out.
    EXPECT_EQ(left->getPosition(), leftPlaces.hidden);
    EXPECT_FALSE(iconOf(left)->isVisible());
    EXPECT_EQ(iconOf(angel)->getSpriteFileName(), kWish);
    at(1.25);
    EXPECT_EQ(angel->getPosition(), places.shown);
    EXPECT_EQ(bubbleAnimation(), "aniStart");
    EXPECT_EQ(bubbleOf(left)->getAnimationName(0), "aniEnd");
    at(1.2 + kOpening + 0.05);
    EXPECT_TRUE(icon()->isVisible());
    EXPECT_FALSE(iconOf(left)->isVisible());
    // The left angel's own next pass would have begun at 14.7 s and be in place by 15.25; the
    // upper one's begins at 15.7 and is in place by 16.0. Neither moment may bring the left one
    // back.
    for (const double time : {5.0, 15.25, 16.0, 30.0}) {
        at(time);
        EXPECT_EQ(left->getPosition(), leftPlaces.hidden) << time;
    }
}

TEST_F(PettipsTest, TheFarewellSparklesOnceOpeningTheBubbleOnlyWhenClosedAndEndsThePetTip) {
    const struct {
        const char* name;
        double completeAt;
        bool open;
    } cases[] = {{"open", 1.0, true}, {"closed", 6.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one scene, so the earlier tip is removed and frames set back to 0,
        // which lets at() count from the new tip's start.
        scene->removeAllChildren();
        tips = Pettips::create(kWish);
        ASSERT_NE(tips, nullptr);
        scene->addChild(tips);
        frames = 0;
        showFrom(SKE_DIR_LEFT);
        at(c.completeAt);
        ASSERT_EQ(icon()->isVisible(), c.open);
        tips->complete();
        // The open bubble sparkles after 0.2 s, at 1.2 s, even though the angel is already in
        // place. The closed one must slide in and open first: 6.0 + 0.2 + 0.3 = 6.5 s.
        const double sparkleAt = c.completeAt + 0.2 + (c.open ? 0.0 : kOpening);
        at(c.completeAt + 0.25);
        EXPECT_EQ(angel->getPosition(), places.shown);
        EXPECT_EQ(icon()->isVisible(), c.open);
        EXPECT_EQ(bubbleAnimation(), c.open ? "aniIdle" : "aniStart");
        EXPECT_EQ(sparkles(), c.open ? 1 : 0);
        at(sparkleAt + 0.05);
        EXPECT_TRUE(icon()->isVisible());
        EXPECT_EQ(sparkles(), 1);
        // The picture stays for 2 s of sparkling, then the bubble closes and the angel takes 0.2 s
        // to leave.
        at(sparkleAt + 1.95);
        EXPECT_TRUE(icon()->isVisible());
        at(sparkleAt + 2.05);
        EXPECT_FALSE(icon()->isVisible());
        EXPECT_EQ(bubbleAnimation(), "aniEnd");
        at(sparkleAt + 2.25);
        EXPECT_EQ(angel->getPosition(), places.hidden);
        EXPECT_FALSE(bubbleOf(angel)->isVisible());
        EXPECT_EQ(angel->getNumberOfRunningActions(), 0);

        // Every kind of call is tried on the finished tip. The 20 s that follow are longer than a
        // whole cycle, so a restarted one would be noticed.
        tips->show();
        tips->show(SKE_DIR_UP);
        tips->hide();
        tips->complete();
        at(sparkleAt + 20);
        EXPECT_EQ(angel->getPosition(), places.hidden) << "nothing once completed";
        // Fails only if the upper angel is both visible and the current side, that is, if the show
        // call above had switched sides.
        EXPECT_FALSE(angelOf(tips, SKE_DIR_UP)->isVisible() && tips->getSide() == SKE_DIR_UP);
        EXPECT_EQ(angel->getNumberOfRunningActions(), 0);
    }
}

TEST_F(PettipsTest, HideOrCompleteBeforeTheFirstShowAndASideOutOfRangeChangeNothing) {
    // The side must survive all four calls, and its angel is the one that would move if any of
    // them started something.
    const int side = tips->getSide();
    angel = angelOf(tips, side);
    const engine::Vec2 hidden = placesOf(side).hidden;
    tips->hide();
    tips->complete();
    // Valid sides are 0 to 2, so 3 and -1 are the first values beyond either end.
    tips->show(static_cast<SKE_DIR>(3));
    tips->show(static_cast<SKE_DIR>(-1));
    EXPECT_EQ(tips->getSide(), side);
    EXPECT_EQ(angel->getNumberOfRunningActions(), 0);
    // Five times the 0.2 s slide, so a cycle started by mistake would have brought the angel in by
    // now.
    app.step(1.0);
    EXPECT_EQ(angel->getPosition(), hidden);
    EXPECT_TRUE(app.logContains("Pettips: no side 3"));

    tips->show();
    // The second stepped above did not go through at(), so this counts from show: 1.55 s, with the
    // angel in place and the wish open. Had the early complete() been remembered, show would have
    // done nothing.
    at(1.25 + kOpening);
    EXPECT_EQ(angel->getPosition(), placesOf(side).shown) << "not completed by the early call";
}

TEST_F(PettipsTest, TheRightItemShowsTheWishOrItsItemPicture) {
    const struct {
        const char* file;
        bool right;
    } cases[] = {
        {kItem, true},
        {kWish, true},
        {"game/03_minigames/p012/teacupicon/002.png", false},
        {"game/03_minigames/p012/teacup/002.png", false},
    };
    for (const auto& c : cases) {
        modeltest::writePicture(app, c.file, modeltest::kBlue);
        GXSprite* item = GXSprite::create(c.file, true);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(tips->isRightItem(item), c.right) << c.file;
    }
    EXPECT_FALSE(tips->isRightItem(nullptr));
    EXPECT_FALSE(tips->isRightItem(GXSprite::create())) << "an item without a picture";
}

TEST_F(PettipsTest, AMissingLayoutOrAngelNodeGivesNoPetTip) {
    // One gap of each kind, on a different side each time: a whole angel, a bubble and a picture.
    for (const char* leftOut : {"angelup", "angelright/air", "angelleft/icon"}) {
        SCOPED_TRACE(leftOut);
        writeFixtures(app, leftOut);
        EXPECT_EQ(Pettips::create(kWish), nullptr);
    }
    // Only the angel's "air" child was left out, yet the message names the whole angel: one
    // without all its parts counts as missing.
    EXPECT_TRUE(app.logContains("Pettips: \"game/json/pettips.json\" has no angel \"angelright\""));
    // A layout that exists but cannot be parsed is reported just like a missing one.
    app.writeAsset("game/json/pettips.json", "{");
    EXPECT_EQ(Pettips::create(kWish), nullptr);
    EXPECT_TRUE(app.logContains("Pettips: layout \"game/json/pettips.json\" missing"));
}

}  // namespace
