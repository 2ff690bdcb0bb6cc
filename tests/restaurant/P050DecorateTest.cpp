// The decoration editor: the silent restore and the preload of its pictures, animated changes, sparkles, voices
// and the shown decorations.
#include "P050Fixture.h"

#include <cmath>
#include <cstdio>

#include "app/trkit/TRSnapshotLayer.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "support/ImageFixtures.h"
#include "state/GameSaveData.h"
#include "state/HeartPurchased.h"
#include "ui/ScrollDoubleLayer.h"

namespace restauranttest {
namespace {

// A node that is null or not a GXSprite gives "(no sprite)", so a wrong node shows up as a
// readable mismatch instead of a null dereference.
std::string pictureOf(engine::Node* node) {
    auto* sprite = dynamic_cast<GXSprite*>(node);
    return sprite ? sprite->getSpriteFileName() : "(no sprite)";
}

// The number is padded to three digits, so 6 gives "deco006". That is both the node's name in the
// layout and the text the page keeps in shownDecos, so the two can be compared directly.
std::string decoName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "deco%03d", n);
    return name;
}

// The page pointer stays null until a test assigns the result of enter() to it, and the helpers
// read it without a check. A test therefore enters the page before it calls any of them.
class P050DecorateTest : public P050Test {
protected:
    // The lookup goes through the layer because "wall" and "floor" both hold children named f001
    // to f004; the child's name alone would not tell them apart.
    engine::Node* child(const std::string& layer, const std::string& name) const {
        return page->node(layer)->getChildByName(name);
    }
    // The prefix carries two zeros, so this works for single-digit chairs; the layout has chairs 1
    // to 6.
    engine::Node* chair(int n) const { return page->node("chair00" + std::to_string(n)); }
    bool decoShown(int n) const { return page->node(decoName(n))->isVisible(); }

    /// A picker item of the decoration, under its background selected or not.
    GXSprite* decoItem(int n, bool selected) {
        // The selection flag lives on the background while the category and number live on the
        // item inside it, and the drop handler is given the item. Both nodes are needed to stand
        // for a picker entry. Adding the background to the page keeps the pair alive after this
        // call; the vector holds plain pointers and owns nothing.
        GXSprite* background = GXSprite::create();
        GXSprite* item = GXSprite::create();
        background->addChild(item);
        background->setIsSelected(selected);
        item->setUserString("p002_deco");
        item->setUserTag(static_cast<float>(n));
        items.push_back(background);
        page->addChild(background);
        return item;
    }
    // This goes through the drop handler rather than straight to changeTool, so the selected state
    // of the background takes part in the result.
    void tapDeco(int n) { page->onItemDragEnd(decoItem(n, true), nullptr); }

    P050Probe* page = nullptr;
    std::vector<GXSprite*> items;
};

/// Stores a choice of every style category and two shown decorations.
void storeChoices() {
    // The choices have to be stored before the page is built or preloaded, because that is when
    // they are read. The indexes differ between several categories, so a picture taken from the
    // wrong category mostly shows as a different number.
    GameSaveData* state = GameSaveData::getInstance();
    state->setChairIndex(2);
    state->setCheckoutIndex(3);
    state->setWallIndex(2);
    state->setFloorIndex(4);
    state->setDeskIndex(5);
    state->setXiangceIndex(3);
    state->setJiangbeiIndex(2);
    state->setMenuIndex(2);
    state->setCleanIndex(3);
    state->setGuileiIndex(4);
    state->setZhaochaIndex(5);
    // Decoration 6 is stored before 2. The restored list is expected as 2, 6, which shows that it
    // follows the numbers and not the order of storing.
    state->setIsDeco(6, true);
    state->setIsDeco(2, true);
}

