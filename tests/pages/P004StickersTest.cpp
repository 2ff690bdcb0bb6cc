// The album's stickers: the sticker button and picker, picks placed at random or where dropped, the voice
// remark on every fourth pick, the album's limit, the restore of full pages and the photo's hiding of the
// picker and the pinch hint.

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "pages/DecorationLayer.h"
#include "pages/P004Fixture.h"
#include "state/GameSaveData.h"
#include "ui/ScrollLayer.h"

namespace {

using engine::Vec2;
using p004test::P004Test;

constexpr const char* kStickerButton = "game/03_minigames/p004/paster.png";
/// Picker taps are throttled to one in 300 ms.
constexpr double kPastTapThrottle = 0.35;

class P004StickersTest : public P004Test {
protected:
    /// The open album with its picker out.
    void openWithPicker() {
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // statement.
        ASSERT_NE(enterOpen(), nullptr);
        openPicker();
    }
    // Items are numbered from 1, as their pictures are. The step after the tap outlasts the
    // throttle, so that picks can follow each other directly without the next one being swallowed.
    void pick(int item) {
        app.tapNode(pickerIcon(item));
        app.step(kPastTapThrottle);
    }
    int stickersOn(int p) const { return page->getPasterLayer(p)->getDecorationsCount(DecorationLayer::kCommonCategory); }
    // Page numbers in the file names start at 1, while stickersOn() counts pages from 0: the
    // stickers of page 2 are saved under number 3. A file without "decos" counts as no stickers.
    size_t savedStickers(int pageNumber) const {
        const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(
            app.writablePath() + "P004Album_Paster" + std::to_string(pageNumber) + ".plist");
        const auto decos = root.find("decos");
        return decos == root.end() ? 0 : decos->second.asValueVector().size();
    }
    static bool hasParticle(engine::Node* sticker) {
        for (engine::Node* child : sticker->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child)) return true;
        return false;
    }
};

TEST_F(P004StickersTest, BeforeTheBookOpensTheStickerButtonAndPicksDoNothing) {
    ASSERT_NE(enter(), nullptr);
    ScrollLayer* picker = page->getPasterScroll();
    ASSERT_NE(picker, nullptr);
    const Vec2 closed = picker->getPanel()->getPosition();
    // The handler is called directly, so its own refusal is tested whether or not a tap would
    // reach the button.
    page->onPasterButtonClick(hudButton(kStickerButton), nullptr);
    app.step(1.0);
    EXPECT_EQ(picker->getPanel()->getPosition(), closed);

    // A pick with no page on display is dropped before anything is counted or sounded.
    page->photoFrameOperate(pickerIcon(1));
    EXPECT_EQ(page->getPasterCount(), 0);
    EXPECT_EQ(plays("Common:060"), 0);
    for (int p = 0; p < P004::kPageCount; ++p) EXPECT_EQ(stickersOn(p), 0);
}

TEST_F(P004StickersTest, ATapOnAnItemPlacesItsStickerAtRandomOnThePageWithAParticleAndOncePerRunThePinchHint) {
    openWithPicker();
    GXSprite* button = hudButton(kStickerButton);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(plays("P004:001"), 1) << "the album's drag hint speaks";

    pick(1);
    ASSERT_EQ(stickersOn(0), 1);
    engine::Node* sticker = page->getPasterLayer(0)->getDecorations(nullptr).front().get();
    EXPECT_EQ(static_cast<GXSprite*>(sticker)->getSpriteFileName(), "game/03_minigames/p004/paster/001.png");
    // The sticker's position is in its parent's space and the area is in the world's, so it is
    // converted first. The spot is random, which leaves only containment to check.
    const Vec2 world = sticker->getParent()->convertToWorldSpace(sticker->getPosition());
    EXPECT_TRUE(p004test::kStickerAreaInWorld.containsPoint(world));
    EXPECT_TRUE(hasParticle(sticker));
    EXPECT_EQ(plays("Common:060"), 1);
    GXSkeletonAnimation* pinch = page->getPinchTip();
    ASSERT_NE(pinch, nullptr);
    EXPECT_EQ(pinch->getParent(), page->getSceneJson());
    EXPECT_EQ(savedStickers(1), 1u);

    turnTo(2);
    pick(2);
    EXPECT_EQ(stickersOn(0), 1);
    EXPECT_EQ(stickersOn(2), 1);
    EXPECT_EQ(savedStickers(3), 1u);
    EXPECT_EQ(page->getPinchTip(), pinch);

    // A sticker dropped on the next visit shows no hint again.
    ASSERT_NE(enterOpen(), nullptr);
    openPicker();
    pick(1);
    // One sticker is restored from the first visit's save and one is new.
    EXPECT_EQ(stickersOn(0), 2);
    EXPECT_EQ(page->getPinchTip(), nullptr);

    // Closing the picker brings the sticker button back.
    app.tapNode(page->getPasterScroll()->getCloseButton());
    app.step(1.5);
    EXPECT_TRUE(hudButton(kStickerButton)->isVisible());
}

