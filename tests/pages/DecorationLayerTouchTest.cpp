// Touching stickers: fixed ones stay, a drop outside throws away, a drop inside swings and goes on top,
// every touch end on a movable sticker saves, a cancel still releases, one sticker is held at a time.

#include <filesystem>

#include "framework/GXBase.h"
#include "pages/DecorationLayerFixture.h"
#include "ui/HVActionHelper.h"

namespace {

using decotest::kStar;
using engine::Vec2;

// The file a layer writes when no name has been set, as in these tests.
constexpr const char* kFile = "common_category.plist";
/// Inside the area, apart from each other.
const Vec2 kLeft(400, 350);
const Vec2 kRight(600, 350);
// The area ends at x 700, so this point is 200 past its right edge.
const Vec2 kOutside(900, 350);

class DecorationLayerTouchTest : public decotest::DecorationLayerTest {
protected:
    DecorationLayerTouchTest() {
        layer = addLayer();
        // From here on a change to the layer writes kFile, including the placing done by add.
        // Tests that ask whether a touch saved must therefore remove the file after placing.
        layer->setAutoSaveToFile(true);
    }
    engine::Node* add(const Vec2& world, bool movable = true) {
        engine::Node* sticker = layer->addDecoration(kStar, world, movable, nullptr);
        app.step(1.0);  // past the placing swing
        return sticker;
    }
    static Vec2 worldOf(engine::Node* sticker) { return GXBase::convertToGXBase(sticker)->getPositionWorld(); }
    bool fileExists() const { return std::filesystem::exists(app.writablePath() + kFile); }