TEST_F(P050DecorateTest, TheBuildAppliesEveryStoredChoiceSilently) {
    GameSaveData* state = GameSaveData::getInstance();
    storeChoices();
    page = enter();
    // A second is long enough for an animated chair change to travel and swap its pictures, as the
    // chair test below shows, so an animated restore would have left traces by now.
    app.step(1.0);

    // The stored index becomes a three-digit file number, and a suffix picks the part. Wall index
    // 2 gives 002_a for f001 and 002_d for f004, and desk index 5 gives 005_a to 005_c for three
    // desks. The menu board uses _2 and "gaizi" uses _1 of the same number, while the signs of the
    // clean and guilei doors use _s.
    const std::pair<engine::Node*, const char*> pictures[] = {
        {chair(1), "game/02_main/chair/002.png"},
        {chair(6), "game/02_main/chair/002.png"},
        {page->node("cash"), "game/02_main/checkout/003.png"},
        {child("wall", "f001"), "game/02_main/wall/002_a.png"},
        {child("wall", "f004"), "game/02_main/wall/002_d.png"},
        {child("floor", "f002"), "game/02_main/floor/004_b.png"},
        {child("desks", "desk001"), "game/02_main/desk/005_a.png"},
        {child("desks", "desk003"), "game/02_main/desk/005_c.png"},
        {page->node("album"), "game/02_main/xiangce/003.png"},
        {page->node("jiangbeibg"), "game/02_main/jiangbei/002.png"},
        {page->node("008menu"), "game/02_main/menu/002_2.png"},
        {page->node("gaizi"), "game/02_main/menu/002_1.png"},
        {page->node("006clean"), "game/02_main/clean/003.png"},
        {page->node("cleanpaizi"), "game/02_main/clean/003_s.png"},
        {page->node("005guilei"), "game/02_main/guilei/004.png"},
        {page->node("paizi"), "game/02_main/guilei/004_s.png"},
        {page->node("003zhaocha"), "game/02_main/zhaocha/005.png"},
    };
    for (const auto& [node, file] : pictures) EXPECT_EQ(pictureOf(node), file) << node->getName();

    // No camera move, sparkle or voice.
    EXPECT_FLOAT_EQ(page->x(), page->sceneSoftMinX);
    EXPECT_FALSE(page->cameraMoving);
    for (const char* file : {"particles/magic.plist", "particles/magic002.plist", "particles/table.plist",
                             "particles/deco001.plist"})
        EXPECT_EQ(page->sparkles(file), 0) << file;
    EXPECT_EQ(voiced("P002:002"), 0);
    // The eleven restored styles must not count as changes. If they did, the voice that comes with
    // the fourth change would arrive too early.
    EXPECT_EQ(page->decoChangeCount, 0);

    // Chair 3 stays grey while the third desk is not bought.
    EXPECT_TRUE(dynamic_cast<GXBase*>(chair(3))->isGrayEnabled());
    EXPECT_FALSE(dynamic_cast<GXBase*>(chair(2))->isGrayEnabled());

    // The shown decorations in number order: the cancel item switches off 6 first.
    EXPECT_EQ(page->shownDecos, (std::vector<std::string>{"deco002", "deco006"}));
    EXPECT_TRUE(decoShown(2));
    EXPECT_FALSE(decoShown(1));
    // Index 0 is the cancel item. It takes the last entry of the list, so deco006 is hidden and
    // its stored flag cleared, while deco002 stays.
    page->changeTool(nullptr, "p002_deco", 0, true);
    EXPECT_FALSE(decoShown(6));
    EXPECT_FALSE(state->getIsDeco(6));
    EXPECT_TRUE(decoShown(2));
}

TEST_F(P050DecorateTest, ThePagesPreloadDecodesThePicturesOfTheStoredStylesAndThePhotoFrame) {
    storeChoices();
    // This repeats the first and last picture of the multi-part styles from the restore test, and
    // adds the photo frame's background, which does not depend on a stored choice.
    const std::vector<std::string> restored = {
        "game/02_main/chair/002.png",    "game/02_main/checkout/003.png", "game/02_main/wall/002_a.png",
        "game/02_main/wall/002_d.png",   "game/02_main/floor/004_b.png",  "game/02_main/desk/005_a.png",
        "game/02_main/desk/005_c.png",   "game/02_main/xiangce/003.png",  "game/02_main/jiangbei/002.png",
        "game/02_main/menu/002_2.png",   "game/02_main/menu/002_1.png",   "game/02_main/clean/003.png",
        "game/02_main/clean/003_s.png",  "game/02_main/guilei/004.png",   "game/02_main/guilei/004_s.png",
        "game/02_main/zhaocha/005.png",  TRSnapshotLayer::kBackgroundFile};
    // The files must exist before the preload starts. Their content does not matter here, so a 4
    // by 4 picture of one colour is enough to give a texture.
    for (const std::string& file : restored)
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(4, 4, 90, 90, 90, 255)));

    P050::asyncLoadSceneResource();
    // Each pass runs the background work and then a frame, so that finished work can be taken over
    // on the main thread. The limit of 120 frames turns a preload that hangs into a failed check
    // on the task count instead of an endless loop.
    for (int frame = 0; frame < 120 && GXLayerJsonPreload::getInstance()->getTaskCount() > 0; ++frame) {
        app.runBackgroundWork();
        app.stepFrames(1);
    }
    EXPECT_EQ(GXLayerJsonPreload::getInstance()->getTaskCount(), 0);
    for (const std::string& file : restored)
        EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(file), nullptr) << file;
}

