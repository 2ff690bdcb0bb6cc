/*
 * Writes small 1.x layout files, builds layers from them and checks the resulting nodes and
 * key-frame animations. The fixture's helpers write a widget tree with its animations to an asset
 * file and load it through the general factory, so choosing the 1.x reader is tested along the
 * way. Nodes are then looked up by widget name. For animations the layout joins the scene, a play
 * starts, and the app is stepped by a number of frames, 60 to the second, before positions are
 * compared.
 */
#include <string>
#include <vector>

#include "engine/nodes/labels/Label.h"
#include "engine/textures/SpriteFrameCache.h"
#include "framework/GXButton.h"
#include "framework/GXHScrollLayer.h"
#include "framework/GXLayerJson1x.h"
#include "framework/GXLayoutFixture.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXVScrollLayer.h"
#include "support/LayoutWriter1x.h"
#include "support/SkeletonFixture.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using gxspritetest::near;
using gxspritetest::Rgba;
using testsupport::Frame1x;
using testsupport::Widget1x;

namespace {

Widget1x panel(const std::string& name) { return Widget1x("Panel", name); }
Widget1x image(const std::string& name, const std::string& picture) {
    return Widget1x("ImageView", name).path("fileNameData", picture);
}
/// A root panel of 800 x 600 anchored at its corner, so children stand where their (x, y) says.
Widget1x root() { return panel("root").size(800, 600).anchor(0, 0); }

// Adds the 1.x build helpers to the shared layout fixture. Tests that need no running actions call
// build1x and leave the layout outside the scene; the others attach it themselves or use
// buildAnimated.
class GXLayout1xTest : public gxlayouttest::GXLayoutTest {
protected:
    /// Writes the 1.x layout and builds it; null when the build fails or it is not read as 1.x.
    GXLayerJson1x* build1x(const Widget1x& widgets, const std::vector<std::string>& animations = {},
                           const std::vector<std::string>& textures = {},
                           const std::vector<std::string>& texturesPng = {},
                           const std::string& file = "layouts/old.json") const {
        // Calls without a file name write over the same asset, so the loops that build one layout
        // per case count on the factory reading the file again each time.
        app.writeAsset(file, testsupport::layoutFile1x(widgets, animations, textures, texturesPng));
        // The cast turns a null result into null and a layer of another class into null too, so a
        // caller's single null check covers both failures.
        return dynamic_cast<GXLayerJson1x*>(GXLayerJson::create(file));
    }

    /// A layout whose sprite "dot" (in the root at (0, 0)) plays the animations.
    GXLayerJson1x* buildAnimated(const std::vector<std::string>& animations) {
        // With root and sprite both anchored at (0, 0), a key frame's position is the sprite's
        // position without any offset to add.
        GXLayerJson1x* layout = build1x(root().child(image("dot", "pics/red.png").anchor(0, 0)), animations);
        // A failed build is handed back as null, for the test's own assertion to report, and is
        // not added to the scene.
        if (layout) scene->addChild(layout);
        return layout;
    }
};

}  // namespace

