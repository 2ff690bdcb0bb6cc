/*
 * Builds layouts from JSON files and checks the table of named nodes that a layout layer keeps
 * beside its node tree. An entry pairs a name with a node, and the two structures can diverge:
 * some calls change the table alone, others change the tree as well, and an entry outlives its
 * node. The first tests share a fixture whose SetUp writes the pictures, skeleton, emitter and
 * inner layout before building one large layout that refers to them. The later tests write files
 * of their own to check failed reads, layouts that nest themselves, and the limits on objects,
 * frames and depth that one build shares across its nested layouts.
 */
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/nodes/TMXTiledMap.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXButton.h"
#include "framework/GXLayoutFixture.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSpriteImageView.h"
#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "skeleton/TrackEntry.h"
#include "support/ParticleFixtures.h"
#include "support/SkeletonFixture.h"

using engine::Node;
using engine::Vec2;
using gxlayouttest::GXLayoutTest;
using gxlayouttest::LayoutObject;
using testsupport::panel;
using testsupport::sprite;

namespace {

/// One object of every kind, two sprites named alike (the second inside the first), a nested layout with
/// names of its own, a "LayoutOnly" sprite with two children, and a tiled map (which never loads).
class GXLayerJsonTableTest : public GXLayoutTest {
protected:
    // The order matters: the base fixture comes first because the later steps use its app and
    // helpers, and the files that the layout refers to are written before build() reads them.
    void SetUp() override {
        GXLayoutTest::SetUp();
        skeletontest::writeFixtureFiles(app);
        writePicture("particles/dot.png", 8, 8, 255, 255, 255);
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(
            testsupport::minimalEmitter(), app.assetsPath() + "particles/sparks.plist"));
        // Reuses the name "hero" on purpose, with a blue picture instead of the outer red one, so
        // that a lookup answering from the wrong table shows up in the file name.
        writeLayout("layouts/inner.json", panel("innerRoot")
                                              .child(sprite("hero", "pics/blue.png"))
                                              .child(sprite("innerOnly", "pics/blue.png")));
        layout = build(
            panel("root")
                .size(800, 600)
                .child(sprite("hero", "pics/red.png").child(sprite("hero", "pics/green.png")))
                .child(testsupport::button("play", "pics/green.png"))
                .child(testsupport::text("title", "hello"))
                .child(LayoutObject("TextBMFontObjectData", "score").text("LabelText", "12"))
                .child(LayoutObject("ImageViewObjectData", "frame").file("FileData", "pics/red.png"))
                .child(LayoutObject("TRSpineObjectData", "chef")
                           .file("JsonFile", skeletontest::kFixtureSkeletonFile)
                           .text("Skin", "red")
                           .text("Animation", "idle"))
                .child(LayoutObject("ScrollViewObjectData", "scroll").size(300, 100).child(sprite("cell", "pics/red.png")))
                .child(LayoutObject("ListViewObjectData", "list").size(300, 100))
                .child(LayoutObject("PageViewObjectData", "pages").size(300, 100))
                .child(LayoutObject("ParticleObjectData", "sparks").file("FileData", "particles/sparks.plist"))
                .child(LayoutObject("ProjectNodeObjectData", "nested").file("FileData", "layouts/inner.json"))
                .child(LayoutObject("GameMapObjectData", "map").file("FileData", "maps/town.tmx"))
                .child(sprite("ghost", "pics/red.png").flag("LayoutOnly", true).child(sprite("g1")).child(sprite("g2")))
                .child(LayoutObject("SingleNodeObjectData", "node")));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // pointer without checking it again.
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
    }

    // Set by SetUp and null before it. The fixture holds a plain pointer and does not release it.
    GXLayerJson* layout = nullptr;
};

}  // namespace

