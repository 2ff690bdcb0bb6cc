/*
 * Checks the items of the scroll layers through their life: records made from files or nodes,
 * layout by the initialisers, timed insertion and removal, selection and background. Records go
 * into a layer through initWithItems() or insertItem(), and each node's tag is kept equal to its
 * item's index. Insertions and removals change the item list at once but finish later under a
 * numbered schedule key, so the tests step the virtual time and look at the state before and
 * after. The fixture supplies the running scene, the windows, which start at (100, 100), and the
 * records.
 */
#include <string>
#include <utility>
#include <vector>

#include "framework/GXScrollFixture.h"
#include "framework/GXTestNode.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using gxscrolltest::GXScrollTest;

namespace {

constexpr float kTolerance = 0.01f;

// Positions in item order along the scroll axis: x for a horizontal layer, y for a vertical one.
// Every item must still have its node, because the node is read without a check.
std::vector<float> positionsAlong(const GXScrollLayer* layer) {
    std::vector<float> along;
    for (GXScrollItem* item : layer->getItems()) {
        const Vec2 at = item->getContentNode()->getPosition();
        along.push_back(layer->isHScrollbox() ? at.x : at.y);
    }
    return along;
}

}  // namespace

// ---- item records ----

TEST_F(GXScrollTest, RecordsFromFilesSkipPicturesThatCannotBeLoaded) {
    std::vector<GXScrollItem*> records =
        GXScrollItem::create({"pics/tile.png", "pics/missing.png", "pics/tile.png"}, 30.0f, 40.0f, 0.5f);
    ASSERT_EQ(records.size(), 2u);
    // A tag is the index in the list of files and not in the result, so the skipped file leaves a
    // gap at 1. The size is the 90 point picture at scale 0.5, which is 45.
    const int tags[] = {0, 2};
    for (size_t i = 0; i < records.size(); ++i) {
        GXScrollItem* record = records[i];
        EXPECT_EQ(record->getReferenceCount(), 2u) << "the list's own reference";
        ASSERT_NE(record->getContentNode(), nullptr);
        EXPECT_EQ(record->getContentNode()->getTag(), tags[i]);
        EXPECT_EQ(record->getContentNode()->getPosition(), Vec2(30.0f, 40.0f));
        EXPECT_FLOAT_EQ(record->getWidth(), 45.0f);
        EXPECT_FLOAT_EQ(record->getHeight(), 45.0f);
        EXPECT_EQ(record->getContentBase()->nodeInstance(), record->getContentNode());
    }
    // The records are kept over the frame but their sprites are not. This shows that a record does
    // not own its node and notices when the node goes away.
    for (GXScrollItem* record : records) record->retain();
    app.stepFrames(1);
    EXPECT_EQ(records[0]->getContentNode(), nullptr) << "the sprites were not kept: the records read null";
    EXPECT_EQ(records[0]->getContentBase(), nullptr);
    // Two releases for each record: one for the retain above and one for the reference that the
    // list came with.
    for (GXScrollItem* record : records) {
        record->release();
        record->release();
    }
}

// ---- initialisers ----