TEST_F(GXLayout1xTest, WidgetsArePlacedFromTheirParentsAnchorPointAndTakeTheirOptions) {
    // The root keeps the default anchor (0.5, 0.5) here, unlike the root() helper, so that the
    // offsets from a parent's anchor point show up in the expected positions.
    GXLayerJson1x* layout = build1x(
        panel("root").size(800, 600).position(3, 4)
            .child(panel("box").size(200, 100).position(-100, -200)
                       .child(image("dot", "pics/red.png").position(10, 0).number("ZOrder", 2)
                                  .number("scaleX", 2).number("rotation", 30).number("tag", 7).flag("flipX", true)
                                  .number("colorR", 10).number("opacity", 128)))
            .child(image("hidden", "pics/red.png").flag("visible", false).flag("ignoreSize", false).size(5, 6))
            .child(Widget1x("CheckBox", "unknown").child(image("insideUnknown", "pics/red.png"))));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getPosition(), Vec2(3, 4)) << "the root's position as it stands";
    EXPECT_EQ(layout->getContentSize(), Size(800, 600));
    EXPECT_EQ(layout->getSubNodeIndexByKey("root"), -1) << "the layer itself is not entered";
    EXPECT_EQ(layout->getSubKeyByIndex(0), "box");
    EXPECT_EQ(layout->getSubKeyByIndex(1), "dot") << "a node before its children";

    Node* box = layout->getSubNode("box");
    // The root is 800 x 600, so its anchor point is (400, 300); adding the box's (-100, -200)
    // gives (300, 100).
    EXPECT_EQ(box->getPosition(), Vec2(300, 100)) << "the root's anchor point (0.5, 0.5) is at (400, 300)";
    GXSprite* dot = layout->getSubSprite("dot");
    ASSERT_NE(dot, nullptr);
    // The box is 200 x 100 with its anchor point at (100, 50), and the sprite's (10, 0) is added
    // to that.
    EXPECT_EQ(dot->getPosition(), Vec2(110, 50)) << "(10, 0) from the box's anchor point";
    EXPECT_EQ(dot->getSavedPosition(), Vec2(110, 50));
    EXPECT_EQ(dot->getName(), "dot");
    EXPECT_EQ(dot->getLocalZOrder(), 2);
    // Only scaleX is in the file; scaleY falls back to 1. In the same way the colour below has
    // just colorR given, and green and blue stay at 255.
    EXPECT_FLOAT_EQ(dot->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(dot->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(dot->getRotation(), 30.0f);
    EXPECT_EQ(dot->getTag(), 7);
    EXPECT_TRUE(dot->isFlippedX());
    EXPECT_EQ(dot->getColor(), engine::Color3B(10, 255, 255));
    EXPECT_EQ(dot->getOpacity(), 128);
    EXPECT_EQ(dot->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(dot->getContentSize(), Size(20, 10)) << "the picture's size while the size is ignored";

    GXSprite* hidden = layout->getSubSprite("hidden");
    EXPECT_FALSE(hidden->isVisible());
    // With ignoreSize false the written size wins over the picture's 20 x 10.
    EXPECT_EQ(hidden->getContentSize(), Size(5, 6));
    EXPECT_EQ(layout->getSubNode("unknown"), nullptr);
    EXPECT_EQ(layout->getSubNode("insideUnknown"), nullptr) << "an unknown class takes its subtree with it";
}

TEST_F(GXLayout1xTest, ChildrenOfOneZOrderDrawInFileOrder) {
    // Two overlapping pairs: the first shares a z order and is decided by file order, the second
    // has ZOrder 1 and 2. Blue is the later or higher one in both, so blue must be on top at each
    // point.
    GXLayerJson1x* layout = build1x(root()
                                        .child(image("under", "pics/red.png").position(100, 100))
                                        .child(image("over", "pics/blue.png").position(100, 100))
                                        .child(image("below", "pics/green.png").position(300, 100).number("ZOrder", 1))
                                        .child(image("above", "pics/blue.png").position(300, 100).number("ZOrder", 2)));
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 100)), Rgba{0, 0, 255, 255}));
}