TEST_F(GXLayerJsonTableTest, TheTableListsTheNamedNodesInFileOrderAndTheFirstOfANameWins) {
    // The 17 entries take indexes 0 to 16. Children follow their parent directly, as "cell" (8)
    // follows "scroll" (7), and "nested" (12) adds a single entry because the names inside it are
    // not listed here.
    const std::vector<std::string> expected = {"hero", "hero", "play",   "title",  "score", "frame",
                                               "chef", "scroll", "cell", "list",   "pages", "sparks",
                                               "nested", "ghost", "g1",  "g2",     "node"};
    std::vector<std::string> names;
    // Walks by index because a lookup by name stops at the first match and could not show the
    // second "hero".
    for (int i = 0; i < layout->getSubNodeCount(); ++i) names.push_back(layout->getSubKeyByIndex(i));
    EXPECT_EQ(names, expected) << "pre-order, the root and the map that did not load left out";
    EXPECT_EQ(layout->getName(), "root");
    EXPECT_EQ(layout->getJsonFileName(), "layouts/test.json");

    // Two entries carry this name: index 0 is the outer red sprite, index 1 the green one inside
    // it. The parent check tells which of them was returned.
    GXSprite* hero = layout->getSubSprite("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getParent(), layout) << "the parent comes before its child of the same name";
    EXPECT_EQ(layout->getSubNodeByIndex(1)->getParent(), hero);
    EXPECT_EQ(layout->getSubNodeIndexByKey("hero"), 0);
    EXPECT_EQ(layout->getSubNodeIndexByKey("Hero"), -1) << "names match case-sensitively";
    // The way from node to name also works for the second "hero", which a lookup by name can't
    // reach.
    EXPECT_STREQ(layout->getSubKeyByNode(layout->getSubNodeByIndex(1)), "hero");
    // The layout is the root and has no entry in its own table. This lookup answers null for an
    // unknown node, while the lookup by index below answers an empty string.
    EXPECT_EQ(layout->getSubKeyByNode(layout), nullptr);

    // Valid indexes run from 0 to count - 1, so -1 and 17 are the nearest values outside on either
    // side. Both give null or an empty name.
    EXPECT_EQ(layout->getSubNodeByIndex(-1), nullptr);
    EXPECT_EQ(layout->getSubNodeByIndex(layout->getSubNodeCount()), nullptr);
    EXPECT_EQ(layout->getSubKeyByIndex(-1), "");
    EXPECT_EQ(layout->getSubKeyByIndex(layout->getSubNodeCount()), "");
}

TEST_F(GXLayerJsonTableTest, TypedLookupsAnswerOnlyForTheirClass) {
    // Two null results would be equal too, so the next line is needed to prove that a node was
    // found.
    EXPECT_EQ(layout->getSubSprite("play"), layout->getSubButton("play")) << "a button is a sprite";
    EXPECT_NE(layout->getSubButton("play"), nullptr);
    EXPECT_EQ(layout->getSubButton("hero"), nullptr);
    // A button passes as an image view as well, whereas the plain sprite "hero" below does not.
    EXPECT_NE(layout->getSubImageView("play"), nullptr);
    EXPECT_NE(layout->getSubImageView("frame"), nullptr);
    EXPECT_EQ(layout->getSubImageView("hero"), nullptr);
    EXPECT_NE(layout->getSubLabel("title"), nullptr);
    EXPECT_NE(layout->getSubLabel("score"), nullptr);
    EXPECT_EQ(layout->getSubBase("title"), nullptr) << "labels are no framework nodes";
    EXPECT_NE(layout->getSubBase("hero"), nullptr);
    EXPECT_NE(layout->getSubScrollLayer("scroll"), nullptr);
    EXPECT_NE(layout->getSubLayer("scroll"), nullptr) << "scroll layers are layers";
    EXPECT_NE(layout->getSubLayer("nested"), nullptr);
    EXPECT_NE(layout->getSubLayer("node"), nullptr);
    EXPECT_EQ(layout->getSubScrollLayer("node"), nullptr);
    EXPECT_NE(layout->getSubParticle("sparks"), nullptr);
    // The map's file is not written by SetUp, so the object leaves no node and no entry behind,
    // just a log line with its name.
    EXPECT_EQ(layout->getSubTMXTiledMap("map"), nullptr);
    EXPECT_EQ(layout->getSubNode("missing"), nullptr);
    EXPECT_TRUE(app.logContains("map")) << "the skipped map is logged";

    // The skeleton object names a skin and an animation in its layout data. Both are already
    // applied after the build, with the animation looping on track 0.
    GXSkeletonAnimation* chef = layout->getSubSkeleton("chef");
    ASSERT_NE(chef, nullptr);
    ASSERT_NE(chef->getSkeleton()->getSkin(), nullptr);
    EXPECT_EQ(chef->getSkeleton()->getSkin()->getName(), "red");
    ASSERT_NE(chef->getCurrent(0), nullptr);
    EXPECT_EQ(chef->getCurrent(0)->getAnimation().getName(), "idle");
    EXPECT_TRUE(chef->getCurrent(0)->getLoop());

    // List, page and scroll views all come out as scroll layers. Page mode is what sets the page
    // view apart from the list.
    EXPECT_TRUE(layout->getSubScrollLayer("pages")->isPageMode());
    EXPECT_FALSE(layout->getSubScrollLayer("list")->isPageMode());
    EXPECT_TRUE(layout->getSubScrollLayer("scroll")->isHScrollbox()) << "no direction: horizontal";
}

TEST_F(GXLayerJsonTableTest, ANestedLayoutKeepsItsNamesInItsOwnTable) {
    GXLayerJson* nested = layout->getSubLayerJson("nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->getParent(), layout);
    EXPECT_EQ(nested->getName(), "nested") << "the parent's object names the nested layer";
    // A lookup does not descend into nested layouts. To reach "innerOnly", the caller first
    // fetches the nested layer and then asks that layer's table.
    EXPECT_EQ(layout->getSubNode("innerOnly"), nullptr);
    ASSERT_NE(nested->getSubSprite("innerOnly"), nullptr);
    // The same name gives a different node in each table, and the blue picture proves that this
    // one came from the inner file.
    GXSprite* innerHero = nested->getSubSprite("hero");
    ASSERT_NE(innerHero, nullptr);
    EXPECT_NE(innerHero, layout->getSubSprite("hero"));
    EXPECT_EQ(innerHero->getSpriteFileName(), "pics/blue.png");
}

TEST_F(GXLayerJsonTableTest, ALayoutOnlySpriteIsAPlainNodeWithItsChildren) {
    Node* ghost = layout->getSubNode("ghost");
    ASSERT_NE(ghost, nullptr);
    // With the flag set, the object yields a node that is neither a sprite nor a framework node,
    // so just the untyped lookup finds it. Its children are still built as sprites and listed in
    // the layout's table.
    EXPECT_EQ(layout->getSubSprite("ghost"), nullptr);
    EXPECT_EQ(GXBase::convertToGXBase(ghost), nullptr);
    EXPECT_EQ(ghost->getName(), "ghost");
    EXPECT_EQ(ghost->getChildrenCount(), 2);
    EXPECT_EQ(layout->getSubSprite("g1")->getParent(), ghost);
}

TEST_F(GXLayerJsonTableTest, EntriesOfNodesDestroyedSinceReadAsMissing) {
    GXSprite* hero = layout->getSubSprite("hero");
    // Once the node has left its parent and a frame has passed, the local pointer must not be used
    // again. The checks that follow go through the table.
    hero->removeFromParent();
    app.stepFrames(1);
    EXPECT_EQ(layout->getSubNode("hero"), nullptr);
    EXPECT_EQ(layout->getSubSprite("hero"), nullptr);
    // Index 1 is the green sprite inside the removed one. Nobody took it out by name, yet its
    // entry reads null as well.
    EXPECT_EQ(layout->getSubNodeByIndex(1), nullptr) << "its child went with it";
    EXPECT_EQ(layout->getSubKeyByIndex(0), "hero") << "the entry stays";
    // Replacing works on an entry whose node is gone: the name is enough to find it, and the new
    // sprite is given that name.
    layout->replaceSubNode("hero", GXSprite::create(), false);
    EXPECT_NE(layout->getSubSprite("hero"), nullptr);
    EXPECT_EQ(layout->getSubSprite("hero")->getName(), "hero");
    // Removes the first entry of this name, at index 0. The entry from index 1 moves up, still
    // named "hero" although its node is gone, and the count drops from 17 to 16.
    layout->removeSubNode("hero", true);
    EXPECT_EQ(layout->getSubKeyByIndex(0), "hero") << "the child's entry is the first one now";
    EXPECT_EQ(layout->getSubNodeCount(), 16);
}

TEST_F(GXLayerJsonTableTest, SetSubNodeChangesOnlyTheTable) {
    GXSprite* old = layout->getSubSprite("frame");
    GXSprite* other = GXSprite::create();
    // Redirects the existing entry to another node without touching either node's parent, so the
    // table can point to a node outside the tree.
    layout->setSubNode("frame", other);
    EXPECT_EQ(layout->getSubNode("frame"), other);
    EXPECT_EQ(old->getParent(), layout) << "the old node stays in the tree";
    EXPECT_EQ(other->getParent(), nullptr);

    const int count = layout->getSubNodeCount();
    // An unknown name is appended here, unlike in replaceSubNode, which ignores one. The same node
    // now stands under both "frame" and "added".
    layout->setSubNode("added", other);
    EXPECT_EQ(layout->getSubNodeCount(), count + 1);
    // Adding does not look for an existing entry of that name, so the earlier one keeps hiding the
    // new one from lookups by name.
    layout->addSubNode("added", old);
    EXPECT_EQ(layout->getSubNode("added"), other) << "an added name repeats; the first still wins";
}

TEST_F(GXLayerJsonTableTest, ReplaceSubNodeTakesTheOldPlaceInTheTreeAndKeepsOrCopiesTheLook) {
    struct Case {
        bool copyProperties;
        Vec2 position;
        float scale;
    };
    // The new sprite starts at (1, 2) with scale 3, the old one at (10, 20) with scale 2. Without
    // copying, the new sprite's values stay; with copying, the old ones overwrite them. Parent,
    // z-order, tag and name carry over in both cases.
    const Case cases[] = {{false, Vec2(1, 2), 3.0f}, {true, Vec2(10, 20), 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copyProperties);
        // In the second pass this is the sprite that the first pass put in, so position, scale and
        // tag are set afresh.
        GXSprite* old = layout->getSubSprite("frame");
        old->setPosition(10, 20);
        old->setScale(2.0f);
        old->setTag(5);
        const int z = old->getLocalZOrder();
        // A weak handle reads null once its node is destroyed. The raw pointer could not be tested
        // for that after the replacement.
        const GXWeakNode oldHandle(old);
        GXSprite* fresh = GXSprite::create();
        fresh->setPosition(1, 2);
        fresh->setScale(3.0f);
        layout->replaceSubNode("frame", fresh, c.copyProperties);
        app.stepFrames(1);
        EXPECT_EQ(oldHandle.get(), nullptr) << "the old node left its parent with cleanup and is gone";
        EXPECT_EQ(layout->getSubSprite("frame"), fresh);
        EXPECT_EQ(fresh->getParent(), layout);
        EXPECT_EQ(fresh->getLocalZOrder(), z);
        EXPECT_EQ(fresh->getTag(), 5);
        EXPECT_EQ(fresh->getName(), "frame");
        EXPECT_EQ(fresh->getPosition(), c.position);
        EXPECT_FLOAT_EQ(fresh->getScale(), c.scale);
    }
    GXSprite* current = layout->getSubSprite("frame");
    // If the entry's own node were handled like a fresh one, it would be taken out of its parent
    // with cleanup.
    layout->replaceSubNode("frame", current, true);
    EXPECT_EQ(current->getParent(), layout) << "the node of the entry itself: nothing happens";
    // An unknown name adds no entry.
    layout->replaceSubNode("missing", GXSprite::create(), true);
    EXPECT_EQ(layout->getSubNode("missing"), nullptr);
}

TEST_F(GXLayerJsonTableTest, ReplacingANodeWithoutParentChangesOnlyTheTableAndTheName) {
    // This sprite is in the table but not in the tree, so there is no place in the tree for its
    // successor to take.
    GXSprite* loose = GXSprite::create();
    loose->setName("loose");
    layout->addSubNode("loose", loose);
    GXSprite* fresh = GXSprite::create();
    layout->replaceSubNode("loose", fresh, false);
    EXPECT_EQ(layout->getSubNode("loose"), fresh);
    EXPECT_EQ(fresh->getName(), "loose");
    EXPECT_EQ(fresh->getParent(), nullptr);
}

TEST_F(GXLayerJsonTableTest, RemoveSubNodeTakesTheNodeOutOfTreeAndTable) {
    GXSprite* play = layout->getSubSprite("play");
    // Holds an extra reference so that the node can still be asked for its parent after the layout
    // has let go of it. The release below balances it.
    play->retain();
    const int count = layout->getSubNodeCount();
    layout->removeSubNode("play", false);
    EXPECT_EQ(play->getParent(), nullptr);
    EXPECT_EQ(layout->getSubNode("play"), nullptr);
    EXPECT_EQ(layout->getSubNodeCount(), count - 1);
    play->release();
    // Removing an unknown name leaves the count as it was.
    layout->removeSubNode("missing", true);
    EXPECT_EQ(layout->getSubNodeCount(), count - 1);
}

TEST_F(GXLayerJsonTableTest, SetSubNodeOnClickWiresTheCallbackAndChoosesThePressEffect) {
    int clicks = 0;
    // The callback captures a local counter by reference and is shared by several nodes below. The
    // final count of 1 therefore also shows that one tap reached one of them.
    const GXTouchCallback count = [&clicks](Node*, GXTouchEvent*) { ++clicks; };
    // The third argument picks the press effect: 0 turns it off, 1 fades the node to opacity 180,
    // and 2 leaves the node's setting alone. The last argument says whether the node swallows
    // touches.
    GXBase* hero = layout->setSubNodeOnClick("hero", count, 0, 0, true);
    ASSERT_EQ(hero, layout->getSubBase("hero"));
    EXPECT_TRUE(hero->isClickAble());
    EXPECT_FALSE(hero->getClickEffect());
    EXPECT_EQ(layout->setSubNodeOnClick("play", count, 1, 0, false)->getEffectOpacity(), 180);
    EXPECT_FALSE(layout->getSubBase("play")->isTouchSwallowsTouches());
    // Turns the effect off beforehand, so that a call which wrongly switched it on would be
    // noticed.
    layout->getSubBase("frame")->noClickMoveEffect();
    EXPECT_FALSE(layout->setSubNodeOnClick("frame", count, 2, 0, true)->getClickEffect()) << "effect 2 keeps it";
    // Null comes back for a label and for an unknown name, so a caller must be sure of the name
    // before chaining on the result as the lines above do.
    EXPECT_EQ(layout->setSubNodeOnClick("title", count, -1, 0, true), nullptr) << "no framework node";
    EXPECT_EQ(layout->setSubNodeOnClick("missing", count, -1, 0, true), nullptr);

    layout->getSubNode("frame")->setPosition(600, 500);  // clear of the scroll layers, which take touches
    app.stepFrames(1);
    app.tapNode(layout->getSubNode("frame"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GXLayoutTest, AMissingOrInvalidFileGivesNoLayout) {
    EXPECT_EQ(GXLayerJson::create("layouts/missing.json"), nullptr);
    EXPECT_EQ(GXLayerJson2x::create("layouts/missing.json"), nullptr);
    // The text breaks off after a colon, so the file exists but does not parse. That gives null
    // just like an absent file, with the path in the log.
    app.writeAsset("layouts/broken.json", "{\"Content\": {\"Content\": ");
    EXPECT_EQ(GXLayerJson::create("layouts/broken.json"), nullptr);
    EXPECT_EQ(GXLayerJson2x::create("layouts/broken.json"), nullptr);
    EXPECT_TRUE(app.logContains("layouts/broken.json"));

    // This parses but holds no content, so a layer is returned. It has no timeline, and the
    // animation calls must cope with that: playing returns null and the duration is 0.
    app.writeAsset("layouts/empty.json", "{}");
    GXLayerJson* empty = GXLayerJson::create("layouts/empty.json");
    ASSERT_NE(empty, nullptr) << "no content: an empty layer";
    EXPECT_EQ(empty->getSubNodeCount(), 0);
    EXPECT_EQ(empty->getChildrenCount(), 0);
    EXPECT_EQ(empty->getActionTimeline(), nullptr);
    EXPECT_EQ(empty->playAllAnimation(true, false, nullptr, nullptr), nullptr);
    EXPECT_FLOAT_EQ(empty->getAnimationDuration(""), 0.0f);
}

TEST_F(GXLayoutTest, LayoutsThatNestEachOtherAreBuiltOnceAndStop) {
    // Reading a.json leads to b.json, which leads back to a.json while the first read of it is
    // still under way. The chain ends there with an empty layer.
    writeLayout("layouts/a.json",
                panel("a").child(sprite("inA")).child(
                    LayoutObject("ProjectNodeObjectData", "b").file("FileData", "layouts/b.json")));
    writeLayout("layouts/b.json",
                panel("b").child(sprite("inB")).child(
                    LayoutObject("ProjectNodeObjectData", "a").file("FileData", "layouts/a.json")));
    GXLayerJson* a = GXLayerJson::create("layouts/a.json");
    ASSERT_NE(a, nullptr);
    GXLayerJson* b = a->getSubLayerJson("b");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->getSubSprite("inB"), nullptr);
    GXLayerJson* again = b->getSubLayerJson("a");
    ASSERT_NE(again, nullptr) << "the object is kept, its file is not read again";
    EXPECT_EQ(again->getSubNodeCount(), 0);
    EXPECT_EQ(again->getChildrenCount(), 0);
    EXPECT_TRUE(app.logContains("layouts/a.json"));

    // The shortest cycle, a layout that refers to itself directly, stops at its first nested
    // object.
    writeLayout("layouts/self.json",
                panel("self").child(LayoutObject("ProjectNodeObjectData", "me").file("FileData", "layouts/self.json")));
    GXLayerJson* self = GXLayerJson::create("layouts/self.json");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->getSubLayerJson("me")->getSubNodeCount(), 0);
}

namespace {

/// A nested-layout object reading the file.
LayoutObject nestedLayout(const std::string& name, const std::string& file) {
    return LayoutObject("ProjectNodeObjectData", name).file("FileData", file);
}

/// The nodes below the node, at every depth.
int descendants(const Node* node) {
    int count = 0;
    // Counts each child plus what lies below it, leaving out the starting node. A node with one
    // child that has two children of its own gives 1 + 2 = 3.
    for (const Node* child : node->getChildren()) count += 1 + descendants(child);
    return count;
}

// Counts the log lines that contain the text. A line holding it twice still adds 1, since the
// comparison yields 0 or 1.
int logLinesWith(const testsupport::TestApp& app, const std::string& text) {
    int lines = 0;
    for (const std::string& line : app.logLines()) lines += line.find(text) != std::string::npos;
    return lines;
}

}  // namespace

TEST_F(GXLayoutTest, EverySpellingOfALayoutsOwnPathIsTheSameFile) {
    // Seven spellings of "layouts/input.json" nesting it in itself: each would read the file again.
    const std::string file = std::string(VELLAMOOR_FUZZ_REGRESSIONS_DIR) + "layout-self-nesting-7-spellings-836B.json";
    // The data must be stored under exactly this path, because the spellings inside it refer to
    // it.
    app.writeAsset("layouts/input.json", engine::FileUtils::getInstance()->getStringFromFile(file));
    GXLayerJson* spelled = GXLayerJson::create("layouts/input.json");
    ASSERT_NE(spelled, nullptr);
    // Seven nested layers and "pic" make 8. The table would not show nodes built inside the nested
    // layers, so the next line counts through the whole tree: an equal 8 means that those layers
    // are empty.
    EXPECT_EQ(spelled->getSubNodeCount(), 8);
    EXPECT_EQ(descendants(spelled), 8);
    EXPECT_NE(spelled->getSubSprite("pic"), nullptr) << "the rest of the layout builds";

    // Through a parent folder, a doubled slash and another search path.
    engine::FileUtils::getInstance()->addSearchPath(app.assetsPath() + "layouts/");
    // The first two spellings differ from the real path in text alone. The third finds the file
    // through the search path added above, so comparing the strings as written would not recognise
    // any of them.
    writeLayout("layouts/self.json", panel("self")
                                         .child(nestedLayout("up", "layouts/../layouts/self.json"))
                                         .child(nestedLayout("doubled", "layouts//self.json"))
                                         .child(nestedLayout("searched", "self.json")));
    GXLayerJson* self = GXLayerJson::create("layouts/self.json");
    ASSERT_NE(self, nullptr);
    for (const char* name : {"up", "doubled", "searched"}) {
        ASSERT_NE(self->getSubLayerJson(name), nullptr) << name;
        EXPECT_EQ(self->getSubLayerJson(name)->getChildrenCount(), 0) << name;
    }
}

TEST_F(GXLayoutTest, OneBuildReadsABoundedNumberOfObjectsAcrossItsNestedLayouts) {
    // Eight times eight ... : 8^5 innermost layouts of two sprites each, about 100,000 objects in full.
    writeLayout("layouts/fan5.json", panel("fan5").child(sprite("a", "pics/red.png")).child(sprite("b")));
    // Each of fan0 to fan4 refers eight times to the next file. In full that is 65,536 sprites
    // plus 37,448 nested layers. Nothing is read until create() below, so the order of writing is
    // free.
    for (int level = 4; level >= 0; --level) {
        LayoutObject root = panel("fan" + std::to_string(level));
        for (int i = 0; i < 8; ++i)
            root.child(nestedLayout("n" + std::to_string(i), "layouts/fan" + std::to_string(level + 1) + ".json"));
        // Placed after the eight nested layouts, so it comes up when they have already used the
        // budget.
        if (level == 0) root.child(sprite("after", "pics/green.png"));
        writeLayout("layouts/fan" + std::to_string(level) + ".json", root);
    }
    GXLayerJson* fan = GXLayerJson::create("layouts/fan0.json");
    ASSERT_NE(fan, nullptr);
    // The count may lie up to 10 beyond the limit, as the layout's own objects still build once
    // the budget is spent. The lower bound catches a build that stops too soon.
    EXPECT_LE(descendants(fan), GXLayerJson2x::kMaxBuildObjects + 10);
    EXPECT_GT(descendants(fan), GXLayerJson2x::kMaxBuildObjects - 10) << "the budget is used, not cut early";
    EXPECT_NE(fan->getSubSprite("after"), nullptr) << "the layout's own objects build";
    // Many nested layouts are cut off, yet the message appears once per build instead of flooding
    // the log.
    EXPECT_EQ(logLinesWith(app, "objects, nested layouts read no more"), 1);
}

TEST_F(GXLayoutTest, OneBuildMakesABoundedNumberOfTimelineFramesAcrossItsNestedLayouts) {
    // A thousand references to one layout of a thousand frames: each would make its timeline again.
    const auto regression = [](const std::string& name) {
        return engine::FileUtils::getInstance()->getStringFromFile(VELLAMOOR_FUZZ_REGRESSIONS_DIR + name);
    };
    app.writeAsset("layouts/inner.json", regression("layout-fanout-inner-1000-frames.json"));
    app.writeAsset("layouts/outer.json", regression("layout-fanout-outer-1000-refs.json"));
    GXLayerJson* outer = GXLayerJson::create("layouts/outer.json");
    ASSERT_NE(outer, nullptr);
    int withTimeline = 0, empty = 0;
    // Sorts the thousand layers into those with a timeline and those left empty. A layer with
    // children but no timeline falls into neither count, so a half-built one makes the sum miss
    // 1000.
    for (int i = 0; i < 1000; ++i) {
        GXLayerJson* nested = outer->getSubLayerJson("n" + std::to_string(i));
        ASSERT_NE(nested, nullptr) << i;
        if (nested->getActionTimeline()) ++withTimeline;
        else if (nested->getChildrenCount() == 0) ++empty;
    }
    // Each inner layout costs 1000 frames, so the frame limit divided by 1000 is the number of
    // layouts that fit whole.
    EXPECT_EQ(withTimeline, GXLayerJson2x::kMaxBuildFrames / 1000) << "the budget is used, not cut early";
    EXPECT_EQ(withTimeline + empty, 1000) << "the rest are left empty";
    EXPECT_EQ(logLinesWith(app, "timeline frames, nested layouts past them left empty"), 1);
}

TEST_F(GXLayoutTest, LayoutsNestedMoreThanSixteenDeepAreLeftEmpty) {
    // With a limit of 16 this writes 19 files, chain0 to chain18. The chain thus goes on past the
    // first layout that is refused, and the stop can't come from running out of files.
    const int files = GXLayerJson2x::kMaxLayoutNesting + 3;
    for (int level = 0; level < files; ++level) {
        LayoutObject root = panel("level" + std::to_string(level)).child(sprite("inside"));
        if (level + 1 < files) root.child(nestedLayout("next", "layouts/chain" + std::to_string(level + 1) + ".json"));
        writeLayout("layouts/chain" + std::to_string(level) + ".json", root);
    }
    GXLayerJson* layout = GXLayerJson::create("layouts/chain0.json");
    ASSERT_NE(layout, nullptr);
    // The outermost layout counts as depth 0, so depths 1 to 16 must all be filled. The sprite in
    // each proves that its file was read.
    for (int level = 1; level <= GXLayerJson2x::kMaxLayoutNesting; ++level) {
        layout = layout->getSubLayerJson("next");
        ASSERT_NE(layout, nullptr) << level;
        EXPECT_NE(layout->getSubSprite("inside"), nullptr) << level;
    }
    // At depth 17 the layer itself exists, but its file is not read, so it has neither the sprite
    // nor a further layer.
    GXLayerJson* tooDeep = layout->getSubLayerJson("next");
    ASSERT_NE(tooDeep, nullptr);
    EXPECT_EQ(tooDeep->getChildrenCount(), 0);
    // The number in this text is written out, so it has to change together with the nesting
    // constant.
    EXPECT_EQ(logLinesWith(app, "layouts nested more than 16 deep"), 1);
}

TEST_F(GXLayoutTest, TheFileFunctionsReadBytesAndTellTheFormat) {
    // Has the keys of both formats at once. The presence of "widgetTree" is enough for the file to
    // count as 1x, even with "Content" beside it.
    app.writeAsset("layouts/old.json", "{\"widgetTree\": {}, \"Content\": {}}");
    EXPECT_EQ(GXLayerJson::readJsonFileData("layouts/old.json"), "{\"widgetTree\": {}, \"Content\": {}}");
    // A file that can't be read gives an empty string, so this result alone does not tell it from
    // an empty file.
    EXPECT_EQ(GXLayerJson::readJsonFileData("layouts/missing.json"), "");
    engine::Json* old = GXLayerJson::readJsonFromFile("layouts/old.json");
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(GXLayerJson::isJson1x(old));
    // Items are counted from 0 across the object's members. With two members, index 1 is the last
    // and index 2 gives null.
    EXPECT_NE(GXLayerJson::Json_getItemAt(old, 1), nullptr);
    EXPECT_EQ(GXLayerJson::Json_getItemAt(old, 2), nullptr);
    // The caller owns the parsed tree and hands it back here, after which neither it nor its items
    // may be used.
    GXLayerJson::disposeJson(old);
    EXPECT_EQ(GXLayerJson::readJsonFromFile("layouts/missing.json"), nullptr);
}