TEST_F(GXScrollTest, ItemsAreLaidOutFromTheWindowsStartWithSpacingOrAnchors) {
    // The last argument of the initialiser, 5, is a gap before the first item. Without spacing a
    // node stays centred in its slot: 100 + 5 + 50 = 155, then 100 further each time. With spacing
    // 10 the anchor moves to the leading edge: 105, then 105 + 100 + 10 = 215. A vertical layer
    // counts down from the window's top at 400, so its first item is at 345 or 395.
    const struct {
        const char* name;
        bool vertical;
        float spacing;
        std::vector<float> along;
        Vec2 anchor;
        float pages;
    } cases[] = {
        {"horizontal, anchors kept", false, 0.0f, {155, 255, 355}, Vec2(0.5f, 0.5f), 1.0f},
        {"horizontal, spaced from the left edge", false, 10.0f, {105, 215, 325}, Vec2(0.0f, 0.5f), 2.0f},
        {"vertical, anchors kept, top first", true, 0.0f, {345, 245, 145}, Vec2(0.5f, 0.5f), 1.0f},
        {"vertical, spaced from the top edge", true, 10.0f, {395, 285, 175}, Vec2(0.5f, 1.0f), 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXScrollLayer* layer = c.vertical ? static_cast<GXScrollLayer*>(GXVScrollLayer::create())
                                          : static_cast<GXScrollLayer*>(GXHScrollLayer::create());
        const std::vector<GXScrollItem*> records = lazyRecords(3);
        layer->initWithItems(records, c.vertical ? verticalWindow() : horizontalWindow(), nullptr, false, 255,
                             engine::Color3B::WHITE, false, false, false, c.spacing, 5.0f);
        EXPECT_EQ(positionsAlong(layer), c.along);
        EXPECT_FLOAT_EQ(layer->getPageCount(), c.pages);
        EXPECT_TRUE(tagsAreIndices(layer));
        EXPECT_EQ(layer->getPreSelectedItem(), -2);
        for (GXScrollItem* record : records) {
            engine::Node* node = record->getContentNode();
            EXPECT_EQ(node->getParent(), layer);
            EXPECT_EQ(node->getAnchorPoint(), c.anchor);
            EXPECT_EQ(c.vertical ? node->getPositionX() : node->getPositionY(), 150.0f) << "across: unchanged";
            EXPECT_FALSE(record->getContentBase()->isTouchSwallowsTouches());
            EXPECT_EQ(record->getContentBase()->getSavedPosition(), node->getPosition());
        }

        // Rebuilt from its own items, whose nodes are its children.
        layer->initWithItems(records, c.vertical ? verticalWindow() : horizontalWindow(), nullptr, false, 255,
                             engine::Color3B::WHITE, false, false, false, c.spacing, 5.0f);
        // The old children have to go before the nodes are added again, and the records must
        // survive that. The second pass also starts from the moved anchors and positions and still
        // has to give the same layout.
        EXPECT_EQ(layer->getChildrenCount(), 3);
        EXPECT_EQ(positionsAlong(layer), c.along);
    }
}

TEST_F(GXScrollTest, ItemsTakeAPriorityAheadOfTheLayerAndThePressEffectAsGiven) {
    GXHScrollLayer* layer = GXHScrollLayer::create();
    // The priority is set before the items are given, because the initialiser derives theirs from
    // it: one lower than the layer's -20 is -21.
    layer->setTouchPriority(-20);
    const std::vector<GXScrollItem*> records = lazyRecords(2);
    layer->initWithItems(records, horizontalWindow(), nullptr, false, 180, engine::Color3B(90, 90, 90), true,
                         false, false, 0.0f, 0.0f);
    GXBase* base = records[0]->getContentBase();
    EXPECT_EQ(base->getTouchPriority(), -21);
    EXPECT_TRUE(base->isClickAble());
    EXPECT_EQ(base->getEffectOpacity(), 180);
    EXPECT_EQ(base->getEffectColor(), engine::Color3B(90, 90, 90));

    // The same records go in again, so the effect and click settings of the first pass must be
    // overwritten and not merely left unset.
    layer->initWithItems(records, horizontalWindow(), nullptr, false, 255, engine::Color3B::WHITE, false, false,
                         false, 0.0f, 0.0f);
    EXPECT_FALSE(base->getClickEffect()) << "255 and white: no press effect";
    EXPECT_FALSE(base->isClickAble());
}

TEST_F(GXScrollTest, AnEmptyListLeavesTheLayerEmptyWithItsPages) {
    // Eight items of 100 points in a window of 300 need 800 / 300 pages, rounded up to 3. An empty
    // list removes the items but leaves this count and the current page as they were.
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    layer->showPage(1, true, false);
    layer->initWithItems({}, horizontalWindow(), nullptr, false, 255, engine::Color3B::WHITE, false, false, true,
                         0.0f, 0.0f);
    EXPECT_EQ(layer->getItemCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    EXPECT_FLOAT_EQ(layer->getPageCount(), 3.0f);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 1.0f);
}

TEST_F(GXScrollTest, SubNodesBecomeItemsReachingToTheMidpointsOfTheGaps) {
    const struct {
        const char* name;
        bool vertical;
        // Framework children as (start, length) along the axis, in the order they are added.
        std::vector<std::pair<float, float>> children;
        // Expected length of each item in scroll order, followed by the index in `children` of the
        // node it must hold. In the horizontal case the nodes span 0 to 80, 100 to 180 and 220 to
        // 280, and the plain node starts at 300. The gaps are halved at 90, 200 and 290, which
        // gives 90, 110 and 90. In the vertical case the first item starts at the layer's top,
        // 300, and the borders are 190, 80 and -10.
        std::vector<float> extents;
        std::vector<int> order;
    } cases[] = {
        {"horizontal, left to right", false, {{220, 60}, {0, 80}, {100, 80}}, {90, 110, 90}, {1, 2, 0}},
        {"vertical, top down", true, {{0, 60}, {200, 80}, {100, 80}}, {110, 110, 90}, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXScrollLayer* layer = c.vertical ? static_cast<GXScrollLayer*>(GXVScrollLayer::create())
                                          : static_cast<GXScrollLayer*>(GXHScrollLayer::create());
        layer->setContentSize(Size(300.0f, 300.0f));
        layer->setPosition(20.0f, 30.0f);
        std::vector<gxtest::TestGXNode*> nodes;
        for (const auto& [start, length] : c.children) {
            const Size size = c.vertical ? Size(50.0f, length) : Size(length, 50.0f);
            nodes.push_back(gxtest::TestGXNode::create(size, c.vertical ? Vec2(10.0f, start) : Vec2(start, 10.0f)));
            layer->addChild(nodes.back());
        }
        // A plain node bounds the gap after the last framework child but is no item.
        engine::Node* plain = engine::Node::create();
        plain->setContentSize(Size(20.0f, 20.0f));
        plain->setPosition(c.vertical ? Vec2(10.0f, -40.0f) : Vec2(300.0f, 10.0f));
        layer->addChild(plain);

        layer->initWithSubNodes(true);
        ASSERT_EQ(layer->getItemCount(), 3);
        EXPECT_EQ(layer->getScrollRect(), Rect(20.0f, 30.0f, 300.0f, 300.0f));
        EXPECT_EQ(layer->getFirstPagePosition(), Vec2(20.0f, 30.0f));
        EXPECT_TRUE(layer->isClipAreaEnabled());
        for (int i = 0; i < 3; ++i) {
            GXScrollItem* item = layer->getItem(i);
            EXPECT_EQ(item->getContentNode(), nodes[static_cast<size_t>(c.order[static_cast<size_t>(i)])]) << i;
            EXPECT_EQ(item->getContentNode()->getTag(), i);
            EXPECT_FLOAT_EQ(c.vertical ? item->getHeight() : item->getWidth(), c.extents[static_cast<size_t>(i)]);
            // Across the axis an item takes the layer's whole side and not the 50 points of its
            // node.
            EXPECT_FLOAT_EQ(c.vertical ? item->getWidth() : item->getHeight(), 300.0f);
        }
        EXPECT_FALSE(nodes[0]->isTouchSwallowsTouches());
        EXPECT_EQ(layer->getItem(plain), nullptr) << "a plain node's tag is no index";
    }
}

// ---- insertion and removal ----

TEST_F(GXScrollTest, AnInsertionIntoAnEmptyLayerLandsHalfANodeIntoTheWindow) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>({});
    int calls = 0;
    GXSprite* sprite = GXSprite::create("pics/tile.png", true);
    sprite->setPositionY(150.0f);
    // With no neighbours the node's own width counts: 100 + 90 / 2 = 145, and not the 150 that
    // half of the 100 point slot would give. The height the sprite already had is kept.
    const Vec2 point = layer->insertItem(0, GXScrollItem::create(sprite, 100.0f, 100.0f), 0.2f,
                                         [&](GXScrollLayer* from) {
                                             EXPECT_EQ(from, layer);
                                             ++calls;
                                         },
                                         0.1f);
    EXPECT_EQ(point, Vec2(145.0f, 150.0f));
    EXPECT_EQ(sprite->getTag(), 0);
    // The number in the key comes from the shared counter s_scheduleNo, so the counter has to
    // stand at 0 when the test begins.
    EXPECT_TRUE(layer->isScheduled("scrollInsertItemKey1"));
    // The insertion takes the delay of 0.1 plus the duration of 0.2, so it is still pending at
    // 0.25 seconds and done at 0.35.
    app.step(0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sprite->getParent(), nullptr) << "joins only when the insertion is done";
    app.step(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->getParent(), layer);
    EXPECT_EQ(sprite->getPosition(), point);
    EXPECT_EQ(sprite->getSavedPosition(), point);
    // More time must not fire the callback again: the schedule runs once.
    app.step(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(GXScrollTest, AnInsertionInTheMiddleMovesTheLaterItemsAlong) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(3));
    GXSprite* sprite = GXSprite::spriteWithoutLoad("pics/tile.png");
    const Vec2 point = layer->insertItem(1, GXScrollItem::create(sprite, 100.0f, 100.0f), 0.2f, nullptr, 0.1f);
    EXPECT_FLOAT_EQ(point.x, 250.0f) << "the middle of its slot";
    EXPECT_TRUE(tagsAreIndices(layer));
    app.step(0.05);
    // The new item is already in the list at index 1, but its node still has its initial x of 0,
    // while the old items stand at 150, 250 and 350.
    EXPECT_EQ(positionsAlong(layer), (std::vector<float>{150, 0, 250, 350})) << "the later items wait the delay";
    app.step(0.3);
    EXPECT_EQ(positionsAlong(layer), (std::vector<float>{150, 250, 350, 450}));
    EXPECT_FLOAT_EQ(layer->getItem(3)->getContentBase()->getSavedPosition().x, 450.0f);
    // Four items of 100 are 400 points long in a window of 300, so the content can move by 300 -
    // 400 = -100.
    EXPECT_FLOAT_EQ(layer->getMinPosition(), -100.0f) << "the content was refreshed";

    layer->addItem(GXScrollItem::create(GXSprite::spriteWithoutLoad("pics/tile.png"), 100.0f, 100.0f), 0.0f,
                   nullptr, 0.0f);
    // Even with no duration and no delay the insertion is finished by the schedule, so frames have
    // to run before the position is read.
    app.stepFrames(2);
    // The window starts at 100, four items take 400 and the new slot 100, so the slot ends at 600
    // and the node is expected 4 points before that.
    EXPECT_NEAR(positionsAlong(layer).back(), 100.0f + 400.0f + 100.0f - 4.0f, kTolerance)
        << "last: its far edge at the slot's";
    EXPECT_TRUE(tagsAreIndices(layer));
}

TEST_F(GXScrollTest, RemovalsScheduleDistinctKeysThatAllRun) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(4));
    GXScrollItem* stranger = GXScrollItem::create(nullptr, 1.0f, 1.0f);
    // An index past the end, a negative index and a record that the layer does not hold are all
    // ignored without using up a schedule number.
    layer->removeItem(4, 0.2f, true, nullptr);
    layer->removeItem(-1, 0.2f, true, nullptr);
    layer->removeItem(stranger, 0.2f, true, nullptr);
    EXPECT_EQ(GXScrollLayer::s_scheduleNo, 0) << "nothing to remove, no key";

    int calls = 0;
    const auto counted = [&](GXScrollLayer*) { ++calls; };
    engine::Node* first = layer->getItem(0)->getContentNode();
    // Both nodes are fetched before the removals, because the indices shift as soon as an item is
    // taken out.
    engine::Node* last = layer->getItem(3)->getContentNode();
    layer->removeItem(first, 0.2f, true, counted);
    // Index 0 now means the item that was second. With false its node stays a child for the time
    // being, so three of the four nodes are left at the check below.
    layer->removeItem(0, 0.2f, false, counted);
    EXPECT_TRUE(layer->isScheduled("scrollRemoveItemKey1"));
    EXPECT_TRUE(layer->isScheduled("scrollRemoveItemKey2"));
    EXPECT_EQ(layer->getItemCount(), 2);
    EXPECT_TRUE(tagsAreIndices(layer));
    EXPECT_EQ(layer->getChildrenCount(), 3) << "only the first node left at once";
    app.step(0.25);
    EXPECT_EQ(calls, 2);
    // The last item started at 450, and each removal moves it 100 points back. Both schedules have
    // to run in full, so one must not replace the other.
    EXPECT_FLOAT_EQ(last->getPositionX(), 250.0f) << "both gaps closed";
    EXPECT_FLOAT_EQ(layer->getMinPosition(), 0.0f) << "two items fit the window";
}