TEST_F(GXLayout1xTest, SheetsRegisterOnlyWhenTheirListsPairUp) {
    // The sheet's one frame is 12 x 8 while the pictures on disk used here are 20 x 10, so the
    // size of the built sprite tells where its picture came from.
    app.writeAsset("layouts/sheet.png", testsupport::encodePng(testsupport::Pixels::filled(32, 16, 0, 255, 0, 255)));
    app.writeAsset("layouts/sheet.plist", testsupport::spriteFrameSheet({{"leaf", "{{0,0},{12,8}}"}}, "sheet.png"));
    struct Case {
        const char* what;
        std::vector<std::string> textures;
        std::vector<std::string> texturesPng;
        const char* picture;
        bool framesRegistered;
        Size size;
    };
    // The lists must be of equal length. In the second case sheet.plist does have its texture, yet
    // nothing is registered because two lists stand against one texture.
    const Case cases[] = {
        {"one sheet with its texture", {"sheet.plist"}, {"sheet.png"}, "leaf", true, Size(12, 8)},
        {"two sheets, one texture", {"sheet.plist", "other.plist"}, {"sheet.png"}, "pics/red.png", false, Size(20, 10)},
        {"no lists", {}, {}, "pics/red.png", false, Size(20, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cache is shared by the whole process. Without this, "leaf" from the first case would
        // still be found in the later ones, which expect it to be missing.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        GXLayerJson1x* layout = build1x(root().child(image("pic", c.picture)), {}, c.textures, c.texturesPng);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("leaf") != nullptr,
                  c.framesRegistered);
        EXPECT_EQ(layout->getSubSprite("pic")->getContentSize(), c.size);
    }
}

TEST_F(GXLayout1xTest, ButtonsWithAPressedPictureHaveNoPressEffect) {
    // In 1.x the presence of a pressed picture is enough to switch the effects off, even when it
    // is the same file as the normal one. The 2.x reader differs: there the picture has to be
    // another one.
    GXLayerJson1x* layout = build1x(
        root()
            .child(Widget1x("Button", "own").path("normalData", "pics/red.png").path("pressedData", "pics/green.png"))
            .child(Widget1x("Button", "same").path("normalData", "pics/red.png").path("pressedData", "pics/red.png")
                       .text("text", "Go").text("fontName", "fonts/none.ttf").number("textColorG", 0))
            .child(Widget1x("Button", "plain").path("normalData", "pics/red.png").text("text", "No font")));
    ASSERT_NE(layout, nullptr);
    // A freshly created button supplies the default effect settings, so the test holds whatever
    // those defaults are.
    const GXButton* reference = GXButton::create();
    for (const char* name : {"own", "same"}) {
        SCOPED_TRACE(name);
        const GXButton* button = layout->getSubButton(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->getClickEffect());
        EXPECT_FALSE(button->getEffectColorEnabled());
        EXPECT_EQ(button->getSpriteFileName(), "pics/red.png");
    }
    const GXButton* plain = layout->getSubButton("plain");
    EXPECT_EQ(plain->getClickEffect(), reference->getClickEffect());
    EXPECT_EQ(plain->getEffectColorEnabled(), reference->getEffectColorEnabled());
    EXPECT_EQ(plain->getTitleControl(), nullptr) << "a title needs its font";
    engine::Label* title = layout->getSubButton("same")->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Go");
    // Only textColorG is given, as 0; the other channels stay at 255.
    EXPECT_EQ(title->getTextColor(), engine::Color4B(255, 0, 255, 255));
}

TEST_F(GXLayout1xTest, LabelsTakeTextColourWholeDimensionsAndAlignments) {
    GXLayerJson1x* layout = build1x(root()
                                        .child(Widget1x("Label", "title").text("text", "hi").number("colorR", 200)
                                                   .number("areaWidth", 120.7).number("areaHeight", 40.2)
                                                   .number("hAlignment", 2).number("vAlignment", 0)
                                                   .number("fontSize", 24))
                                        .child(Widget1x("Label", "narrow").number("areaWidth", 50).number("hAlignment", 9))
                                        .child(Widget1x("LabelBMFont", "score").text("text", "12").number("colorB", 0)));
    ASSERT_NE(layout, nullptr);
    engine::Label* title = layout->getSubLabel("title");
    ASSERT_NE(title, nullptr);
    // A Label's colour goes to the text colour and leaves the node white, while a LabelBMFont
    // takes it as the node's colour, as the last expectation here shows.
    EXPECT_EQ(title->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(200, 255, 255, 255));
    // Fractions are cut off, not rounded: 120.7 becomes 120 and 40.2 becomes 40.
    EXPECT_EQ(title->getDimensions(), Size(120, 40));
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(title->getVerticalAlignment(), engine::TextVAlignment::TOP);
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 24.0f);
    EXPECT_EQ(title->getString(), "hi");

    engine::Label* narrow = layout->getSubLabel("narrow");
    // The file gives a width of 50 but no height, so the width is dropped as well.
    EXPECT_EQ(narrow->getDimensions(), Size(0, 0)) << "dimensions need both sides";
    EXPECT_EQ(narrow->getHorizontalAlignment(), engine::TextHAlignment::RIGHT) << "held to the engine's values";
    // No fontSize is given for this label; 20 is what the reader falls back to.
    EXPECT_FLOAT_EQ(narrow->getSystemFontSize(), 20.0f);

    engine::Label* score = layout->getSubLabel("score");
    EXPECT_EQ(score->getString(), "12");
    EXPECT_EQ(score->getColor(), engine::Color3B(255, 255, 0));
}

