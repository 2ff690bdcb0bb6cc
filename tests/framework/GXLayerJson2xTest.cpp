/*
 * Builds layers from 2.x layout files and checks how their values, nodes and timelines are read,
 * then plays the timelines. Layout objects are put together in code, written as JSON assets and
 * loaded through the factory; nodes are found again by name or index. A play works on a clone of
 * the built timeline, run as an action on the layout or on another target, so the animation tests
 * step frames and look both at node positions and at which actions remain. The static parse
 * functions are tested separately on a JSON text.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXButton.h"
#include "framework/GXLayoutFixture.h"
#include "framework/GXScrollLayer.h"
#include "timeline/PairFrames.h"
#include "timeline/Timeline.h"
#include "skeleton/Json.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using gxlayouttest::GXLayoutTest;
using gxlayouttest::LayoutObject;
using gxspritetest::near;
using gxspritetest::Rgba;
using testsupport::panel;
using testsupport::sprite;

namespace {

/// The parsed tree of a JSON text, freed at the end of the scope.
class ParsedJson {
public:
    explicit ParsedJson(const std::string& text) : root_(engine::Json_create(text.c_str())) {}
    // The wrapper owns the tree. Copying is deleted below because a second owner would dispose the
    // same tree again.
    ~ParsedJson() { engine::Json_dispose(root_); }
    ParsedJson(const ParsedJson&) = delete;
    ParsedJson& operator=(const ParsedJson&) = delete;
    // Lends the tree's root; it and the items found through it are valid only while this object
    // lives.
    engine::Json* get() const { return root_; }

private:
    engine::Json* root_;
};

}  // namespace

TEST_F(GXLayoutTest, ValuesAreTrimmedDefaultedAndReadWithoutLetterCase) {
    struct Case {
        LayoutObject object;
        std::function<void(Node*)> check;
    };
    // One child per case, in order. The loops below rely on this: child i of the built layout is
    // checked with the function of case i.
    const std::vector<Case> cases = {
        {sprite("trimmed").position(100.129, -0.004),
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100.12f, 0.0f)); }},
        {sprite("huge").position(1e30, -1e38).number("Rotation", 1e300),
         [](Node* n) {
             EXPECT_NEAR(n->getPositionX(), 1e30f, 1e24f) << "trimmed in floating point, no integer overflow";
             EXPECT_LT(n->getPositionY(), -1e37f);
         }},
        {sprite("mixedCase").raw("position", R"({"x": 5, "Y": 6})").raw("ALPHA", "100").raw("tag", "7"),
         [](Node* n) {
             // Key names match in any letter case, in nested objects too: "position" and "x" are
             // read as Position and X.
             EXPECT_EQ(n->getPosition(), Vec2(5, 6));
             EXPECT_EQ(n->getOpacity(), 100);
             EXPECT_EQ(n->getTag(), 7);
         }},
        {sprite("visibleNumber").raw("VisibleForFrame", "1"), [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {sprite("visibleTrue").flag("VisibleForFrame", true), [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {sprite("defaults"),
         [](Node* n) {
             // What a node gets for values the file leaves out. The anchor is (0, 0) here, not the
             // centre, and the tag is -1.
             EXPECT_EQ(n->getScaleX(), 1.0f);
             EXPECT_EQ(n->getScaleY(), 1.0f);
             EXPECT_EQ(n->getAnchorPoint(), Vec2::ZERO);
             EXPECT_EQ(n->getTag(), -1);
             EXPECT_TRUE(n->isVisible());
             EXPECT_EQ(n->getOpacity(), 255);
             EXPECT_EQ(n->getColor(), engine::Color3B::WHITE);
         }},
        {sprite("emptyObjects").raw("Scale", "{}").raw("AnchorPoint", "{}").raw("CColor", "{}"),
         [](Node* n) {
             // An object that is there but has no members falls back member by member, so the
             // scale is 1 and the colour white, not 0 and black.
             EXPECT_EQ(n->getScaleX(), 1.0f);
             EXPECT_EQ(n->getScaleY(), 1.0f);
             EXPECT_EQ(n->getAnchorPoint(), Vec2::ZERO);
             EXPECT_EQ(n->getColor(), engine::Color3B::WHITE);
         }},
        {sprite("scaled").scaleXY("Scale", 2.5, -1.259).anchor(0.5, 1),
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 2.5f);
             // Trimming cuts towards zero after two decimals: -1.259 becomes -1.25, where rounding
             // would give -1.26.
             EXPECT_FLOAT_EQ(n->getScaleY(), -1.25f);
             EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 1.0f));
         }},
        {sprite("skewsClose").number("RotationSkewX", 30).number("RotationSkewY", 30.2),
         [](Node* n) {
             // Skews that differ by 0.2 count as one plain rotation and both take the X value; the
             // next case shows that a gap of 0.3 keeps them apart.
             EXPECT_FLOAT_EQ(n->getRotationSkewX(), 30.0f);
             EXPECT_FLOAT_EQ(n->getRotationSkewY(), 30.0f);
         }},
        {sprite("skewsApart").number("RotationSkewX", 30).number("RotationSkewY", 30.3),
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getRotationSkewX(), 30.0f);
             EXPECT_FLOAT_EQ(n->getRotationSkewY(), 30.3f);
         }},
        {sprite("outOfRange").number("Alpha", 300).raw("CColor", R"({"R": 999, "G": -4, "B": 10.9})"),
         [](Node* n) {
             // Bytes are held to 0..255 and lose their fraction: 300 and 999 become 255, -4
             // becomes 0 and 10.9 becomes 10.
             EXPECT_EQ(n->getOpacity(), 255);
             EXPECT_EQ(n->getColor(), engine::Color3B(255, 0, 10));
         }},
        {sprite("userData").text("UserData", "shelf").number("ActionTag", 12),
         [](Node* n) {
             // A node of a framework class keeps the action tag and user string in its GXBase
             // part, and the plain node's editor tag stays 0. The label in the next case has no
             // such part, so there the node itself holds the tag.
             EXPECT_EQ(GXBase::convertToGXBase(n)->getUserString(), "shelf");
             EXPECT_EQ(GXBase::convertToGXBase(n)->getAnimationActionTag(), 12);
             EXPECT_EQ(n->getEditorActionTag(), 0);
         }},
        {testsupport::text("plainActionTag", "x").number("ActionTag", 13),
         [](Node* n) {
             EXPECT_EQ(n->getEditorActionTag(), 13) << "a node of no framework class";
             EXPECT_EQ(n->getUserData(), nullptr);
         }},
    };
    LayoutObject root = panel("root");
    for (const Case& c : cases) root.child(c.object);
    GXLayerJson* layout = build(root);
    ASSERT_NE(layout, nullptr);
    // Checked before the loop because one skipped object would shift the index of each node after
    // it and run the wrong checks.
    ASSERT_EQ(layout->getSubNodeCount(), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(layout->getSubKeyByIndex(static_cast<int>(i)));
        cases[i].check(layout->getSubNodeByIndex(static_cast<int>(i)));
    }
}

TEST_F(GXLayoutTest, ChildrenTakeZOrdersInStepsOfTenAndSkippedObjectsTakeNone) {
    GXLayerJson* layout = buildChildren({
        sprite("a"),
        LayoutObject("CheckBoxObjectData", "unknown").child(sprite("lost")),
        LayoutObject("", "noType"),
        sprite("hidden").flag("EditorOnly", true).child(sprite("alsoHidden")),
        LayoutObject("TRSpineObjectData", "noFile"),
        sprite("b"),
    });
    ASSERT_NE(layout, nullptr);
    // The first child gets 10 and the next built one 20, although four objects lie between them in
    // the file. A skipped object uses up no step.
    EXPECT_EQ(layout->getSubNode("a")->getLocalZOrder(), 10);
    EXPECT_EQ(layout->getSubNode("b")->getLocalZOrder(), 20);
    EXPECT_EQ(layout->getChildrenCount(), 2);
    // Two entries in the lookup also mean that "lost" and "alsoHidden" were dropped along with
    // their parents.
    EXPECT_EQ(layout->getSubNodeCount(), 2);
    EXPECT_TRUE(app.logContains("CheckBoxObjectData"));
    EXPECT_TRUE(app.logContains("noFile"));
}

TEST_F(GXLayoutTest, ARootThatIsNoLayerAndObjectsNestedTooDeepAreLeftOut) {
    GXLayerJson* notLayer = build(sprite("root", "pics/red.png").child(sprite("inside")));
    // The layout itself is still created, only empty, so callers cannot take a non-null result as
    // proof that the root was read.
    ASSERT_NE(notLayer, nullptr);
    EXPECT_EQ(notLayer->getSubNodeCount(), 0);
    EXPECT_TRUE(app.logContains("root object is no layer"));

    // Builds kMaxObjectDepth + 5 nested panels from the inside out, ending with "level1" as the
    // root's direct child.
    LayoutObject deepest = panel("level" + std::to_string(GXLayerJson2x::kMaxObjectDepth + 5));
    for (int level = GXLayerJson2x::kMaxObjectDepth + 4; level >= 1; --level)
        deepest = panel("level" + std::to_string(level)).child(deepest);
    GXLayerJson* deep = build(panel("root").child(deepest), "layouts/deep.json");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getSubNodeCount(), GXLayerJson2x::kMaxObjectDepth);
    // The limit is inclusive: the panel at level kMaxObjectDepth is built, the next one is not.
    EXPECT_NE(deep->getSubNode("level" + std::to_string(GXLayerJson2x::kMaxObjectDepth)), nullptr);
    EXPECT_EQ(deep->getSubNode("level" + std::to_string(GXLayerJson2x::kMaxObjectDepth + 1)), nullptr);
    EXPECT_TRUE(app.logContains("nested too deep"));
}

TEST_F(GXLayoutTest, ACallBackNameMakesATapTargetWithoutPressEffect) {
    GXLayerJson* layout = buildChildren({panel("door").size(100, 50).position(200, 200).text("CallBackName", "")});
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    GXBase* door = layout->getSubBase("door");
    ASSERT_NE(door, nullptr);
    // CallBackName alone turns a panel into a target for taps: it becomes clickable, swallows
    // touches and gets its own content rectangle as touch area, with the press effects off.
    EXPECT_TRUE(door->isClickAble());
    EXPECT_TRUE(door->isTouchSwallowsTouches());
    EXPECT_FALSE(door->getClickEffect());
    EXPECT_FALSE(door->getEffectColorEnabled());
    EXPECT_EQ(door->getCustomizeTouchRect(), engine::Rect(0, 0, 100, 50));

    int clicks = 0;
    // The counter is captured by reference, so it has to outlive the taps below.
    layout->setSubNodeOnClick("door", [&clicks](Node*, GXTouchEvent*) { ++clicks; }, -1, 0, true);
    EXPECT_FALSE(door->getClickEffect()) << "effect -1 keeps what the layout set";
    app.stepFrames(1);
    // The panel covers x 200 to 300 and y 200 to 250. The first tap is 10 points inside its right
    // edge, the second 10 points outside.
    app.tap(Vec2(290, 240));
    app.tap(Vec2(310, 240));
    EXPECT_EQ(clicks, 1) << "the node-space rectangle is the hit area";
}

TEST_F(GXLayoutTest, APressedPictureOfItsOwnSwitchesThePressEffectOff) {
    // Three variants: another pressed picture, the same picture again, and none. Only the first
    // switches the effects off; the 1.x reader already does so when any pressed picture is given.
    GXLayerJson* layout = buildChildren({
        testsupport::button("own", "pics/red.png").file("PressedFileData", "pics/green.png"),
        testsupport::button("same", "pics/red.png").file("PressedFileData", "pics/red.png"),
        testsupport::button("none", "pics/red.png"),
    });
    ASSERT_NE(layout, nullptr);
    // The colour effect is compared with that of a new button, so the test does not depend on
    // which default the class has.
    const GXButton* reference = GXButton::create();
    for (const char* name : {"own", "same", "none"}) {
        SCOPED_TRACE(name);
        const GXButton* button = layout->getSubButton(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getClickEffect(), std::string(name) != "own");
        EXPECT_EQ(button->getEffectColorEnabled(), std::string(name) != "own" && reference->getEffectColorEnabled());
        // The pressed picture must not take the place of the normal one as the sprite's own file.
        EXPECT_EQ(button->getSpriteFileName(), "pics/red.png");
        EXPECT_TRUE(button->isEnabled());
    }
    // DisplayState false gives a disabled button; the ones above have no such entry and are
    // enabled.
    GXLayerJson* disabled = buildChildren({testsupport::button("off", "pics/red.png").flag("DisplayState", false)});
    EXPECT_FALSE(disabled->getSubButton("off")->isEnabled());
}

TEST_F(GXLayoutTest, ATextKeepsItsNodeWhiteAndTakesItsColourAsTextColour) {
    GXLayerJson* layout = buildChildren({testsupport::text("title", "hi")
                                             .color("CColor", 200, 10, 20)
                                             .text("HorizontalAlignmentType", "HT_Center")
                                             .text("VerticalAlignmentType", "VT_Bottom")
                                             .flag("IsCustomSize", true)
                                             .size(120, 40)
                                             .number("FontSize", 20)});
    ASSERT_NE(layout, nullptr);
    engine::Label* label = layout->getSubLabel("title");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(200, 10, 20, 255));
    EXPECT_EQ(label->getString(), "hi");
    // The label takes the object's size as its text dimensions, with IsCustomSize set.
    EXPECT_EQ(label->getDimensions(), Size(120, 40));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20.0f);
}

TEST_F(GXLayoutTest, LayerBackgroundsLieInTheProtectedNodeUnderTheirTag) {
    // ComboBoxIndex selects the background: 1 a plain colour, 2 a gradient, and without it there
    // is none. A picture file adds a sprite on top of the colour.
    GXLayerJson* layout = buildChildren({
        panel("red").size(100, 100).position(100, 100).number("ComboBoxIndex", 1).color("SingleColor", 255, 0, 0),
        panel("fade").size(100, 100).position(300, 100).number("ComboBoxIndex", 2),
        panel("picture").size(100, 100).position(500, 100).number("ComboBoxIndex", 1)
            .color("SingleColor", 255, 0, 0).file("FileData", "pics/green.png"),
        panel("plain").size(100, 100).position(700, 100),
    });
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    app.stepFrames(1);

    GXLayer* red = layout->getSubLayer("red");
    // Asked before getProtectedNode, since that call also works on a fresh layer that has no such
    // node yet, and the check would then prove nothing.
    ASSERT_TRUE(red->hasProtectedNode());
    Node* colour = red->getProtectedNode()->getChildByTag(GXLayerJson::LAYOUT_BACKGROUND_TAG);
    ASSERT_NE(dynamic_cast<engine::LayerColor*>(colour), nullptr);
    EXPECT_EQ(colour->getContentSize(), Size(100, 100));
    // The middle of the 100 x 100 panel. The pixels below show that the colour fills the panel
    // from 100 to 200 and stops there.
    EXPECT_EQ(colour->getPosition(), Vec2(50, 50));
    EXPECT_EQ(red->getChildrenCount(), 0) << "backgrounds are no children";
    EXPECT_TRUE(near(app.pixelAt(Vec2(150, 150)), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(near(app.pixelAt(Vec2(210, 150)), Rgba{0, 0, 0, 255}));

    Node* gradient = layout->getSubLayer("fade")->getProtectedNode()->getChildByTag(GXLayerJson::LAYOUT_BACKGROUND_TAG);
    EXPECT_NE(dynamic_cast<engine::LayerGradient*>(gradient), nullptr);

    // Child order is draw order here: first the colour, then the picture.
    const std::vector<Node*>& layers = layout->getSubLayer("picture")->getProtectedNode()->getChildren();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(layers[0]), nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(layers[1]), nullptr) << "the picture above the colour";
    EXPECT_EQ(layers[1]->getTag(), GXLayerJson::LAYOUT_BACKGROUND_TAG);
    EXPECT_TRUE(near(app.pixelAt(Vec2(550, 150)), Rgba{0, 255, 0, 255}));
    // The picture is centred and not stretched, so near the panel's corner the colour behind it
    // still shows.
    EXPECT_TRUE(near(app.pixelAt(Vec2(505, 105)), Rgba{255, 0, 0, 255}));

    // A panel without a background has no protected node made for it.
    EXPECT_FALSE(layout->getSubLayer("plain")->hasProtectedNode());
}

TEST_F(GXLayoutTest, AVerticalListViewMovesItsItemsDownByTheFirstItemsOverhang) {
    // "list" and "across" have the same first item; only the direction differs. "across" has no
    // DirectionType and so counts as horizontal.
    GXLayerJson* layout = buildChildren({
        LayoutObject("ListViewObjectData", "list")
            .text("DirectionType", "Vertical")
            .size(200, 300)
            .child(sprite("first", "pics/green.png").anchor(0.5, 0.5).position(100, 320))
            .child(sprite("second", "pics/green.png").anchor(0.5, 0.5).position(100, 100)),
        LayoutObject("ListViewObjectData", "across")
            .size(200, 300)
            .child(sprite("acrossFirst", "pics/green.png").anchor(0.5, 0.5).position(100, 320)),
    });
    ASSERT_NE(layout, nullptr);
    GXScrollLayer* list = layout->getSubScrollLayer("list");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isHScrollbox());
    // The picture is 40 high and centred at 320, so its top is at 340, 40 over the list's height
    // of 300. That overhang is taken off every item: 320 becomes 280 and 100 becomes 60.
    EXPECT_FLOAT_EQ(layout->getSubSprite("first")->getSavedPosition().y, 280.0f) << "top 340 is 40 above 300";
    EXPECT_FLOAT_EQ(layout->getSubSprite("second")->getSavedPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(layout->getSubSprite("acrossFirst")->getSavedPosition().y, 320.0f) << "horizontal: no shift";
}

TEST_F(GXLayoutTest, ALayerWithAnAnchorIsPlacedByIt) {
    GXLayerJson* layout = buildChildren({
        panel("centred").size(100, 50).position(200, 200).anchor(0.5, 0.5),
        panel("corner").size(100, 50).position(200, 200),
    });
    ASSERT_NE(layout, nullptr);
    // Half of 100 x 50 is taken off the position: (200 - 50, 200 - 25). Without an anchor the
    // position is the lower left corner.
    EXPECT_EQ(layout->getSubNode("centred")->getBoundingBox().origin, Vec2(150, 175));
    EXPECT_EQ(layout->getSubNode("corner")->getBoundingBox().origin, Vec2(200, 200));
}

TEST_F(GXLayoutTest, SpriteOptionsSetPictureFlipsAndBlendAndKeepAnEmptySpriteForAMissingPicture) {
    GXLayerJson* layout = buildChildren({
        sprite("flipped", "pics/red.png").flag("FlipX", true).raw("BlendFunc", R"({"Src": 770, "Dst": 1})"),
        sprite("missing", "pics/none-such.png"),
        LayoutObject("ImageViewObjectData", "view").file("FileData", "pics/red.png").size(60, 30)
            .flag("Scale9Enable", true).number("Scale9OriginX", 2).number("Scale9Width", 16),
    });
    ASSERT_NE(layout, nullptr);
    GXSprite* flipped = layout->getSubSprite("flipped");
    EXPECT_TRUE(flipped->isFlippedX());
    EXPECT_FALSE(flipped->isFlippedY());
    EXPECT_EQ(flipped->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(flipped->getContentSize(), Size(20, 10));
    GXSprite* missing = layout->getSubSprite("missing");
    // A missing picture leaves a sprite without a texture, and the node can still be found by
    // name; code that looks it up gets no null.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr);
    GXSpriteImageView* view = layout->getSubImageView("view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), Size(60, 30));
    EXPECT_TRUE(view->isScale9Enabled());
    // The file gives just the origin's x and the width; the two values left out are read as 0.
    EXPECT_EQ(view->getCapInsets(), engine::Rect(2, 0, 16, 0));
}

TEST(GXLayerJson2xParse, ParseFunctionsTakeMissingObjectsAndValues) {
    const ParsedJson tree(R"({"left": "HT_Left", "centre": "HT_Center", "vcentre": "VT_Center", "number": 3,
                              "file": {"Path": "a.png"}, "noPath": {}, "emptyPath": {"Path": ""},
                              "blend": {"Src": 770}})");
    engine::Json* root = tree.get();
    // Returns null for a key that is not in the tree, which lets the same calls be used for
    // present and absent values.
    const auto item = [root](const char* key) { return engine::Json_getItem(root, key); };
    EXPECT_EQ(GXLayerJson2x::parseJsonTextHAlignment(nullptr), engine::TextHAlignment::LEFT);
    EXPECT_EQ(GXLayerJson2x::parseJsonTextHAlignment(item("centre")), engine::TextHAlignment::CENTER);
    // A missing item means LEFT and HT_Center means CENTER; anything else that is present reads as
    // RIGHT, including HT_Left and a number.
    EXPECT_EQ(GXLayerJson2x::parseJsonTextHAlignment(item("left")), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(GXLayerJson2x::parseJsonTextHAlignment(item("number")), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(GXLayerJson2x::parseJsonTextVAlignment(nullptr), engine::TextVAlignment::TOP);
    EXPECT_EQ(GXLayerJson2x::parseJsonTextVAlignment(item("vcentre")), engine::TextVAlignment::CENTER);
    // Vertical values follow the same pattern with TOP, CENTER and BOTTOM. The prefix counts:
    // HT_Center is not VT_Center and falls through to BOTTOM.
    EXPECT_EQ(GXLayerJson2x::parseJsonTextVAlignment(item("centre")), engine::TextVAlignment::BOTTOM);
    EXPECT_STREQ(GXLayerJson2x::parseJsonFilePath(item("file")), "a.png");
    // An object without a path and no object at all both give null, so a caller needs one test
    // only.
    EXPECT_EQ(GXLayerJson2x::parseJsonFilePath(item("noPath")), nullptr);
    EXPECT_EQ(GXLayerJson2x::parseJsonFilePath(item("emptyPath")), nullptr);
    EXPECT_EQ(GXLayerJson2x::parseJsonFilePath(nullptr), nullptr);
    EXPECT_EQ(GXLayerJson2x::parseJsonBlendFunc(nullptr), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // Only Src is given. The missing Dst falls back to the one that the default blend has, which
    // both of these constants share.
    EXPECT_EQ(GXLayerJson2x::parseJsonBlendFunc(item("blend")), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // Starts as true so that the first call has to write false. The flag is what tells a missing
    // object from an empty one, as the size is zero for both.
    bool exists = true;
    EXPECT_EQ(GXLayerJson2x::parseJsonSize(nullptr, &exists), Size::ZERO);
    EXPECT_FALSE(exists);
    EXPECT_EQ(GXLayerJson2x::parseJsonSize(item("noPath"), &exists), Size::ZERO);
    EXPECT_TRUE(exists);
    // Cutting goes towards zero on both sides: 12.347 becomes 12.34 and -7.999 becomes -7.99.
    // Values beyond the integer range are covered by the "huge" case of the layout test above.
    for (const float value : {12.347f, -0.009f, 0.29f, 100.129f, -7.999f}) {
        SCOPED_TRACE(value);
        EXPECT_FLOAT_EQ(GXLayerJson2x::trimJsonFloat(value), static_cast<int>(value * 100.0f) / 100.0f)
            << "the same as through an integer, in its range";
    }
}

TEST_F(GXLayoutTest, AnimationDurationsFollowTheLengthSpeedAndNamedRanges) {
    struct Case {
        double speed;
        const char* name;
        float seconds;
    };
    // Frames count 60 to the second. A length of 60 gives 1 s, or 0.5 s at speed 2; the range from
    // 10 to 40 has 30 frames, so 0.5 s; a null name means the whole length and an unknown one
    // gives 0.
    const Case cases[] = {{1.0, nullptr, 1.0f}, {2.0, nullptr, 0.5f}, {1.0, "Range", 0.5f}, {1.0, "Unknown", 0.0f}};
    for (const Case& c : cases) {
        app.writeAsset("layouts/timed.json", testsupport::layoutFile(testsupport::panel("root"), 60, c.speed,
                                                                      {{"Range", 10, 40}}));
        GXLayerJson* layer = GXLayerJson::create("layouts/timed.json");
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->getAnimationDuration(c.name), c.seconds)
            << (c.name ? c.name : "(whole)") << " at speed " << c.speed;
    }
    app.writeAsset("layouts/untimed.json", testsupport::layoutFile(testsupport::panel("root"), 0, 1.0, {{"Range", 0, 30}}));
    GXLayerJson* untimed = GXLayerJson::create("layouts/untimed.json");
    ASSERT_NE(untimed, nullptr);
    EXPECT_EQ(untimed->getActionTimeline(), nullptr) << "a length of 0 means no timeline";
    // The file does list this range of 30 frames, but without a timeline there is nothing to time.
    EXPECT_FLOAT_EQ(untimed->getAnimationDuration("Range"), 0.0f);
}

TEST_F(GXLayoutTest, PlaysRunClonesThatDriveNodesByActionTag) {
    LayoutObject root = testsupport::panel("root").size(800, 600);
    // The layout position (7, 7) differs from the first key frame, which makes it visible whether
    // the timeline or the file placed the node last.
    root.child(sprite("moved").number("ActionTag", 5).position(7, 7));
    root.child(sprite("untagged").number("ActionTag", 0).position(7, 7));
    app.writeAsset("layouts/moving.json",
                   testsupport::layoutFile(root, 60, 1.0, {{"Half", 0, 30}},
                                           {testsupport::positionTrack(5, {{0, 0, 0}, {60, 60, 0}}),
                                            testsupport::positionTrack(0, {{0, 100, 100}})}));
    GXLayerJson* layout = GXLayerJson::create("layouts/moving.json");
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    Node* moved = layout->getSubNode("moved");
    Node* untagged = layout->getSubNode("untagged");
    EXPECT_EQ(moved->getPosition(), Vec2(0, 0)) << "frame 0 is shown at load";

    GXActionTimeline* seen = nullptr;
    // The last argument is called with the clone before playAnimation returns, while the clone is
    // still at frame 0. That is the place to change a clone before it runs.
    GXActionTimeline* played = layout->playAnimation("Half", true, false, nullptr, [&](GXActionTimeline* clone) {
        seen = clone;
        EXPECT_EQ(clone->getCurrentFrame(), 0);
    });
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(seen, played);
    EXPECT_NE(played, layout->getActionTimeline()) << "a clone plays, not the built timeline";
    app.stepFrames(15);
    EXPECT_NEAR(moved->getPositionX(), 15.0f, 1.5f);
    // 45 frames have passed in total, but x stays at 30, where the range ended, and the clone has
    // removed itself.
    app.stepFrames(30);
    EXPECT_NEAR(moved->getPositionX(), 30.0f, 1.5f) << "the range ends at frame 30";
    EXPECT_EQ(untagged->getPosition(), Vec2(7, 7)) << "action tag 0 is never driven";
    EXPECT_EQ(layout->getActionByTag(GXActionTimeline::LAYOUT_TIMELINE_TAG), nullptr) << "an ended clone is removed";

    // An unknown name still returns a clone, so a non-null result does not mean that something
    // plays; the clone is gone after the next frames.
    ASSERT_NE(layout->playAnimation("Nowhere", false, false, nullptr, nullptr), nullptr);
    app.stepFrames(2);
    EXPECT_EQ(layout->getActionByTag(GXActionTimeline::LAYOUT_TIMELINE_TAG), nullptr) << "an unknown name plays nothing";

    // The third argument names the node that the clone runs on, and null means the layout itself.
    // Both plays loop, so neither can end before the stop below.
    layout->playAllAnimation(false, true, untagged, nullptr);
    layout->playAllAnimation(false, true, nullptr, nullptr);
    app.stepFrames(2);
    layout->stopAllAnimation();
    EXPECT_EQ(layout->getActionByTag(GXActionTimeline::LAYOUT_TIMELINE_TAG), nullptr);
    EXPECT_NE(untagged->getActionByTag(GXActionTimeline::LAYOUT_TIMELINE_TAG), nullptr)
        << "a clone on another target keeps running";
}

TEST_F(GXLayoutTest, ClonesEndOnTheirOwnAndBindingStopsAtNestedLayoutsAndUntaggedNodes) {
    // The nested layout's sprite has the same action tag 5 as the outer sprite, to show that
    // binding does not reach into nested layouts.
    writeLayout("layouts/inside.json", panel("inside").child(sprite("deep").number("ActionTag", 5).position(7, 7)));
    LayoutObject root = testsupport::panel("root").size(800, 600);
    root.child(sprite("moved").number("ActionTag", 5));
    root.child(sprite("untagged").number("ActionTag", 0));
    root.child(LayoutObject("ProjectNodeObjectData", "nested").file("FileData", "layouts/inside.json"));
    app.writeAsset("layouts/ends.json", testsupport::layoutFile(root, 60, 1.0, {{"Half", 0, 30}},
                                                                {testsupport::positionTrack(5, {{0, 0, 0}, {60, 60, 0}})}));
    GXLayerJson* layout = GXLayerJson::create("layouts/ends.json");
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    Node* untagged = layout->getSubNode("untagged");
    // An action of the test's own that never ends, so it can disappear only if a play stops it.
    untagged->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));

    int ends = 0;
    // Each play calls this with its new clone, so each clone gets its own last-frame callback on
    // the shared counter. Both clones have ended before the counter goes out of scope.
    const GXTimelineCallback countEnd = [&ends](GXActionTimeline* clone) {
        clone->setLastFrameCallFunc([&ends] { ++ends; });
    };
    layout->playAnimation("Half", true, false, nullptr, countEnd);
    EXPECT_EQ(untagged->getNumberOfRunningActions(), 1) << "stopOthers leaves nodes of action tag 0 alone";
    app.stepFrames(10);
    // stopOthers has to be false here, or the first clone would be stopped instead of reaching its
    // end.
    layout->playAnimation("Half", false, false, nullptr, countEnd);
    EXPECT_EQ(layout->getNumberOfRunningActions(), 2) << "two clones, one started 10 frames later";
    // The first clone ends after 30 frames and the second, started 10 later, after 40. At 35
    // frames one has ended, and at 45 both have.
    app.stepFrames(25);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(layout->getNumberOfRunningActions(), 1);
    app.stepFrames(10);
    EXPECT_EQ(ends, 2) << "the last-frame callback set in the play callback fires when the range ends";
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
    EXPECT_NEAR(layout->getSubNode("moved")->getPositionX(), 30.0f, 1.5f);
    EXPECT_EQ(layout->getSubLayerJson("nested")->getSubNode("deep")->getPosition(), Vec2(7, 7))
        << "the nested layout's node of the same tag is not bound";
}

TEST_F(GXLayoutTest, RangePlaysTrimTheCloneAndRelativePlaysOffsetFromTheTarget) {
    LayoutObject root = testsupport::panel("root").size(800, 600);
    root.child(sprite("a").number("ActionTag", 5));
    root.child(sprite("b").number("ActionTag", 6).position(7, 7));
    app.writeAsset("layouts/ranges.json",
                   testsupport::layoutFile(root, 60, 1.0, {{"Late", 30, 60}},
                                           {testsupport::positionTrack(5, {{0, 0, 0}, {20, 10, 0}}),
                                            testsupport::positionTrack(6, {{0, 0, 0}, {40, 20, 0}, {60, 60, 0}})}));
    GXLayerJson* layout = GXLayerJson::create("layouts/ranges.json");
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout);
    struct Case {
        bool framesToo;
        size_t framesKept;
    };
    // Both plays drop whole tracks that miss the range. The frames variant also drops single keys
    // outside it: key 0 goes, while 40 and 60 stay.
    for (const Case& c : {Case{false, 3}, Case{true, 2}}) {
        GXActionTimeline* clone = c.framesToo ? layout->playAnimationFramesOnly("Late", true, false, nullptr, nullptr)
                                              : layout->playAnimationOnly("Late", true, false, nullptr, nullptr);
        ASSERT_NE(clone, nullptr);
        ASSERT_EQ(clone->getTimelines().size(), 1u) << "the track wholly before the range is dropped";
        EXPECT_EQ(clone->getTimelines()[0]->getActionTag(), 6);
        EXPECT_EQ(clone->getTimelines()[0]->getFrames().size(), c.framesKept) << "framesToo " << c.framesToo;
        // Trimming must work on the clone's own copies; otherwise one range play would shorten all
        // later ones.
        EXPECT_EQ(layout->getActionTimeline()->getTimelines().size(), 2u) << "the built timeline is untouched";
    }
    // Clones from the loop could still drive "b" and would overwrite the position set next.
    layout->stopAllAnimation();

    Node* mover = layout->getSubNode("b");
    mover->setPosition(Vec2(100, 50));
    EXPECT_NE(layout->playAnimationRelative(mover, "", true, false, nullptr), nullptr);
    app.stepFrames(5);
    EXPECT_EQ(mover->getPosition(), Vec2(100, 50)) << "the empty name names no range";
    // A null name plays the whole timeline. Its last key (60, 0) is added to the target's (100,
    // 50), which gives (160, 50) after the 60 frames.
    layout->playAnimationRelative(mover, nullptr, true, false, nullptr);
    app.stepFrames(65);
    EXPECT_NEAR(mover->getPositionX(), 160.0f, 0.5f) << "keyframes added to the target's position";
    EXPECT_NEAR(mover->getPositionY(), 50.0f, 0.5f);
}

TEST_F(GXLayoutTest, InnerActionFramesPlayTheNestedTimelineWithinTheOuterOne) {
    LayoutObject inner = testsupport::panel("inner").size(100, 100);
    inner.child(sprite("dot").number("ActionTag", 3));
    // The inner dot moves one point per frame, so its x tells which nested frame is shown.
    app.writeAsset("layouts/inner.json",
                   testsupport::layoutFile(inner, 60, 1.0, {}, {testsupport::positionTrack(3, {{0, 0, 0}, {60, 60, 0}})}));
    struct Case {
        const char* what;
        std::string track;
        bool outerLoop;
        int frames;
        float x;
    };
    const Case cases[] = {
        {"all at frame 50 plays nested frames 0 to 10", testsupport::innerActionTrack(9, 50, "NoLoopAction", "-- ALL --"),
         false, 70, 10.0f},
        {"a single frame shows that frame", testsupport::innerActionTrack(9, 0, "SingleFrame", "-- ALL --", 30), false, 5,
         30.0f},
    };
    for (const Case& c : cases) {
        LayoutObject outer = testsupport::panel("outer").size(200, 200);
        outer.child(LayoutObject("ProjectNodeObjectData", "nested").number("ActionTag", 9).file("FileData", "layouts/inner.json"));
        app.writeAsset("layouts/outer.json", testsupport::layoutFile(outer, 60, 1.0, {}, {c.track}));
        GXLayerJson* layout = GXLayerJson::create("layouts/outer.json");
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
        auto* nested = dynamic_cast<GXLayerJson*>(layout->getSubNode("nested"));
        ASSERT_NE(nested, nullptr);
        layout->playAllAnimation(true, c.outerLoop, nullptr, nullptr);
        app.stepFrames(c.frames);
        EXPECT_NEAR(nested->getSubNode("dot")->getPositionX(), c.x, 1.0f) << c.what;
        layout->removeFromParent();
    }

    LayoutObject outer = testsupport::panel("outer").size(200, 200);
    outer.child(LayoutObject("ProjectNodeObjectData", "nested").number("ActionTag", 9).file("FileData", "layouts/inner.json"));
    // The outer timeline has 20 frames, so 130 steps pass the inner action's key several times.
    // Each pass must replace the inner clone and not add another one.
    app.writeAsset("layouts/looping.json", testsupport::layoutFile(outer, 20, 1.0, {},
                                                                   {testsupport::innerActionTrack(9, 0, "LoopAction", "-- ALL --")}));
    GXLayerJson* looping = GXLayerJson::create("layouts/looping.json");
    ASSERT_NE(looping, nullptr);
    scene->addChild(looping);
    looping->playAllAnimation(true, true, nullptr, nullptr);
    app.stepFrames(130);
    EXPECT_EQ(looping->getSubNode("nested")->getNumberOfRunningActions(), 1) << "one inner clone, however many loops";
}

TEST_F(GXLayoutTest, PositionKeyframeEditsChangeTheRightFrames) {
    struct Case {
        const char* what;
        std::function<void(GXActionTimeline*)> edit;
        std::vector<Vec2> expected;
    };
    // The edits apply to the built timeline itself, without a play. The track has keys at frames
    // 0, 10 and 20 with x 0, 10 and 20; an index counts keys, so index 1 is the key at frame 10.
    const std::vector<Case> cases = {
        {"offset all", [](GXActionTimeline* t) { t->setPositionFrameOffset(Vec2(1, 2)); }, {{1, 2}, {11, 2}, {21, 2}}},
        {"offset by name", [](GXActionTimeline* t) { t->setPositionFrameOffset("a", Vec2(1, 0)); },
         {{1, 0}, {11, 0}, {21, 0}}},
        {"offset of another name", [](GXActionTimeline* t) { t->setPositionFrameOffset("z", Vec2(1, 0)); },
         {{0, 0}, {10, 0}, {20, 0}}},
        {"first from the node", [](GXActionTimeline* t) { t->setFirstKeyframePosition(); }, {{7, 7}, {10, 0}, {20, 0}}},
        {"last", [](GXActionTimeline* t) { t->setLastKeyframePosition(Vec2(5, 5)); }, {{0, 0}, {10, 0}, {5, 5}}},
        {"by index", [](GXActionTimeline* t) { t->setKeyframePosition(1, Vec2(3, 3)); }, {{0, 0}, {3, 3}, {20, 0}}},
    };
    for (const Case& c : cases) {
        LayoutObject root = testsupport::panel("root").size(800, 600);
        root.child(sprite("a").number("ActionTag", 5));
        app.writeAsset("layouts/keys.json", testsupport::layoutFile(root, 30, 1.0, {},
                                                                    {testsupport::positionTrack(5, {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}})}));
        GXLayerJson* layout = GXLayerJson::create("layouts/keys.json");
        ASSERT_NE(layout, nullptr);
        // Set after loading, because the load shows frame 0 and would overwrite it. The "first
        // from the node" edit reads this position at the moment it is called.
        layout->getSubNode("a")->setPosition(Vec2(7, 7));
        GXActionTimeline* timeline = layout->getActionTimeline();
        c.edit(timeline);
        // The layout has a single track, made by positionTrack, so index 0 is the right one and
        // its frames can be cast to PositionFrame below.
        const auto& frames = timeline->getTimelines()[0]->getFrames();
        ASSERT_EQ(frames.size(), c.expected.size());
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(static_cast<engine::timeline::PositionFrame*>(frames[i])->getPosition(), c.expected[i])
                << c.what << ", frame " << i;
    }
}