TEST_F(GXScrollTest, APendingInsertionDroppedWithTheLayerLetsGoOfItsNode) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(2));
    bool destroyed = false;
    auto* sprite = gxspritetest::TrackedSprite::withoutLoad("pics/tile.png", &destroyed);
    int calls = 0;
    // The pending insertion is what keeps the sprite alive, since it has no parent yet.
    layer->insertItem(1, GXScrollItem::create(sprite, 100.0f, 100.0f), 0.5f, [&](GXScrollLayer*) { ++calls; },
                      0.0f);
    // The extra reference keeps the layer readable after its parent has let it go. Leaving the
    // scene drops the schedule, so the callback never comes and the sprite is freed.
    layer->retain();
    layer->removeFromParent();
    app.step(1.0);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(calls, 0);
    // The record stays in the list without its node, so code that walks the items after this has
    // to expect a null node.
    EXPECT_EQ(layer->getItem(1)->getContentNode(), nullptr);
    layer->release();
}

// ---- selection and background ----

TEST_F(GXScrollTest, SelectionSwitchesTheCopiedPictureVariant) {
    GXHScrollLayer* layer = GXHScrollLayer::create();
    {
        // The suffix is built at run time in a scope that ends before it is used. A layer that
        // kept only the pointer would read freed memory at the first selection.
        const std::string suffix = std::string("_") + "sel";
        layer->setSpriteItemSelectedSuffix(suffix.c_str(), nullptr);
    }
    const std::vector<GXScrollItem*> records = tileRecords(3);
    layer->initWithItems(records, horizontalWindow(), nullptr, false, 255, engine::Color3B::WHITE, true, false,
                         true, 0.0f, 0.0f);
    scene->addChild(layer);
    const auto file = [&](int i) { return static_cast<GXSprite*>(records[static_cast<size_t>(i)]->getContentNode())->getSpriteFileName(); };

    layer->setSelectedItem(1);
    EXPECT_EQ(file(1), "pics/tile_sel.png");
    layer->setSelectedItem(2);
    EXPECT_EQ(file(1), "pics/tile.png");
    EXPECT_EQ(file(2), "pics/tile_sel.png");
    EXPECT_EQ(layer->getPreSelectedItem(), 1);
    // An index without an item is accepted: it is stored as the selection, the last item gets its
    // normal picture back and no other item changes.
    layer->setSelectedItem(9);
    EXPECT_EQ(layer->getSelectedItem(), 9);
    EXPECT_EQ(layer->getPreSelectedItem(), 2);
    EXPECT_EQ(file(2), "pics/tile.png");
}

