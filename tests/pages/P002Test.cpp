// The pet choice page: the list's entrance on the first and later entries of a run, and a page whose own
// set-up leaves pet-button taps and list drags without effect.

#include "pages/P002.h"

#include <gtest/gtest.h>

#include "app/PLoader.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollItem.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSprite.h"
#include "PetChoiceArt.h"
#include "PlaceholderArt.h"
#include "support/TestApp.h"

namespace {

namespace art = placeholderart::petchoice;

// Runs the pet choice page in a test app, with touches and time stepped by hand, and checks where
// its list, items, pet buttons and child nodes end up. Each test gets its page from the registry
// through `enter`, or through `enterSettled` when the entrance must be over before positions are
// read. The two item-drag tests then hang a set of the page's own handlers on the items with
// `wireItems`, while the last test leaves the page as it sets itself up. Child counts taken before
// a press are the baseline that shows a temporary copy appearing and going away again.
constexpr int kItemCount = art::kItemCount;

class P002Test : public ::testing::Test {
protected:
    P002Test() { placeholderart::writePages(app.assetsPath(), {"petchoice"}); }

    /// A new page from the registry in a new running scene, its transition finished.
    P002* enter() {
        // Goes through the loader so that the page is made by its registered creator. A missing
        // loader, a missing async selector or a page of another type gives null, which callers
        // must check before using the page.
        const PLoader* loader = PLoader::getLoader(GAME_PET_CHOICE);
        if (!loader || !loader->getAsyncLoadSceneSelector()) return nullptr;
        auto* page = dynamic_cast<P002*>(loader->getCreateSceneSelector()(nullptr));
        if (!page) return nullptr;
        app.runInNewScene(page);
        return page;
    }
    /// `enter`, then the entrance's time.
    P002* enterSettled() {
        P002* page = enter();
        // The first entrance, the longer one, is over by 1.25 s in the test below, so 1.5 s covers
        // either kind.
        if (page) app.step(1.5);
        return page;
    }
    static GXScrollLayer* listOf(P002* page) { return page->getSceneJson()->getSubScrollLayer("petListView"); }
    /// World centre of the list's item.
    static engine::Vec2 itemCentre(GXScrollLayer* list, int index) {
        // The box is converted with the list's own transform, so the result holds only for where
        // the list stands now. Ask for it after the entrance, and again after any scroll.
        const engine::Rect box = list->getItem(index)->getContentNode()->getBoundingBox();
        return list->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    /// A finger pressed at `from`, moved there in ten frames, and not lifted.
    void pressAndMove(const engine::Vec2& from, const engine::Vec2& to) {
        app.touchBegan(0, from);
        // Each move follows a rendered frame, so the page sees a gradual drag and not one jump.
        // Dividing by 10.0f keeps the fraction from being cut to 0, and step 10 lands exactly on
        // `to`.
        for (int step = 1; step <= 10; ++step) {
            app.stepFrames(1);
            app.touchMoved(0, from + (to - from) * (step / 10.0f));
        }
        // One more frame lets the last move take effect before the caller checks the state. Touch
        // 0 is still down, so the caller has to end it.
        app.stepFrames(1);
    }

    testsupport::TestApp app;
};

// Follows one first entry through time: hidden at the far end at 0 s, slid up by 0.5 s, on its way
// back at 0.75 s and at rest by 1.25 s. The first `enter` must come before any other entry in the
// test, because the second one takes the shorter path.
TEST_F(P002Test, TheFirstEntryOfARunShowsTheListScrollingBackFromItsEnd) {
    P002* page = enter();
    ASSERT_NE(page, nullptr);
    GXScrollLayer* list = listOf(page);
    ASSERT_NE(list, nullptr);
    // The saved position is the resting place, readable while the list itself still stands
    // elsewhere.
    const engine::Vec2 start = list->getSavedPosition();
    const float end = list->getMinPosition();
    // Ensures real scrolling distance; with content that barely overflows, the strict "between
    // start and end" checks below would prove little.
    ASSERT_LT(end, start.x - 100.0f);

    // At the end of the content, 200 points low and hidden until the slide begins.
    EXPECT_FLOAT_EQ(list->getPositionX(), end);
    EXPECT_FLOAT_EQ(list->getPositionY(), start.y - 200.0f);
    EXPECT_FALSE(list->isVisible());
    app.step(0.5);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FLOAT_EQ(list->getPositionY(), start.y);
    EXPECT_FLOAT_EQ(list->getPositionX(), end);
    app.step(0.25);
    EXPECT_LT(list->getPositionX(), start.x);
    EXPECT_GT(list->getPositionX(), end);
    app.step(0.5);
    EXPECT_EQ(list->getPosition(), start);

    // A later entry only slides in.
    page = enter();
    ASSERT_NE(page, nullptr);
    list = listOf(page);
    // Compared with the resting place of the first page, which works because both pages come from
    // the same layout.
    EXPECT_EQ(list->getPosition(), start - engine::Vec2(0, 200));
    // Eight samples over 1.6 s outlast the first entrance, so a scroll back from the end would
    // show up as a changed x in one of them.
    for (int step = 0; step < 8; ++step) {
        app.step(0.2);
        EXPECT_FLOAT_EQ(list->getPositionX(), start.x);
    }
    EXPECT_EQ(list->getPosition(), start);
}

using Filter = bool (P002::*)(engine::Node*, GXTouchEvent*);
using Ended = void (P002::*)(engine::Node*, GXTouchEvent*);

/// Puts one set of the page's item handlers on every item of the list, as a page using them would.
void wireItems(P002* page, GXScrollLayer* list, Filter touchAble, Filter willMoveTo, Ended touchEnded) {
    for (GXScrollItem* record : list->getItems()) {
        GXBase* item = record->getContentBase();
        // The handlers capture the page as a plain pointer and the member pointers by value, since
        // the parameters are gone once this function returns. The page must therefore outlive any
        // touch on its items.
        item->setOnTouchAble([page, touchAble](engine::Node* n, GXTouchEvent* e) { return (page->*touchAble)(n, e); });
        item->setOnWillMoveTo([page, willMoveTo](engine::Node* n, GXTouchEvent* e) { return (page->*willMoveTo)(n, e); });
        item->setOnTouchEnded([page, touchEnded](engine::Node* n, GXTouchEvent* e) { (page->*touchEnded)(n, e); });
    }
}

// Drags the same item to two heights. Each case enters a new page, because a drop on a button
// takes the item out of the list for good.
TEST_F(P002Test, AnItemDraggedUpOntoAPetButtonGivesItsPictureElseItReturns) {
    struct Case {
        const char* what;
        float dropY;
        bool onButton;
    };
    // The midpoint of this edge and the list's top is the miss case: above the list, yet below
    // every button.
    const float buttonsBottom = static_cast<float>(art::kButtonY - art::kButtonSide / 2);
    const float listTop = static_cast<float>(art::kListY + art::kListHeight);
    const Case cases[] = {{"onto Pet_2", static_cast<float>(art::kButtonY), true},
                          {"between list and buttons", (buttonsBottom + listTop) / 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P002* page = enterSettled();
        ASSERT_NE(page, nullptr);
        GXLayerJson* layout = page->getSceneJson();
        GXScrollLayer* list = listOf(page);
        wireItems(page, list, &P002::onPetScrollItemTouchAble, &P002::onPetScrollItemWillMoveTo,
                  &P002::onPetScrollItemTouchEnded);
        const size_t layoutChildren = layout->getChildrenCount();
        engine::Node* item = list->getItem(1)->getContentNode();
        const engine::Vec2 itemPlace = item->getPosition();
        // Button names count from 1 and list items from 0, so "Pet_2" is the button over item 1.
        // That is why the picture check below pairs `itemPicture(1)` with `buttonPicture(2)`.
        auto* button = static_cast<GXSprite*>(layout->getSubNode("Pet_2"));

        const engine::Vec2 from = itemCentre(list, 1);
        // Only 10 points sideways, so the drag is nearly vertical and the drop height alone
        // decides the case.
        const engine::Vec2 drop(from.x - 10.0f, c.dropY);
        pressAndMove(from, drop);
        // Checked with the finger still down: the list must not scroll under the drag, and the
        // hidden original is represented by the copy added to the layout.
        EXPECT_TRUE(list->isScrollPaused());
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(layout->getChildrenCount(), layoutChildren + 1) << "the floating copy";
        EXPECT_EQ(button->getColor(), c.onButton ? engine::Color3B::RED : engine::Color3B::WHITE);
        app.touchEnded(0, drop);
        app.step(1.0);

        EXPECT_FALSE(list->isScrollPaused());
        EXPECT_EQ(layout->getChildrenCount(), layoutChildren);
        EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(button->getSpriteFileName(), c.onButton ? art::itemPicture(1) : art::buttonPicture(2));
        EXPECT_EQ(list->getItemCount(), c.onButton ? kItemCount - 1 : kItemCount);
        // The item is looked at only when it went back. After a drop on the button it has left the
        // list, and nothing here retains it.
        if (!c.onButton) {
            EXPECT_TRUE(item->isVisible());
            EXPECT_EQ(item->getPosition(), itemPlace);
            EXPECT_FLOAT_EQ(item->getRotation(), 0.0f);
        }
    }
}

// Runs both sideways handler sets over the same steps. They differ in drag direction and in
// whether a copy stays in the list meanwhile, and both must end with the list as it was.
TEST_F(P002Test, ItemsDraggedOutSidewaysComeBackToTheList) {
    struct Case {
        const char* what;
        Filter touchAble;
        Filter willMoveTo;
        Ended touchEnded;
        float dragX;
        /// Extra children of the list while the item is out.
        size_t leftBehind;
    };
    const Case cases[] = {
        {"left, out of its record", &P002::onPetScrollRightItemTouchAble, &P002::onPetScrollRightItemWillMoveTo,
         &P002::onPetScrollRightItemTouchEnded, -120.0f, 0},
        {"right, leaving a faint copy", &P002::onPetScrollLeftItemTouchAble, &P002::onPetScrollLeftItemWillMoveTo,
         &P002::onPetScrollLeftItemTouchEnded, 120.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P002* page = enterSettled();
        ASSERT_NE(page, nullptr);
        GXLayerJson* layout = page->getSceneJson();
        GXScrollLayer* list = listOf(page);
        wireItems(page, list, c.touchAble, c.willMoveTo, c.touchEnded);
        const size_t layoutChildren = layout->getChildrenCount();
        const size_t listChildren = list->getChildrenCount();
        engine::Node* item = list->getItem(2)->getContentNode();

        const engine::Vec2 from = itemCentre(list, 2);
        // The 5 points upward are small against 120 sideways, so the drag still counts as a
        // sideways one.
        pressAndMove(from, from + engine::Vec2(c.dragX, 5.0f));
        EXPECT_TRUE(list->isScrollPaused());
        EXPECT_EQ(layout->getChildrenCount(), layoutChildren + 1) << "the following copy";
        // One child more for the set that leaves a faint copy, none for the other. After the lift
        // both must be back at the baseline.
        EXPECT_EQ(list->getChildrenCount(), listChildren + c.leftBehind);
        app.touchEnded(0, from + engine::Vec2(c.dragX, 5.0f));
        app.step(1.0);

        EXPECT_FALSE(list->isScrollPaused());
        EXPECT_EQ(layout->getChildrenCount(), layoutChildren);
        EXPECT_EQ(list->getChildrenCount(), listChildren);
        EXPECT_EQ(list->getItemCount(), kItemCount);
        // The very same node must be back at its old index, not a copy put in its place.
        EXPECT_EQ(list->getItem(2)->getContentNode(), item);
        EXPECT_TRUE(item->isVisible());
    }
}

// The loader takes a plain function pointer, which cannot capture anything, so the count has to
// live outside the test.
int g_findDifferencesBuilt = 0;

engine::Node* buildFindDifferences(void*) {
    ++g_findDifferencesBuilt;
    return engine::Scene::create();
}

// No `wireItems` here: only what the page sets up itself may react to the taps and drags, and
// nothing is expected to change.
TEST_F(P002Test, PetButtonTapsAndListDragsChangeNothing) {
    // A global keeps its value between tests, so the count starts afresh.
    g_findDifferencesBuilt = 0;
    // Stands for the game a pet button could lead to. It is made before the page and lives to the
    // end of the test, so that any attempt to open that game would be counted.
    const PLoader findDifferences(GAME_FIND_DIFFERENCES, &buildFindDifferences, nullptr);
    P002* page = enterSettled();
    ASSERT_NE(page, nullptr);
    // Kept for the checks even if the page were left.
    page->retain();
    GXLayerJson* layout = page->getSceneJson();
    GXScrollLayer* list = listOf(page);
    const size_t layoutChildren = layout->getChildrenCount();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();

    for (int button = 1; button <= 6; ++button) {
        app.tapNode(layout->getSubNode("Pet_" + std::to_string(button)));
        app.step(0.5);
    }
    // An item dragged up out of the list onto the pet button above it, then a sideways drag of the list.
    engine::Node* item = list->getItem(1)->getContentNode();
    // Keeps the node valid for the checks even if a drag took it out of the list; released at the
    // end.
    item->retain();
    const engine::Vec2 itemPlace = item->getPosition();
    const engine::Rect box = item->getBoundingBox();
    const engine::Vec2 from = list->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    app.drag(from, engine::Vec2(from.x - 10, static_cast<float>(art::kButtonY)), 10);
    app.step(0.5);
    app.drag(from, from + engine::Vec2(-150, 0), 10);
    // Leaves time for leftover scrolling or a scene change to finish, so that a late effect is
    // caught too.
    app.step(3.0);

    EXPECT_EQ(g_findDifferencesBuilt, 0);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    EXPECT_FALSE(list->isScrollPaused());
    EXPECT_EQ(list->getItemCount(), kItemCount);
    EXPECT_EQ(layout->getChildrenCount(), layoutChildren);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->getPosition(), itemPlace);
    for (int button = 1; button <= art::kButtonCount; ++button) {
        auto* sprite = dynamic_cast<GXSprite*>(layout->getSubNode("Pet_" + std::to_string(button)));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFileName(), art::buttonPicture(button));
        EXPECT_EQ(sprite->getColor(), engine::Color3B::WHITE);
    }
    item->release();
    page->release();
}

}  // namespace