TEST_F(P050DecorateTest, WallAndFloorChangeWhereTheyAreAndEveryFourthChangeSpeaks) {
    page = enter();
    const float x = page->x();
    // Walls and floors share one count of changes: the voice comes with the fourth and the eighth,
    // whichever category they belong to. The expected totals therefore step to 1 at the fourth row
    // and to 2 at the last.
    const struct {
        const char* category;
        int index;
        int voicesAfter;
    } changes[] = {{"p002_wall", 2, 0}, {"p002_floor", 3, 0}, {"p002_wall", 4, 0}, {"p002_floor", 2, 1},
                   {"p002_wall", 3, 1}, {"p002_wall", 5, 1}, {"p002_floor", 5, 1}, {"p002_floor", 1, 2}};
    int change = 0;
    for (const auto& c : changes) {
        page->changeTool(nullptr, c.category, c.index, true);
        app.stepFrames(2);
        ++change;
        EXPECT_EQ(voiced("P002:002"), c.voicesAfter) << "change " << change;
        EXPECT_FALSE(page->cameraMoving) << "change " << change;
        EXPECT_FALSE(page->isCanClick()) << "change " << change;
        // A change adds four table sparkles, as many as the wall or the floor has quarters. With
        // only two frames between changes the earlier ones are still in the strip, so the total
        // grows by four: 4, 8, 12, up to 32.
        EXPECT_EQ(page->sparkles("particles/table.plist"), 4 * change) << "change " << change;
    }
    EXPECT_FLOAT_EQ(page->x(), x);
    // The last wall row has index 5 and the last floor row index 1, so these pictures show that
    // the latest change won in each category.
    EXPECT_EQ(pictureOf(child("wall", "f003")), "game/02_main/wall/005_c.png");
    EXPECT_EQ(pictureOf(child("floor", "f001")), "game/02_main/floor/001_a.png");
    EXPECT_EQ(GameSaveData::getInstance()->getFloorIndex(), 1);
    // A category the editor does not know changes nothing.
    page->changeTool(nullptr, "p002_roof", 1, true);
    // Eight changes of four sparkles make 32, and the unknown category adds none.
    EXPECT_EQ(page->sparkles("particles/table.plist"), 32);
}

TEST_F(P050DecorateTest, AChairChangeTravelsThenAlternatesItsSparkleAndKeepsChairThreeGreyUntilBought) {
    page = enter();
    // Taps are switched on first, so that finding them off after the change proves that the change
    // itself locked them.
    page->setCanClick(true);
    page->changeTool(nullptr, "p002_chair", 2, true);
    EXPECT_FALSE(page->isCanClick());
    // The choice is stored at once, but the picture changes only after the camera has arrived.
    // Between the two, the saved index is already 2 while the chair still shows picture 001.
    EXPECT_EQ(pictureOf(chair(1)), "game/02_main/chair/001.png");
    EXPECT_EQ(GameSaveData::getInstance()->getChairIndex(), 2);
    app.step(1.0);
    // This is the strip position that brings kChairsX to the middle of the 1363-point window. A
    // node's window position is the strip's x plus its own x.
    EXPECT_NEAR(page->x(), 1363 / 2.0f - kChairsX, 0.01f);
    EXPECT_TRUE(page->isCanClick());
    EXPECT_EQ(pictureOf(chair(4)), "game/02_main/chair/002.png");
    // One sparkle for each of the six chairs, including chair 3, which takes the new style while
    // it is still grey.
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 6);
    EXPECT_EQ(page->sparkles("particles/magic002.plist"), 0);
    EXPECT_TRUE(dynamic_cast<GXBase*>(chair(3))->isGrayEnabled());

    page->changeTool(nullptr, "p002_chair", 3, true);
    // The camera already stands at the chairs, so 0.2 s is enough where the first change needed
    // the journey.
    app.step(0.2);
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 6);
    EXPECT_EQ(page->sparkles("particles/magic002.plist"), 6);
    EXPECT_TRUE(dynamic_cast<GXBase*>(chair(3))->isGrayEnabled());

    // The purchase is stored before the next change, which then leaves chair 3 in colour. That
    // third change is also back on the first sparkle file, taking its total from 6 to 12.
    HeartPurchased::getInstance()->setUnlockDesk();
    page->changeTool(nullptr, "p002_chair", 1, true);
    app.step(0.2);
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 12);
    EXPECT_FALSE(dynamic_cast<GXBase*>(chair(3))->isGrayEnabled());
}