    DecorationLayer* layer = nullptr;
};

TEST_F(DecorationLayerTouchTest, AFixedStickerTakesTouchesButNeverMovesOrGoes) {
    engine::Node* fixed = add(kLeft, false);
    ASSERT_NE(fixed, nullptr);
    // Placing the sticker wrote the file. With it gone, a file found later can come only from the
    // touch.
    std::filesystem::remove(app.writablePath() + kFile);

    app.touchBegan(0, kLeft);
    EXPECT_EQ(layer->getTouchingDeco(), nullptr);
    app.touchMoved(0, Vec2(650, 350));
    app.touchMoved(0, kOutside);
    app.touchEnded(0, kOutside);
    // Long enough for a throw to finish, so a sticker wrongly sent flying would be missing from
    // the count below.
    app.step(2.0);
    EXPECT_EQ(worldOf(fixed), kLeft);
    EXPECT_EQ(layer->getDecorationsCount(nullptr), 1);
    EXPECT_FALSE(fileExists());
    // Still saved.
    layer->saveToFile();
    EXPECT_EQ(savedEntries(kFile).size(), 1u);
}

TEST_F(DecorationLayerTouchTest, ADropOutsideThrowsTheStickerAwayAndSaves) {
    engine::Node* sticker = add(kLeft);
    engine::Node* kept = add(kRight);
    app.drag(kLeft, kOutside);
    EXPECT_EQ(layer->getTouchingDeco(), nullptr);
    // The category count drops as soon as the sticker is thrown, whereas the count for null goes
    // on including it until the flight ends.
    EXPECT_EQ(layer->getDecorationsCount("common_category"), 1);
    EXPECT_TRUE(GXBase::convertToGXBase(sticker)->isSelected());
    // The raised global order draws the thrown sticker above those left at 0 while it flies.
    EXPECT_FLOAT_EQ(sticker->getGlobalZOrder(), 100);
    EXPECT_EQ(throwSounds(), 1);
    EXPECT_EQ(savedEntries(kFile), std::vector<std::string>{
                                       "stickers/star.png#{600.0,350.0}#0.000000#1.000000#common_category"});

    // Flying off: still a child until the flight and fade end.
    EXPECT_EQ(sticker->getParent(), layer->getDecoContainer());
    app.step(2.0);
    EXPECT_EQ(layer->getDecorationsCount(nullptr), 1);
    EXPECT_EQ(layer->getDecoContainer()->getChildren().front(), kept);
}

TEST_F(DecorationLayerTouchTest, TheThrowSoundPlaysAtMostOnceIn300Milliseconds) {
    for (int i = 0; i < 3; ++i) add(kLeft);
    layer->deleteDecoration(nullptr, 0, true);
    // Index 0 now means another sticker, because the first one left its category at once. No time
    // passes between the two deletes, so they share one sound.
    layer->deleteDecoration(nullptr, 0, true);
    EXPECT_EQ(throwSounds(), 1);
    // 0.4 seconds is past the 300 millisecond gap, so the next delete may sound again.
    app.step(0.4);
    layer->deleteDecoration(nullptr, 0, true);
    EXPECT_EQ(throwSounds(), 2);
}

TEST_F(DecorationLayerTouchTest, ADropInsideSwingsAroundTheNewTurnAndGoesOnTop) {
    engine::Node* first = add(kLeft);
    add(kRight);
    // Set after add has let the placing swing run out, so nothing overwrites it. The drop has to
    // take these 20 degrees as the new middle of its swing.
    first->setRotation(20);  // as a two-finger turn leaves it
    app.drag(kLeft, Vec2(500, 300));

    EXPECT_EQ(worldOf(first), Vec2(500, 300));
    EXPECT_EQ(layer->getTouchingDeco(), nullptr);
    EXPECT_FLOAT_EQ(first->getGlobalZOrder(), 0);
    EXPECT_FLOAT_EQ(GXBase::convertToGXBase(first)->getSavedRotation(), 20);
    EXPECT_NE(first->getActionByTag(HVActionHelper::kTagClockSwing), nullptr);
    const std::vector<std::string> entries = savedEntries(kFile);
    ASSERT_EQ(entries.size(), 2u);
    // The save follows child order, so the sticker added first now comes last in the file. The
    // entry holds the settled 20 degrees although the swing has already begun.
    EXPECT_EQ(entries.back(), "stickers/star.png#{500.0,300.0}#20.000000#1.000000#common_category");
    app.step(1.0);
    EXPECT_FLOAT_EQ(first->getRotation(), 20);
    EXPECT_EQ(layer->getDecoContainer()->getChildren().back(), first);
}

TEST_F(DecorationLayerTouchTest, ATapOnAMovableStickerSwingsAndRewritesTheFile) {
    engine::Node* sticker = add(kLeft);
    // Removes the file written by the placing, so the entry read below proves that the tap saved.
    std::filesystem::remove(app.writablePath() + kFile);
    app.tap(kLeft);
    EXPECT_NE(sticker->getActionByTag(HVActionHelper::kTagClockSwing), nullptr);
    EXPECT_EQ(savedEntries(kFile).size(), 1u);
}

TEST_F(DecorationLayerTouchTest, ASystemCancelStillReleasesTheHeldSticker) {
    engine::Node* sticker = add(kLeft);
    engine::Node* other = add(kRight);
    app.touchBegan(0, kLeft);
    EXPECT_EQ(layer->getTouchingDeco(), sticker);
    app.touchMoved(0, Vec2(650, 350));
    app.touchMoved(0, kOutside);
    app.touchCancelled(0, kOutside);
    EXPECT_EQ(layer->getTouchingDeco(), nullptr);
    // A cancel outside the area is treated like a drop there: the sticker stays selected, as a
    // thrown one does.
    EXPECT_TRUE(GXBase::convertToGXBase(sticker)->isSelected());

    // The next touch takes another sticker.
    app.drag(kRight, Vec2(450, 450));
    EXPECT_EQ(worldOf(other), Vec2(450, 450));
}

TEST_F(DecorationLayerTouchTest, OneStickerIsHeldAtATimeAndTwoFingersZoomItWithinLimits) {
    engine::Node* held = add(kLeft);
    engine::Node* other = add(kRight);
    app.touchBegan(0, kLeft);
    app.touchBegan(1, kRight);  // refused by the other sticker, the held one's second finger
    EXPECT_EQ(layer->getTouchingDeco(), held);
    app.touchMoved(1, Vec2(610, 350));
    // The fingers began 200 apart and are now 900 apart, far beyond what the upper limit of 1.5
    // allows.
    app.touchMoved(1, Vec2(1300, 350));
    EXPECT_FLOAT_EQ(held->getScale(), 1.5f);
    // Only 2 points between the fingers would shrink the sticker to almost nothing; the lower
    // limit stops it at 0.5.
    app.touchMoved(1, Vec2(402, 350));
    EXPECT_FLOAT_EQ(held->getScale(), 0.5f);
    app.touchEnded(1, Vec2(402, 350));
    app.touchEnded(0, kLeft);
    // The second finger went down on this sticker and travelled far, yet it served only the held
    // one.
    EXPECT_EQ(worldOf(other), kRight);
    EXPECT_EQ(layer->getTouchingDeco(), nullptr);

    // The settled sticker takes a new touch at once.
    app.drag(kLeft, Vec2(420, 380));
    EXPECT_EQ(worldOf(held), Vec2(420, 380));
}

TEST_F(DecorationLayerTouchTest, ADeletedHeldStickerDoesNotBlockLaterTouches) {
    add(kLeft);
    app.touchBegan(0, kLeft);
    // The sticker goes while the finger is still down, so the touch end that follows arrives
    // without it. The layer must have let go by then, or the drag below would find it still
    // holding.
    layer->deleteAllDecorations();
    app.touchEnded(0, kLeft);
    EXPECT_EQ(layer->getTouchingDeco(), nullptr);
    engine::Node* next = add(kRight);
    app.drag(kRight, Vec2(450, 450));
    EXPECT_EQ(worldOf(next), Vec2(450, 450));
}

}  // namespace
