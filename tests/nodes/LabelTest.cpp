/*
 * Checks labels with TrueType, system and bitmap fonts by their reported sizes and by the pixels
 * they draw. The usual path is to create a label, let show() place it in the scene and draw a
 * frame, then grab the area around it and count or bound pixels of a given colour. Glyph shapes
 * depend on the font, so those checks use thresholds and tolerances; the small bitmap font written
 * by the fixture has known metrics and allows exact ones. Tests that load bad fonts on purpose
 * switch the log's stderr output off and then on again.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/labels/BMFont.h"
#include "engine/nodes/labels/Label.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

class LabelTest : public NodeSceneTest {
protected:
    /// Adds the label with its lower-left corner at the point and draws a frame.
    Label* show(Label* label, const Vec2& corner = Vec2(100, 100)) {
        // With the anchor at zero the position is the lower-left corner, so expected points can be
        // worked out from the corner alone.
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(corner);
        scene->addChild(label);
        app.stepFrames(1);
        return label;
    }

    /// The pixels of the label's box and a margin around it.
    PixelGrid around(const Label* label, float margin = 20) const {
        // Labels hang directly from the scene, so the box in the parent's space serves as the area
        // to grab.
        const Rect box = label->getBoundingBox();
        return grab(Rect(box.origin.x - margin, box.origin.y - margin, std::ceil(box.size.width + 2 * margin),
                         std::ceil(box.size.height + 2 * margin)));
    }

    /// A bitmap font of two glyphs on one page: "1" red (advance 12), "0" green (advance 14); line 24, base 20.
    std::string writeDigitsFont() const {
        // The two glyphs lie side by side on the page: red in columns 0 to 9, green in columns 10
        // to 21, both 20 high. The char lines below must match these rectangles.
        testsupport::Pixels page = testsupport::Pixels::filled(32, 32, 0, 0, 0, 0);
        page.fill(0, 0, 10, 20, 255, 0, 0, 255);
        page.fill(10, 0, 12, 20, 0, 255, 0, 255);
        app.writeAsset("fonts/digits.png", testsupport::encodePng(page));
        // Ids 49 and 48 are the character codes of "1" and "0". The kerning applies to "1"
        // followed by "0" and not to the reverse.
        app.writeAsset("fonts/textnum.fnt",
                       "info face=\"digits\" size=20\n"
                       "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\n"
                       "page id=0 file=\"digits.png\"\n"
                       "chars count=2\n"
                       "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0\n"
                       "char id=48 x=10 y=0 width=12 height=20 xoffset=0 yoffset=2 xadvance=14 page=0\n"
                       "kerning first=49 second=48 amount=-2\n");
        return "fonts/textnum.fnt";
    }
};

// The limits leave room for smoothed edges, while white text fails because its green and blue are
// high.
bool reddish(const Rgba& p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
bool bluish(const Rgba& p) { return p[2] > 150 && p[0] < 90 && p[1] < 90; }

/// The brightest value of each colour channel (alpha reads 255).
Rgba brightest(const PixelGrid& pixels, const Rect& world) {
    // The channels are maximised separately, so the result is a real colour only where the text
    // has a single one. Smoothed edges are darker on the black background and cannot raise it.
    Rgba best{0, 0, 0, 255};
    for (float y = world.origin.y; y < world.getMaxY(); ++y)
        for (float x = world.origin.x; x < world.getMaxX(); ++x) {
            const Rgba p = pixels.at(x, y);
            for (size_t c = 0; c < 3; ++c) best[c] = std::max(best[c], p[c]);
        }
    return best;
}

}  // namespace

TEST_F(LabelTest, EveryFontKindDrawsLatinAndChineseText) {
    const std::string ttf = fixtureFont("fonts/PoetsenOne-Regular.ttf");
    // Called for its effect alone; a later case names this path as its system font.
    fixtureFont("fonts/system.ttf");
    const std::string fnt = writeDigitsFont();
    const struct {
        const char* name;
        // A function rather than a finished label, since a label nobody holds is dropped at the
        // end of a frame, and the loop draws frames between cases.
        std::function<Label*()> make;
    } cases[] = {
        {"TrueType, Latin", [&] { return Label::createWithTTF("Hello", ttf, 40); }},
        {"TrueType, Chinese", [&] { return Label::createWithTTF("你好", ttf, 40); }},
        {"system font, Chinese", [] { return Label::createWithSystemFont("中文", "Arial", 40); }},
        {"system font named by an existing file", [] { return Label::createWithSystemFont("中文", "fonts/system.ttf", 40); }},
        {"bitmap font", [&] { return Label::createWithBMFont(fnt, "101"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = show(c.make());
        // The limits suit the smallest case as well: the bitmap "101" is 12 - 2 + 14 + 12 = 36
        // wide and one line of 24 high.
        EXPECT_GT(label->getContentSize().width, 30.0f);
        EXPECT_GT(label->getContentSize().height, 20.0f);
        EXPECT_GT(around(label).count(lit), 100);
        label->removeFromParent();
    }
}

TEST_F(LabelTest, ChineseGlyphsAdvanceByAboutTheirSizeAndTakeAnOutline) {
    Label* label = Label::createWithSystemFont("中文字", "", 40);
    // Three full-width characters at size 40 come to about 120. This is measured before the
    // outline is enabled, because an outline widens the content.
    EXPECT_NEAR(label->getContentSize().width, 120.0f, 8.0f);
    EXPECT_EQ(label->getString(), "中文字");
    label->enableOutline(Color4B(255, 0, 0, 255), 2);
    show(label);
    EXPECT_GT(around(label).count(reddish), 100);
    // White pixels have to remain too, or the outline would have covered the text.
    EXPECT_GT(around(label).count([](const Rgba& p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }), 50);
}

TEST_F(LabelTest, OpacityFadesTheText) {
    Label* label = Label::createWithSystemFont("淡入", "", 40);
    label->setOpacity(0);
    show(label);
    EXPECT_EQ(around(label).count(lit), 0);
    label->runAction(FadeIn::create(0.1f));
    // One step as long as the action takes the fade to its end.
    app.step(0.1);
    EXPECT_GT(around(label).count(lit), 100);
}

TEST_F(LabelTest, PurgingKeepsTheFontsOfLiveLabels) {
    Label* kept = show(Label::createWithSystemFont("中", "", 50));
    Label::createWithSystemFont("文", "", 77);  // dropped at the end of the frame
    // Lets the size 77 label go, so at the purge just the size 50 font is still in use by a label.
    app.stepFrames(1);
    Director::getInstance()->purgeCachedData();
    // Adds a character the label has not drawn before, so its font must still work after the purge
    // and not merely keep its old glyphs.
    kept->setString("中文");
    app.stepFrames(1);
    EXPECT_GT(around(kept).count(lit), 200);
    EXPECT_GT(Label::createWithSystemFont("文", "", 77)->getContentSize().width, 60.0f) << "a purged font opens again";
}

TEST_F(LabelTest, TextColourIsSeparateFromTheNodeColourWhichTintsIt) {
    // The drawn colour is the product of the two, channel by channel. Yellow (255, 255, 0) and
    // magenta (255, 0, 255) share just red, which gives (255, 0, 0).
    const struct {
        const char* name;
        Color4B text;
        Color3B node;
        Rgba expected;
    } cases[] = {
        {"red text, white node", Color4B(255, 0, 0, 255), Color3B::WHITE, Rgba{255, 0, 0, 255}},
        {"white text, green node", Color4B::WHITE, Color3B(0, 255, 0), Rgba{0, 255, 0, 255}},
        {"yellow text, magenta node", Color4B(255, 255, 0, 255), Color3B(255, 0, 255), Rgba{255, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithSystemFont("HI", "", 60);
        label->setTextColor(c.text);
        label->setColor(c.node);
        show(label);
        EXPECT_EQ(label->getTextColor(), c.text);
        const Rect box = label->getBoundingBox();
        // Some pixel inside the strokes has full strength, so the brightest values give the text's
        // colour without knowing where the strokes lie.
        EXPECT_TRUE(near(brightest(around(label, 0), box), c.expected, 3));
        label->removeFromParent();
    }
    Label* text = Label::create();
    text->setTextColor(Color4B(1, 2, 3, 255));
    EXPECT_EQ(text->getColor(), Color3B::WHITE) << "the node colour stays white";
}

TEST_F(LabelTest, OutlineWidthsGrowTheStrokeAndTheContent) {
    const std::string ttf = fixtureFont("fonts/PoetsenOne-Regular.ttf");
    const float plainWidth = Label::createWithTTF("I", ttf, 60)->getContentSize().width;
    const struct {
        // The outline adds its width on both sides, so 2 grows the content by 4 and 8 by 16. A
        // negative width counts as 0.
        int width;
        int grows;
    } cases[] = {{-1, 0}, {2, 4}, {8, 16}};
    // Rows must stay in rising order of width, because each outlined row has to show more red than
    // the one before. The first row sets this to 0.
    int previousRed = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Label* label = Label::createWithTTF("I", ttf, 60);
        label->enableOutline(Color4B(255, 0, 0, 255), c.width);
        show(label);
        EXPECT_EQ(label->getOutlineSize(), std::max(0, c.width));
        EXPECT_FLOAT_EQ(label->getContentSize().width, plainWidth + c.grows);
        const PixelGrid pixels = around(label);
        const int red = pixels.count(reddish);
        if (c.width < 0) EXPECT_EQ(red, 0);
        else EXPECT_GT(red, previousRed);
        previousRed = red;
        // The middle of the box falls on the stem of the "I", where an outline drawn on top would
        // show red.
        const Rect box = label->getBoundingBox();
        EXPECT_TRUE(near(pixels.at(box.getMidX(), box.getMidY()), Rgba{255, 255, 255, 255}, 3))
            << "the text lies on top of its outline";
        label->removeFromParent();
    }
}

TEST_F(LabelTest, ShadowIsAnOffsetCopyInItsColour) {
    Label* label = Label::createWithSystemFont("I", "", 60);
    show(label);
    EXPECT_EQ(around(label).count(bluish), 0);
    // The y axis points up, so (12, -12) moves the copy right and down.
    label->enableShadow(Color4B(0, 0, 255, 255), Size(12, -12), 0);
    app.stepFrames(1);
    EXPECT_TRUE(label->isShadowEnabled());
    const PixelGrid pixels = around(label);
    // Requiring high red keeps the blue shadow out of the text's bounds.
    const Rect white = pixels.bounds([](const Rgba& p) { return p[0] > 200 && p[1] > 200; });
    const Rect blue = pixels.bounds(bluish);
    ASSERT_GT(blue.size.width, 0.0f);
    // The right and lower edges are compared because the text can hide the upper-left part of its
    // shadow, but not these.
    EXPECT_NEAR(blue.getMaxX() - white.getMaxX(), 12.0f, 1.5f);
    EXPECT_NEAR(white.getMinY() - blue.getMinY(), 12.0f, 1.5f);
    label->disableEffect();
    app.stepFrames(1);
    EXPECT_EQ(around(label).count(bluish), 0);
}

// A 300 x 120 box at (100, 100); the glyph is about 30 points high.
TEST_F(LabelTest, AlignmentsPlaceTheTextInsideTheDimensions) {
    // The box spans x 100 to 400 and y 100 to 220. A glyph about 20 wide at the left edge centres
    // near 110 and at the right near 390; in height the three rows centre near 200, 160 and 120.
    const struct {
        TextHAlignment h;
        TextVAlignment v;
        float x, y;  // the expected centre of the drawn text
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 110, 200},     {TextHAlignment::CENTER, TextVAlignment::TOP, 250, 200},
        {TextHAlignment::RIGHT, TextVAlignment::TOP, 390, 200},    {TextHAlignment::LEFT, TextVAlignment::CENTER, 110, 160},
        {TextHAlignment::LEFT, TextVAlignment::BOTTOM, 110, 120},  {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 390, 120},
    };
    for (const auto& c : cases) {
        // Tens hold the horizontal setting and units the vertical one, so a failure names its row.
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        Label* label = Label::createWithSystemFont("H", "", 30, Size(300, 120), c.h, c.v);
        show(label);
        EXPECT_EQ(label->getContentSize(), Size(300, 120));
        // Bounds of the lit pixels are needed, as the content size is the fixed box whatever the
        // alignment.
        const Rect text = around(label, 0).bounds(lit);
        EXPECT_NEAR(text.getMidX(), c.x, 12.0f);
        // Rows are 40 apart, so a tolerance of 14 cannot mistake one for its neighbour.
        EXPECT_NEAR(text.getMidY(), c.y, 14.0f);
        label->removeFromParent();
    }
}

TEST_F(LabelTest, ContentSizeFollowsTheTextAndItsLines) {
    Label* label = Label::createWithSystemFont("a", "", 30);
    // The size of one letter is the unit for the checks below, which keeps them independent of the
    // font's metrics.
    const Size one = label->getContentSize();
    label->setString("aaaa");
    EXPECT_NEAR(label->getContentSize().width, one.width * 4, 1.0f);
    EXPECT_EQ(label->getContentSize().height, one.height);
    label->setString("aa\naa");
    EXPECT_NEAR(label->getContentSize().width, one.width * 2, 1.0f);
    EXPECT_NEAR(label->getContentSize().height, one.height * 2, 0.01f);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0.0f);

    // A width wraps between words and between Chinese characters, never inside a word that fits.
    Label* wrapped = Label::createWithSystemFont("aaa aaa", "", 30, Size(one.width * 5, 0));
    // A width of five letters holds one word of three but not both, so the text takes two lines.
    // The height of 0 lets the label grow with them.
    EXPECT_NEAR(wrapped->getContentSize().height, one.height * 2, 0.01f);
    wrapped->setString("中文中文");
    // Two characters of size 30 fit into 70 and a third does not, so four make two lines. The
    // width then reports the given 70 and not the roughly 60 the text takes.
    wrapped->setDimensions(70, 0);
    EXPECT_NEAR(wrapped->getContentSize().height, one.height * 2, 0.01f);
    EXPECT_EQ(wrapped->getContentSize().width, 70.0f);
}

TEST_F(LabelTest, BitmapFontPlacesItsGlyphsWithOffsetsAndKerning) {
    Label* label = Label::createWithBMFont(writeDigitsFont(), "10");
    show(label);
    EXPECT_EQ(label->getContentSize(), Size(24, 24)) << "12 - 2 kerning + 14, one line of 24";
    // The line's top is at 124. The "1" starts at 100 + 1 and covers x 101 to 111, y 102 to 122.
    EXPECT_TRUE(near(app.pixelAt(Vec2(105, 110)), texturetest::kRed));
    // The "0" starts at 100 + 12 - 2 = 110 and is 12 wide, so it reaches 122.
    EXPECT_TRUE(near(app.pixelAt(Vec2(116, 110)), texturetest::kGreen));
    EXPECT_TRUE(near(app.pixelAt(Vec2(105, 123)), Rgba{0, 0, 0, 255})) << "yoffset 2 below the line's top";
    // The page's own red is multiplied by black, so the glyph vanishes into the background.
    label->setColor(Color3B(0, 0, 0));
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(105, 110)), Rgba{0, 0, 0, 255})) << "the node colour tints the pages";
}

TEST_F(LabelTest, FontSettingsSwitchTheFontAsCallersExpect) {
    const std::string ttf = fixtureFont("fonts/SquareAntiquaBold.ttf");
    Label* label = Label::createWithSystemFont("x", "", 40);
    EXPECT_TRUE(label->setTTFConfig(TTFConfig(ttf, 20)));
    EXPECT_EQ(label->getTTFConfig().fontFilePath, ttf);
    EXPECT_EQ(label->getTTFConfig().fontSize, 20.0f);
    EXPECT_FALSE(label->getTTFConfig().distanceFieldEnabled);
    // The height at size 20 is the reference for all the switches that follow.
    const float ttfHeight = label->getContentSize().height;

    label->setSystemFontName("");
    EXPECT_EQ(label->getContentSize().height, ttfHeight) << "the same system font name keeps the TrueType font";
    // Going from 20 to 60 roughly triples the height, so the factor 1.5 shows the change without
    // relying on exact metrics.
    label->setSystemFontSize(60);
    EXPECT_GT(label->getContentSize().height, ttfHeight * 1.5f) << "a new size switches to the system font";

    // The size of this config is carried over to the system font, replacing the 60 set above.
    label->setTTFConfig(TTFConfig("", 20));
    EXPECT_EQ(label->getSystemFontSize(), 20.0f) << "an empty font file means the system font";
    EXPECT_NEAR(label->getContentSize().height, ttfHeight, 0.01f);

    // The failed load below is expected, so its message is kept off the console.
    setLogToStderr(false);
    EXPECT_FALSE(label->setBMFontFilePath("fonts/none.fnt"));
    EXPECT_NEAR(label->getContentSize().height, ttfHeight, 0.01f) << "a missing bitmap font changes nothing";
    setLogToStderr(true);
}

TEST_F(LabelTest, MissingOrBrokenFontsLeaveALabelWithoutFont) {
    setLogToStderr(false);
    // Starts from an empty log, so a match can come from this test alone.
    clearCapturedLog();
    Label* label = Label::createWithTTF("Hello", "fonts/missing.ttf", 30);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(app.logContains("fonts/missing.ttf"));
    // Creation still returns a label, which has no size and can be added to the scene and drawn.
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    show(label);
    EXPECT_FALSE(label->setTTFConfig(TTFConfig("fonts/missing.ttf", 30)));

    app.writeAsset("fonts/broken.fnt", "char id=49 x=0 y=0\npage id=0 file=\"nothing.png\"\n");
    // The explicit length is needed because the text holds a NUL character, where a plain literal
    // would end.
    app.writeAsset("fonts/garbage.fnt", std::string("common lineHeight=\"\nchar id=-5 x=1e40 \0 width=", 45));
    for (const char* file : {"fonts/broken.fnt", "fonts/garbage.fnt", "fonts/none.fnt"}) {
        SCOPED_TRACE(file);
        Label* bm = Label::createWithBMFont(file, "10");
        ASSERT_NE(bm, nullptr);
        // An empty path shows that the failed font was not taken over.
        EXPECT_EQ(bm->getBMFontFilePath(), "");
    }
    // A number that is not finite spoils its line like any malformed one.
    app.writeAsset("fonts/page.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 255, 255, 255)));
    for (const char* regression : {"bmfont-char-id-nan.fnt", "bmfont-char-page-nan.fnt", "bmfont-page-id-nan.fnt"}) {
        SCOPED_TRACE(regression);
        // Cleared for each file, so the "not finite" message must come from the current one.
        clearCapturedLog();
        std::ifstream in(std::string(VELLAMOOR_FUZZ_REGRESSIONS_DIR) + regression);
        app.writeAsset(std::string("fonts/") + regression, std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_EQ(BMFont::get(std::string("fonts/") + regression), nullptr);
        // Tells a refusal over the number from a font that failed for some other reason.
        EXPECT_TRUE(app.logContains("not finite"));
    }
    // One good character among spoiled lines: 65 ("A") has an infinite advance and is left out, 66
    // ("B") is kept, and the kerning pair with nan counts as 0. The font as a whole still loads.
    app.writeAsset("fonts/mixed.fnt", "common lineHeight=10 base=8\npage id=0 file=\"page.png\"\n"
                                      "char id=65 width=5 height=5 xadvance=inf\nchar id=66 width=5 height=5 xadvance=6\n"
                                      "kerning first=66 second=66 amount=nan\n");
    BMFont* mixed = BMFont::get("fonts/mixed.fnt");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->getChar(U'A'), nullptr);
    ASSERT_NE(mixed->getChar(U'B'), nullptr);
    EXPECT_EQ(mixed->getChar(U'B')->xAdvance, 6.0f);
    EXPECT_EQ(mixed->kerning(U'B', U'B'), 0.0f);
    // Invalid UTF-8 still lays out what it can.
    Label* text = Label::createWithSystemFont(std::string("a\xff\xc3", 3), "", 30);
    // The "a" is valid and gives the width. Byte 0xff never occurs in UTF-8, and 0xc3 opens a
    // two-byte sequence that the text cuts short.
    EXPECT_GT(text->getContentSize().width, 0.0f);
    setLogToStderr(true);
}