TEST_F(GXScrollTest, ABackgroundReplacesTheLastOne) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(2));
    GXSprite* first = GXSprite::create("pics/tile.png", true);
    GXSprite* second = GXSprite::create("pics/tile.png", true);
    layer->setBackground(first, 10.0f, 20.0f);
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(first->getLocalZOrder(), -1000);
    EXPECT_EQ(first->getPosition(), Vec2(10.0f, 20.0f));
    layer->setBackground(second, 0.0f, 0.0f);
    EXPECT_EQ(first->getParent(), nullptr);
    // The frame lets pending releases happen, so from here on the layer is what holds the second
    // sprite. Setting it again must not remove it first, or it would be freed while being added.
    app.stepFrames(1);
    layer->setBackground(second, 5.0f, 5.0f);
    EXPECT_EQ(second->getParent(), layer) << "given again, it stays";
    // The rebuild replaces the children while a background is set, and the frame after it lets
    // released nodes go. Clearing the background then has to work from that state and leave just
    // the two items.
    layer->initWithItems(lazyRecords(2), horizontalWindow(), nullptr, false, 255, engine::Color3B::WHITE, false,
                         false, true, 0.0f, 0.0f);
    app.stepFrames(1);
    layer->setBackground(nullptr, 0.0f, 0.0f);
    EXPECT_EQ(layer->getChildrenCount(), 2);
}
