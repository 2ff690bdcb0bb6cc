/*
 * Checks that an image view draws its picture through a nine-slice sprite in its protected node
 * instead of a texture of its own. A test builds a view over one of the two pictures written in
 * SetUp, gives it a size, and reads the content size and scale of the slices, because these two
 * together tell a fit by scale from a fit by slices. The later tests carry that size through a
 * change of picture, an unload, a reload and a clone. Only the first test draws a frame and reads
 * pixels; the others look at state alone and leave the scene empty.
 */
#include <string>

#include "base/Log.h"
#include "engine/nodes/Scale9Sprite.h"
#include "framework/GXSpriteFixture.h"
#include "framework/GXSpriteImageView.h"

using engine::Scale9Sprite;
using engine::Size;
using engine::Vec2;
using gxspritetest::GXSpriteTest;
using gxspritetest::near;
using gxspritetest::Rgba;

namespace {

/// Image views over a 20 x 10 red picture "pics/a.png" and a 40 x 40 green one "pics/b.png".
class GXSpriteImageViewTest : public GXSpriteTest {
protected:
    // The base set-up also writes the 8 x 8 placeholder, which the unload checks need. The two
    // pictures differ in size, ratio and colour, so a view that still shows the old one is
    // noticed.
    void SetUp() override {
        GXSpriteTest::SetUp();
        writePicture("pics/a.png", 20, 10, 255, 0, 0);
        writePicture("pics/b.png", 40, 40, 0, 255, 0);
    }
};

// The factors are compared one by one because a view stretches its picture without keeping the
// ratio.
void expectScale(const Scale9Sprite* sprite, float x, float y) {
    EXPECT_FLOAT_EQ(sprite->getScaleX(), x);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), y);
}

}  // namespace

TEST_F(GXSpriteImageViewTest, TheNineSliceSpriteInTheProtectedNodeDrawsThePictureAtTheViewsSize) {
    GXSpriteImageView* view = GXSpriteImageView::create("pics/a.png", true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isSpriteLoaded());
    EXPECT_EQ(view->getSpriteFileName(), "pics/a.png");
    EXPECT_EQ(view->getContentSize(), Size(20, 10)) << "the picture's size";
    EXPECT_EQ(view->getTexture(), nullptr) << "the view's own texture stays empty";
    Scale9Sprite* slices = view->getScale9Sprite();
    EXPECT_EQ(slices->getParent(), view->getProtectedNode());
    EXPECT_EQ(slices->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(view->getChildrenCount(), 0);
    EXPECT_EQ(GXBase::nodeGXInstanceType(view), GXBase::kInstanceSprite);

    // With a zero anchor the view covers x 100 to 200 and y 100 to 150. At its own 20 x 10 the
    // picture would end at (120, 110), so red at (195, 145) can only come from stretching, and
    // (205, 145) lies just outside.
    view->setAnchorPoint(Vec2::ZERO);
    view->setPosition(100, 100);
    view->setContentSize(Size(100, 50));
    scene->addChild(view);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(195, 145)), Rgba{255, 0, 0, 255})) << "stretched to the view's size";
    EXPECT_TRUE(near(app.pixelAt(Vec2(205, 145)), Rgba{0, 0, 0, 255}));

    view->setGrayEnabled(true, true);
    EXPECT_EQ(slices->getState(), Scale9Sprite::State::GRAY);
    EXPECT_TRUE(view->isGrayEnabled());
    view->setGrayEnabled(false, true);
    EXPECT_EQ(slices->getState(), Scale9Sprite::State::NORMAL);
    view->setBlendFunc(engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(slices->getBlendFunc().dst, engine::BlendFunc::ADDITIVE.dst);
}

TEST_F(GXSpriteImageViewTest, SizeSetOnTheViewFitsThePictureByScaleOrBySlices) {
    GXSpriteImageView* view = GXSpriteImageView::create("pics/a.png", true);
    // The insets leave a border of 2 on each side (2 + 16 + 2 = 20 and 2 + 6 + 2 = 10). They are
    // set while cutting is off and must still be there once it is switched on.
    view->setCapInsets(engine::Rect(2, 2, 16, 6));
    view->setContentSize(Size(100, 50));
    Scale9Sprite* slices = view->getScale9Sprite();
    EXPECT_EQ(slices->getContentSize(), Size(20, 10)) << "cutting off: the picture's own size, scaled";
    expectScale(slices, 5, 5);

    view->setScale9Enabled(true);
    EXPECT_EQ(slices->getContentSize(), Size(100, 50)) << "cutting on: sliced to the view's size";
    expectScale(slices, 1, 1);
    EXPECT_EQ(slices->getCapInsets(), engine::Rect(2, 2, 16, 6));
    // Switching cutting off fits the picture again without a new setContentSize: 100 / 20 = 5 and
    // 50 / 10 = 5.
    view->setScale9Enabled(false);
    expectScale(slices, 5, 5);
}