TEST_F(P050DecorateTest, ACheckoutChangeCyclesTheDecoSparkles) {
    page = enter();
    // The indexes run 1, 2, 3, 4, 5, 1, 2, so no change repeats the style before it. The sparkle
    // files turn in a cycle of six: the seventh change is back at deco001, which then counts 2,
    // while deco006 counts 1. The last index explains picture 002.
    for (int i = 0; i < 7; ++i) {
        page->changeTool(nullptr, "p002_checkout", 1 + i % 5, true);
        app.step(1.0);
    }
    EXPECT_EQ(page->sparkles("particles/deco001.plist"), 2);
    EXPECT_EQ(page->sparkles("particles/deco006.plist"), 1);
    EXPECT_EQ(pictureOf(page->node("cash")), "game/02_main/checkout/002.png");
}

TEST_F(P050DecorateTest, DecorationsOnScreenShowAtOnceAndOffScreenAfterTheCamera) {
    page = enter();
    // With the strip at -100, decoration 3 at x 600 appears at 500, inside the 1363-point window.
    // Decoration 5 at x 4600 appears at 4500, far outside it.
    page->setX(-100);
    // Decoration 3 stands on screen: shown at once with the table sparkle.
    tapDeco(3);
    EXPECT_TRUE(decoShown(3));
    EXPECT_EQ(page->sparkles("particles/table.plist"), 1);
    EXPECT_FALSE(page->cameraMoving);
    // Decoration 5 is off screen: the camera travels there first.
    tapDeco(5);
    EXPECT_TRUE(page->cameraMoving);
    EXPECT_FALSE(decoShown(5));
    // Half a second falls within the journey and the next 0.6 s pass its end, so the two checks
    // enclose the moment of showing. The arrival also uses another sparkle file than a decoration
    // shown at once.
    app.step(0.5);
    EXPECT_FALSE(decoShown(5));
    app.step(0.6);
    EXPECT_TRUE(decoShown(5));
    EXPECT_EQ(page->sparkles("particles/deco001.plist"), 1);
    EXPECT_TRUE(GameSaveData::getInstance()->getIsDeco(5));
}

TEST_F(P050DecorateTest, TheCancelItemSwitchesOffTheLastShownDecoration) {
    page = enter();
    // Nothing shown: the cancel item does nothing.
    page->changeTool(nullptr, "p002_deco", 0, true);
    EXPECT_TRUE(page->shownDecos.empty());
    // The order 2, 6, 1 is not the number order, so the list below can only match if it records
    // the order of showing. The three drops follow each other without a frame between them,
    // although 6 lies off screen and needs the camera.
    for (int n : {2, 6, 1}) tapDeco(n);
    app.step(2.0);
    EXPECT_EQ(page->shownDecos, (std::vector<std::string>{"deco002", "deco006", "deco001"}));
    for (int n : {2, 6, 1}) EXPECT_TRUE(decoShown(n)) << n;
    // The list works as a stack: the first cancel removes 1, the second removes 6, and 2 is left.
    // The stored flag goes together with the visible node.
    page->changeTool(nullptr, "p002_deco", 0, true);
    EXPECT_FALSE(decoShown(1));
    EXPECT_FALSE(GameSaveData::getInstance()->getIsDeco(1));
    page->changeTool(nullptr, "p002_deco", 0, true);
    EXPECT_FALSE(decoShown(6));
    EXPECT_TRUE(decoShown(2));
    EXPECT_EQ(page->shownDecos, std::vector<std::string>{"deco002"});
}

TEST_F(P050DecorateTest, DroppingAnUnselectedDecorationSwitchesItOffOrNothing) {
    page = enter();
    // Nothing is shown yet, so this drop must neither show decoration 4 nor store it nor add it to
    // the list.
    page->onItemDragEnd(decoItem(4, false), nullptr);
    EXPECT_FALSE(decoShown(4));
    EXPECT_FALSE(GameSaveData::getInstance()->getIsDeco(4));
    EXPECT_TRUE(page->shownDecos.empty());
    tapDeco(4);
    app.step(2.0);
    // Without this the checks after the second drop would also pass if the decoration had never
    // appeared.
    ASSERT_TRUE(decoShown(4));
    // The entry must leave the list along with the picture. A name left behind would make a later
    // cancel spend its turn on a decoration that is already hidden.
    page->onItemDragEnd(decoItem(4, false), nullptr);
    EXPECT_FALSE(decoShown(4));
    EXPECT_TRUE(page->shownDecos.empty());
}