TEST_F(GXLayout1xTest, SkeletonsNeedBothFilesInSettingsThatParse) {
    skeletontest::writeFixtureFiles(app);
    // The fragment has neither brace, so that "hero" can add more members and close it, while
    // "broken" opens it and leaves it unclosed.
    const std::string files = std::string("\"JsonFile\": \"") + skeletontest::kFixtureSkeletonFile +
                              "\", \"AtlasFile\": \"" + skeletontest::kFixtureAtlasFile + "\"";
    GXLayerJson1x* layout = build1x(
        root()
            .child(Widget1x("TRSpineView", "hero").text("customProperty", "{" + files + ", \"Animation\": \"idle\", \"AniLoop\": true}")
                       .flag("ignoreSize", false).size(30, 40))
            .child(Widget1x("TRSpineView", "broken").text("customProperty", "{" + files))
            .child(Widget1x("TRSpineView", "noAtlas").text("customProperty",
                                                            std::string("{\"JsonFile\": \"") +
                                                                skeletontest::kFixtureSkeletonFile + "\"}")));
    ASSERT_NE(layout, nullptr);
    GXSkeletonAnimation* hero = layout->getSubSkeleton("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPlayingAnimationName(0), "idle");
    EXPECT_TRUE(hero->isAnimationLoop(0));
    EXPECT_EQ(layout->getSubNode("broken"), nullptr) << "settings that do not parse have no JsonFile";
    // These settings parse but name no atlas. The widget is left out altogether, so looking it up
    // gives null and not an empty skeleton.
    EXPECT_EQ(layout->getSubNode("noAtlas"), nullptr);
}

TEST_F(GXLayout1xTest, ScrollWidgetsTakeDirectionPageModeAndClipping) {
    GXLayerJson1x* layout = build1x(root()
                                        .child(Widget1x("ListView", "list").number("direction", 1).size(200, 300)
                                                   .flag("editorClipAble", true))
                                        .child(Widget1x("ScrollView", "across").size(200, 300))
                                        .child(Widget1x("PageView", "pages").size(200, 300)));
    ASSERT_NE(layout, nullptr);
    GXScrollLayer* list = layout->getSubScrollLayer("list");
    ASSERT_NE(list, nullptr);
    // Direction 1 makes a vertical scroll layer; "across" has no direction and becomes a
    // horizontal one.
    EXPECT_NE(dynamic_cast<GXVScrollLayer*>(list), nullptr);
    EXPECT_TRUE(list->isClipAreaEnabled());
    EXPECT_FALSE(list->isPageMode());
    EXPECT_EQ(list->getContentSize(), Size(200, 300));
    EXPECT_NE(dynamic_cast<GXHScrollLayer*>(layout->getSubScrollLayer("across")), nullptr);
    // Clipping is off unless editorClipAble asks for it.
    EXPECT_FALSE(layout->getSubScrollLayer("across")->isClipAreaEnabled());
    EXPECT_TRUE(layout->getSubScrollLayer("pages")->isPageMode());
}

TEST_F(GXLayout1xTest, WidgetsNestedTooDeepAreLeftOut) {
    Widget1x chain = panel("deepest");
    // Wraps from the inside out, counting down, so "d1" ends up as the outermost widget and
    // "deepest" lies five levels beyond the limit.
    for (int i = GXLayerJson1x::kMaxWidgetDepth + 4; i > 0; --i) chain = panel("d" + std::to_string(i)).child(chain);
    GXLayerJson1x* layout = build1x(root().child(chain));
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(layout->getSubNode("d1"), nullptr);
    EXPECT_EQ(layout->getSubNode("deepest"), nullptr);
    // Widgets d1 to d(kMaxWidgetDepth) are kept, one per level; the root is not counted because
    // the layer itself has no entry.
    EXPECT_EQ(layout->getSubNodeCount(), GXLayerJson1x::kMaxWidgetDepth);
    EXPECT_TRUE(app.logContains("nested too deep"));
}

TEST_F(GXLayout1xTest, KeyFramesStepByFrameNumbersTimesTheUnitTime) {
    // A key frame is listed as frame number, x, y, tween type, rotation, two scales and opacity,
    // with trailing values left to their defaults. The track for "nobody" names no widget and must
    // not disturb the other one.
    GXLayerJson1x* layout = buildAnimated({testsupport::animation1x(
        "walk", false, 0.1,
        {testsupport::nodeAnimation1x("dot", 1, {{0, 0, 0}, {10, 60, 0}, {30, 60, 120, 0, 0, 1, 1, 0}}),
         testsupport::nodeAnimation1x("nobody", 2, {{0, 5, 5}})})});
    ASSERT_NE(layout, nullptr);
    // The last frame number, 30, times the unit time of 0.1 s gives 3 s.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("walk"), 3.0f);
    EXPECT_FALSE(layout->isAnimationLoop("walk"));
    Node* dot = layout->getSubNode("dot");
    // Moves the sprite off the path, so that the first sample at x = 1 proves that key frame 0
    // really set the position.
    dot->setPosition(7, 7);
    // The third argument asks for a loop, but the file's own loop flag is false and decides: the
    // play ends after its 3 s.
    layout->playAnimation("walk", false, true, nullptr, nullptr);
    EXPECT_TRUE(layout->isAnimationPlaying("walk"));
    struct Sample {
        int frames;
        Vec2 position;
        int opacity;
    };
    // Frame 0 takes no time, frame 10 one second, frame 30 two more.
    const Sample samples[] = {{1, {1, 0}, 255}, {29, {30, 0}, 255}, {30, {60, 0}, 255}, {60, {60, 60}, 128}, {60, {60, 120}, 0}};
    // The step counts add up: samples fall after 1, 30, 60, 120 and 180 frames. At 120 the sprite
    // is 1 s into the 2 s stretch from y 0 to 120, so y is 60 and the opacity has fallen by half
    // to 128.
    for (const Sample& s : samples) {
        app.stepFrames(s.frames);
        EXPECT_NEAR(dot->getPositionX(), s.position.x, 1.0f) << "after " << s.frames << " more frames";
        EXPECT_NEAR(dot->getPositionY(), s.position.y, 1.0f) << "after " << s.frames << " more frames";
        EXPECT_NEAR(dot->getOpacity(), s.opacity, 2);
    }
    app.stepFrames(1);
    EXPECT_FALSE(layout->isAnimationPlaying("walk")) << "a one-shot animation ends";
}

TEST_F(GXLayout1xTest, FramePositionsCountFromTheParentsAnchorPoint) {
    GXLayerJson1x* layout = build1x(
        root().child(panel("box").size(200, 100).position(0, 0).child(image("dot", "pics/red.png"))),
        {testsupport::animation1x("hop", false, 0.1, {testsupport::nodeAnimation1x("dot", 1, {{0, 10, 0}})})});
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    layout->playAnimation("hop", true, false, nullptr, nullptr);
    // A single key frame at frame 0 takes no time, so two steps are plenty for it to take effect.
    app.stepFrames(2);
    // The box's anchor point (100, 50) plus the key frame's (10, 0), the same rule as for
    // positions in the widget tree.
    EXPECT_EQ(layout->getSubNode("dot")->getPosition(), Vec2(110, 50));
}

TEST_F(GXLayout1xTest, TweenTypesEaseTheirKeyFrames) {
    struct Case {
        int tweenType;
        float progressAt03;
    };
    // 22 elastic in, 23 back out (not elastic out), 24 back in-out, 25-27 bounce in, out, in-out.
    const Case cases[] = {{0, 0.3f},        {5, 0.51f},       {22, -0.003906f}, {23, 0.907132f},
                          {24, -0.078833f}, {25, 0.069375f}, {26, 0.680625f},  {27, 0.045f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tweenType);
        GXLayerJson1x* layout = buildAnimated({testsupport::animation1x(
            "ease", false, 0.1, {testsupport::nodeAnimation1x("dot", 1, {{0, 0, 0}, {10, 100, 0, c.tweenType}})})});
        ASSERT_NE(layout, nullptr);
        layout->playAnimation("ease", true, false, nullptr, nullptr);
        // The second key frame lies at 10 times 0.1 s, so 18 frames at 60 per second are 0.3 of
        // the way. Type 5 then gives x = 51, since 1 - 0.7 * 0.7 = 0.51.
        app.stepFrames(18);  // 0.3 s: the first key frame takes no time
        // The tolerance of 2 is tight on purpose for type 23: back out gives 90.7, and elastic out
        // with its usual period of 0.3 would give 87.5.
        EXPECT_NEAR(layout->getSubNode("dot")->getPositionX(), 100.0f * c.progressAt03, 2.0f);
        layout->removeFromParent();
    }
}

TEST_F(GXLayout1xTest, PlaysAndStopsGoByTheAnimationsOwnTags) {
    // Both animations drive the same sprite but under different action tags, 1 and 2. That is what
    // lets them run side by side and be stopped one at a time. "move" lasts 10 s, so it cannot end
    // by itself during the test.
    GXLayerJson1x* layout = buildAnimated({
        testsupport::animation1x("spin", true, 0.1, {testsupport::nodeAnimation1x("dot", 1, {{0, 0, 0}, {10, 0, 0, 0, 90}})}),
        testsupport::animation1x("move", false, 0.1, {testsupport::nodeAnimation1x("dot", 2, {{0, 0, 0}, {100, 50, 0}})}),
    });
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->isAnimationLoop("spin"));
    layout->playAnimation("spin", true, false, nullptr, nullptr);
    // 90 frames are 1.5 s, past the 1 s that one round of "spin" takes. It was started with the
    // loop argument false; the file's loop flag keeps it going.
    app.stepFrames(90);
    EXPECT_TRUE(layout->isAnimationPlaying("spin")) << "a looping animation plays past its length";

    layout->playAnimation("move", false, false, nullptr, nullptr);
    app.stepFrames(2);
    EXPECT_TRUE(layout->isAnimationPlaying("spin")) << "stopOthers false leaves another tag running";
    EXPECT_TRUE(layout->isAnimationPlaying("move"));
    layout->stopAnimation("move");
    EXPECT_FALSE(layout->isAnimationPlaying("move"));
    EXPECT_TRUE(layout->isAnimationPlaying("spin")) << "a stop takes only its own tags";

    layout->playAnimation("move", true, false, nullptr, nullptr);
    EXPECT_FALSE(layout->isAnimationPlaying("spin")) << "stopOthers stops every action of the nodes";
    layout->playAllAnimation(false, false, nullptr, nullptr);
    EXPECT_TRUE(layout->isAnimationPlaying("spin"));
    EXPECT_TRUE(layout->isAnimationPlaying("move"));
    layout->stopAllAnimation();
    // Counts the sprite's actions directly, so an action left behind under some other tag would
    // show as well.
    EXPECT_EQ(layout->getSubNode("dot")->getNumberOfRunningActions(), 0);

    // An unknown name and a null name are both accepted by these calls and come back as null,
    // false or 0, without any effect.
    for (const char* name : {"unknown", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(layout->playAnimation(name, true, false, nullptr, nullptr), nullptr);
        layout->stopAnimation(name);
        EXPECT_FALSE(layout->isAnimationPlaying(name));
        EXPECT_FALSE(layout->isAnimationLoop(name));
        EXPECT_FLOAT_EQ(layout->getAnimationDuration(name), 0.0f);
    }
    // A 1.x layout has no timeline, so the plays that work on timeline clones return null.
    // Everything was stopped above, which makes the final check show that none of them started
    // "move" by another way.
    EXPECT_EQ(layout->getActionTimeline(), nullptr);
    EXPECT_EQ(layout->playAnimationOnly("move", true, false, nullptr, nullptr), nullptr);
    EXPECT_EQ(layout->playAnimationFramesOnly("move", true, false, nullptr, nullptr), nullptr);
    EXPECT_EQ(layout->playAnimationRelative(layout->getSubNode("dot"), "move", true, false, nullptr), nullptr);
    EXPECT_FALSE(layout->isAnimationPlaying("move")) << "the timeline-only plays play nothing";
}

TEST_F(GXLayout1xTest, AnimationsPassOverNodesRemovedSince) {
    GXLayerJson1x* layout = build1x(
        root().child(image("gone", "pics/red.png")).child(image("kept", "pics/red.png")),
        {testsupport::animation1x("both", true, 0.1,
                                  {testsupport::nodeAnimation1x("gone", 1, {{0, 0, 0}, {10, 50, 0}}),
                                   testsupport::nodeAnimation1x("kept", 1, {{0, 0, 0}, {10, 50, 0}})})});
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    // The animation data was read at load and still names this node; the play has to look nodes up
    // again and skip the one that has gone.
    layout->removeSubNode("gone", true);
    app.stepFrames(1);
    layout->playAnimation("both", true, false, nullptr, nullptr);
    app.stepFrames(30);
    // Half of the 1 s way from 0 to 50. The remaining node also keeps the animation reported as
    // playing.
    EXPECT_NEAR(layout->getSubNode("kept")->getPositionX(), 25.0f, 1.0f);
    EXPECT_TRUE(layout->isAnimationPlaying("both"));
    layout->stopAnimation("both");
    EXPECT_FALSE(layout->isAnimationPlaying("both"));
}

TEST_F(GXLayout1xTest, AFileWithWidgetTreeIsOneXEvenWithContent) {
    // Holds a 2.x "Content" part and a 1.x "widgetTree" with differently named nodes, so finding
    // "old" shows which part was read.
    app.writeAsset("layouts/both.json",
                   "{\"Content\": {\"Content\": {\"ObjectData\": {\"ctype\": \"PanelObjectData\", \"Name\": \"new\"}}},"
                   " \"widgetTree\": " + root().child(image("old", "pics/red.png")).json() + "}");
    GXLayerJson* layout = GXLayerJson::create("layouts/both.json");
    ASSERT_NE(dynamic_cast<GXLayerJson1x*>(layout), nullptr);
    EXPECT_NE(layout->getSubSprite("old"), nullptr);

    // A missing file gives null from the 1.x class's own factory.
    EXPECT_EQ(GXLayerJson1x::create("layouts/missing.json"), nullptr);
    GXLayerJson1x* direct = GXLayerJson1x::create("layouts/both.json");
    ASSERT_NE(direct, nullptr);
    // Just "old" is counted, as the root has no entry of its own.
    EXPECT_EQ(direct->getSubNodeCount(), 1);
}

TEST_F(GXLayout1xTest, ALaterAnimationOfTheSameNameReplacesTheEarlier) {
    GXLayerJson1x* layout = buildAnimated({
        testsupport::animation1x("twice", true, 0.1, {testsupport::nodeAnimation1x("dot", 1, {{0, 0, 0}, {10, 1, 0}})}),
        testsupport::animation1x("twice", false, 0.5, {testsupport::nodeAnimation1x("dot", 1, {{0, 0, 0}, {4, 1, 0}})}),
    });
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->isAnimationLoop("twice"));
    // The second version lasts 4 * 0.5 = 2 s and does not loop; the first would give 1 s and a
    // loop.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("twice"), 2.0f);
}