TEST_F(P004StickersTest, ADraggedItemIsPlacedOnlyWhereItIsDroppedInsideTheArea) {
    struct Case {
        const char* what;
        Vec2 drop;
        bool placed;
    };
    // The area's box is in its page's space, kBookOffset from the world's: points halfway between the two
    // boxes' edges tell them apart.
    const engine::Rect& area = p004test::kStickerAreaInWorld;
    // Suppose the offset is 100 across and the area's right edge is at 900 in the world. The first
    // drop, at 850, is inside, but a box left unconverted would end at 800 and refuse it. On the
    // left the error turns round: the unconverted box would accept a drop that lies outside the
    // area.
    const Vec2 halfOffset = p004test::kBookOffset * 0.5f;
    const Case cases[] = {
        {"inside, near the area's right edge", Vec2(area.getMaxX(), area.getMidY()) - halfOffset, true},
        {"left of the area", Vec2(area.getMinX(), area.getMidY()) - halfOffset, false},
    };
    openWithPicker();
    int picks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = stickersOn(0);
        dragStickerTo(c.drop);
        app.step(0.5);
        ++picks;
        EXPECT_EQ(plays("Common:060"), picks) << "every pick sounds";
        // A pick counts when the item is dropped, even if the drop is refused and no sticker
        // appears.
        EXPECT_EQ(page->getPasterCount(), picks);
        ASSERT_EQ(stickersOn(0), before + (c.placed ? 1 : 0));
        if (c.placed) {
            engine::Node* sticker = page->getPasterLayer(0)->getDecorations(nullptr).back().get();
            const Vec2 world = sticker->getParent()->convertToWorldSpace(sticker->getPosition());
            EXPECT_NEAR(world.x, c.drop.x, 1.0f);
            EXPECT_NEAR(world.y, c.drop.y, 1.0f);
        }
        EXPECT_EQ(pickerIcon(1)->getUserData(), nullptr) << "the list scrolls again";
    }
}

TEST_F(P004StickersTest, EveryFourthPickOfAVisitPlaysTheRemark) {
    openWithPicker();
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        pick(1 + n % 2);
        // Integer division gives 0 for picks 1 to 3, 1 for picks 4 to 7 and 2 for pick 8.
        EXPECT_EQ(plays("P004:003"), n / 4);
    }
    pick(1);
    // The ninth pick leaves the count at 1, so it starts again after a remark instead of running
    // on to 9.
    EXPECT_EQ(page->getPasterCount(), 1);
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(page->getPasterCount(), 0);
}

TEST_F(P004StickersTest, FullPagesComeBackWholeAndAFullAlbumTakesNoPickUntilAStickerHasFlownOff) {
    // The limit is on the album, not the page: 150 and 50 stickers make 200, and a pick on the
    // first page is refused because of the total.
    writeStickers(1, 150);
    writeStickers(2, 50);
    openWithPicker();
    EXPECT_EQ(stickersOn(0), 150);
    EXPECT_EQ(stickersOn(1), 50);

    pick(1);
    EXPECT_EQ(stickersOn(0), 150);
    // A refused pick leaves no trace: no sound, and no step towards the next remark.
    EXPECT_EQ(plays("Common:060"), 0);
    EXPECT_EQ(page->getPasterCount(), 0);

    // The sticker is taken from the other page, which shows that room anywhere in the album is
    // enough. It counts until its flight has ended; then 150 + 49 = 199 leaves space for one more.
    page->getPasterLayer(1)->deleteDecoration(nullptr, 0, true);
    pick(1);
    EXPECT_EQ(stickersOn(0), 150) << "the sticker is still flying off";
    app.step(1.5);
    pick(1);
    EXPECT_EQ(stickersOn(0), 151);
}

TEST_F(P004StickersTest, APhotoHidesThePickerAndThePinchHintUntilItsViewCloses) {
    openWithPicker();
    pick(1);
    GXSkeletonAnimation* pinch = page->getPinchTip();
    ASSERT_NE(pinch, nullptr);
    page->onSnapshotBefore();
    EXPECT_FALSE(page->getPasterScroll()->isVisible());
    EXPECT_FALSE(pinch->isVisible());
    page->onSnapshotAfter();
    // Taking the photo is not the end of it: the picker stays hidden through this call, and only
    // the closing of the view brings it back.
    EXPECT_FALSE(page->getPasterScroll()->isVisible());
    page->onSnapshotClosed();
    EXPECT_TRUE(page->getPasterScroll()->isVisible());
    EXPECT_TRUE(pinch->isVisible());
}

}  // namespace