class P050PickerTest : public P050DecorateTest {
protected:
    // The base constructor has set up the app by now, and no page exists yet. The page looks for
    // the picker's files while it is built, so they have to be written at this point.
    P050PickerTest() { writePickerArt(); }
};

TEST_F(P050PickerTest, ThePickerShowsTheRestoredChoicesAndOpensWithItsFirstLine) {
    GameSaveData* state = GameSaveData::getInstance();
    state->setChairIndex(3);
    state->setIsDeco(6, true);
    state->setIsDeco(2, true);
    page = enter();
    ASSERT_NE(page->decoPicker, nullptr);
    // A picker key is the category followed by the three-digit number, so chair index 3 becomes
    // "p002_chair_003".
    EXPECT_EQ(page->decoPicker->getSelectedItemKeys("p002_chair"), std::vector<std::string>{"p002_chair_003"});
    EXPECT_EQ(page->decoPicker->getSelectedItemKeys("p002_deco"),
              (std::vector<std::string>{"p002_deco_002", "p002_deco_006"}));
    // The cancel item has to update the picker as well as the page, or the picker would go on
    // marking decoration 6 as chosen.
    page->changeTool(nullptr, "p002_deco", 0, true);
    EXPECT_EQ(page->decoPicker->getSelectedItemKeys("p002_deco"), std::vector<std::string>{"p002_deco_002"});

    page->onDecoButtonClick(nullptr, nullptr);
    app.stepFrames(2);
    EXPECT_EQ(voiced("P002:001"), 1);
    // The first opening clears this flag, and that is why the second press below leaves the count
    // of the first line at 1.
    EXPECT_FALSE(state->getIsP002FirstIn());
    app.step(1.1);
    page->onDecoButtonClick(nullptr, nullptr);
    app.stepFrames(2);
    EXPECT_EQ(voiced("P002:001"), 1);
}

TEST_F(P050PickerTest, TheDecorationButtonWaitsOutANewFirstDayAndATapOpensThePicker) {
    app.writeAsset("button/deco.png", testsupport::encodePng(testsupport::Pixels::filled(80, 80, 200, 120, 40, 255)));
    GameSaveData* state = GameSaveData::getInstance();
    // The button is hidden only when both conditions hold: a new day and the first game. Either
    // one alone leaves it visible.
    const struct {
        bool newDay;
        bool firstGame;
        bool shown;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        // Storing today's date as the last bonus day makes the day count as an old one.
        state->setDailybonusDate(c.newDay ? "" : GXUtils::getSystemYMD());
        state->setIsFirstGame(c.firstGame);
        // The page is created without entering a scene, so the visibility read here is the one set
        // by the build itself.
        page = P050Probe::create();
        ASSERT_NE(page->_decoButton, nullptr);
        EXPECT_EQ(page->_decoButton->isVisible(), c.shown) << c.newDay << c.firstGame;
    }

    state->setDailybonusDate("");
    state->setIsFirstGame(true);
    page = enter();
    GXSprite* deco = page->_decoButton;
    GXLayer* panel = page->decoPicker->getPanel();
    const float closedX = panel->getPositionX();
    // Open and closed are told apart by the panel's x alone. If the two positions were the same,
    // the later checks would prove nothing.
    ASSERT_GT(std::fabs(closedX - panel->getSavedPosition().x), 1.0f);
    app.tapNode(deco);
    app.step(0.7);
    EXPECT_FLOAT_EQ(panel->getPositionX(), closedX) << "a hidden button takes no tap";

    page->showDecoButton();
    app.step(1.0);
    ASSERT_TRUE(deco->isVisible());
    app.tapNode(deco);
    app.step(0.7);
    // The saved position is the open one: the panel has slid back to where the layout placed it.
    // The button gives way to the open picker.
    EXPECT_FLOAT_EQ(panel->getPositionX(), panel->getSavedPosition().x);
    EXPECT_FALSE(deco->isVisible());
}

}  // namespace
}  // namespace restauranttest