TEST_F(GXSpriteImageViewTest, AKeptSizeStaysWhenThePictureChangesAndAfterAnUnload) {
    // The view is always sized to 100 x 50 before the 40 x 40 picture replaces the first one. Kept
    // with cutting off, that gives the scales 100 / 40 = 2.5 and 50 / 40 = 1.25; with cutting on,
    // the slices take the size and the scale stays 1.
    const struct {
        const char* name;
        bool keep;
        bool cutting;
        Size viewSize;
        Size slicesSize;
        Vec2 slicesScale;
    } cases[] = {
        {"not kept: the new picture's size", false, false, Size(40, 40), Size(40, 40), Vec2(1, 1)},
        {"kept, cutting off: scaled to it", true, false, Size(100, 50), Size(40, 40), Vec2(2.5f, 1.25f)},
        {"kept, cutting on: sliced to it", true, true, Size(100, 50), Size(100, 50), Vec2(1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXSpriteImageView* view = GXSpriteImageView::create("pics/a.png", true);
        view->setScale9Enabled(c.cutting);
        view->setContentSize(Size(100, 50));
        view->keepContentSize(c.keep);

        view->loadSpriteTexture("pics/b.png", false, true);
        EXPECT_EQ(view->getSpriteFileName(), "pics/b.png");
        EXPECT_EQ(view->getContentSize(), c.viewSize);
        EXPECT_EQ(view->getScale9Sprite()->getContentSize(), c.slicesSize);
        expectScale(view->getScale9Sprite(), c.slicesScale.x, c.slicesScale.y);

        // An unload shows the placeholder at its own size even when the size is kept, so the kept
        // size has to be remembered apart from the current one for the reload to bring it back.
        view->unloadSpriteTexture();
        EXPECT_FALSE(view->isSpriteLoaded());
        EXPECT_EQ(view->getContentSize(), Size(kPlaceholderSide, kPlaceholderSide)) << "the placeholder's size";
        // Neither background work nor a frame runs before the checks below, so a swap put off to a
        // later frame would fail them.
        view->loadSpriteTexture(true);
        EXPECT_TRUE(view->isSpriteLoaded()) << "loaded at once, whatever the flag";
        EXPECT_EQ(view->getContentSize(), c.viewSize) << "back after the reload";
        expectScale(view->getScale9Sprite(), c.slicesScale.x, c.slicesScale.y);
    }
}

TEST_F(GXSpriteImageViewTest, AMissingPictureLeavesAnEmptyLoadedViewWhoseSlicesKeepTheirScale) {
    // The log is muted just for the failing load, and is switched on again before the first
    // assertion, which could leave the test.
    engine::setLogToStderr(false);
    GXSpriteImageView* view = GXSpriteImageView::create("pics/missing.png", true);
    engine::setLogToStderr(true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isSpriteLoaded());
    EXPECT_EQ(view->getContentSize(), Size(0, 0));
    Scale9Sprite* slices = view->getScale9Sprite();
    // A fit by scale would divide 100 x 50 by a picture size of 0 x 0. The 3 is a mark: finding it
    // unchanged shows that the fit was left out.
    slices->setScale(3);
    view->setContentSize(Size(100, 50));
    EXPECT_EQ(view->getContentSize(), Size(100, 50));
    expectScale(slices, 3, 3);
}

TEST_F(GXSpriteImageViewTest, ClonesKeepTheSizeCuttingAndLoadedState) {
    GXSpriteImageView* source = GXSpriteImageView::create("pics/a.png", true);
    source->setContentSize(Size(100, 50));
    source->setCapInsets(engine::Rect(2, 2, 16, 6));
    source->setScale9Enabled(true);
    source->keepContentSize(true);
    source->setOpacity(90);
    source->addChild(GXSprite::create(), 1, 5);

    // The cast checks the class as well: a clone made as a plain sprite would give null here.
    auto* clone = dynamic_cast<GXSpriteImageView*>(source->clone(true, true));
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isSpriteLoaded());
    EXPECT_EQ(clone->getSpriteFileName(), "pics/a.png");
    EXPECT_EQ(clone->getContentSize(), Size(100, 50));
    EXPECT_TRUE(clone->isScale9Enabled());
    EXPECT_EQ(clone->getCapInsets(), engine::Rect(2, 2, 16, 6));
    EXPECT_EQ(clone->getScale9Sprite()->getContentSize(), Size(100, 50));
    EXPECT_EQ(clone->getOpacity(), 90);
    EXPECT_NE(clone->getChildByTag(5), nullptr);
    // The keep flag is tested by its effect. Without it the clone would shrink to the 40 x 40 of
    // the new picture.
    clone->loadSpriteTexture("pics/b.png", false, true);
    EXPECT_EQ(clone->getContentSize(), Size(100, 50)) << "keeps its size like the source";

    // Unloaded: the clone is unloaded too and shows the picture once loaded.
    source->unloadSpriteTexture();
    auto* lazy = dynamic_cast<GXSpriteImageView*>(source->clone(false, false));
    ASSERT_NE(lazy, nullptr);
    EXPECT_FALSE(lazy->isSpriteLoaded());
    EXPECT_EQ(lazy->getSpriteFileName(), "pics/a.png");
    // The size and the keep flag must have reached the clone although it was unloaded. The
    // original size of 20 x 10 then proves that the slices hold the picture and not the 8 x 8
    // placeholder.
    lazy->loadSpriteTexture(false);
    EXPECT_TRUE(lazy->isSpriteLoaded());
    EXPECT_EQ(lazy->getContentSize(), Size(100, 50));
    EXPECT_EQ(lazy->getScale9Sprite()->getOriginalSize(), Size(20, 10));

    // Never sized in code: the clone takes its picture's size rather than the recorded zero.
    auto* unsized = dynamic_cast<GXSpriteImageView*>(GXSpriteImageView::create("pics/b.png", true)->clone(false, false));
    ASSERT_NE(unsized, nullptr);
    EXPECT_EQ(unsized->getContentSize(), Size(40, 40));
}
