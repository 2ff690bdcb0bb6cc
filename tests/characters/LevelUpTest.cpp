/*
 * Drives the level-up dialog through a real running scene and checks which panel it shows, which
 * unlocked items it lists, when a tap may close it and what the close pays. The fixture
 * constructor installs the Java host, then writes pictures, layout and config rows, and only then
 * runs the scene, so everything is in place before a test calls LevelUp::create. Most tests get
 * their dialog from showLevelUp, which leaves it 0.6 s into its show; later times build on that.
 * The static helpers dig from the LevelUp node through its modal dialog to the layout, so they
 * work only while the modal is still a child.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "characters/Heart.h"
#include "characters/LevelUp.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollItemsConfig.h"
#include "config/ScrollItemsConfigMapLevel.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/TestApp.h"
#include "ui/TRModalDialogEx.h"

namespace {

using engine::Vec2;
using testsupport::LayoutObject;
using testsupport::sprite;
using Strings = std::vector<std::string>;

// The number the host files analytics requests under; analyticsPayloads filters the recorded
// requests by it.
constexpr int kAnalyticsEvent = 43;
// Released during the tap lock, to check that the back key cannot close the dialog early either.
constexpr int kBackKey = 6;

// The format must hold exactly one int conversion: "gift%03d" with 2 gives "gift002". Results
// longer than 63 characters are cut off by snprintf.
std::string numbered(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

/// Level rows "1".."11" and the level each item unlocks at: one item at 3, two at 4, five at 6, three at 5.
const std::vector<std::pair<std::string, const char*>> kLevelItems = {
    {"lv_a", "3"}, {"lv_b", "4"}, {"lv_c", "4"}, {"lv_d", "6"}, {"lv_e", "6"}, {"lv_f", "6"},
    {"lv_g", "6"}, {"lv_h", "6"}, {"lv_i", "5"}, {"lv_j", "5"}, {"lv_k", "5"},
};

// Used both for the table rows and for the expected sprite names, so the two cannot drift apart.
std::string iconOf(const std::string& item) { return "icons/" + item + ".png"; }

/// The restaurant as the dialog's owner: a page base with its heart counter.
class OwnerPage : public PBase {
public:
    GameNumber getGameNumber() const override { return GAME_RESTAURANT; }
};

/// The levels-up layout: a 700 x 450 panel with the portraits, "level10" holding "gift001".."gift004" and
/// "f001".."f004" at x = 100, 200, 300, 400, and "level11" holding the heart nodes asked for.
class LevelUpTest : public ::testing::Test {
protected:
    LevelUpTest() {
        engine::setJavaHost(&host);
        // Portraits up to 16 are written because the highest change tested is 15 to 16.
        for (int level = 1; level <= 16; ++level) picture(numbered("game/03_minigames/p007/touxiang/%03d.png", level));
        picture("pics/slot.png");
        writeLayout({1, 2, 3, 4, 5});
        // The fatal assertions live in a void function because gtest does not allow them in a
        // constructor. A failure there leaves only replaceTables; the constructor carries on.
        replaceTables();
        scene = engine::Scene::create();
        page = engine::Layer::create();
        scene->addChild(page);
        app.runScene(scene);
    }
    // The host is a member, so the global pointer has to be cleared here, while the object still
    // exists. Members are destroyed after this body, the host before the app.
    ~LevelUpTest() override { engine::setJavaHost(nullptr); }

    // Every picture has the same pixels, so the tests tell sprites apart by file name, not by what
    // is drawn.
    void picture(const std::string& file) const {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(30, 30, 250, 200, 40, 255)));
    }

    // Heart positions follow their number, not their place in the list: {1, 2, 4, 5} leaves a gap
    // at x = 300. The payout test writes the layout again for each case, before it creates the
    // dialog.
    void writeLayout(const std::vector<int>& hearts) const {
        LayoutObject level10 = testsupport::panel("level10");
        for (int slot = 1; slot <= 4; ++slot) {
            // Gift and frame of a slot share one x, so a single expected value serves for both
            // after the row is shifted.
            level10.child(sprite(numbered("gift%03d", slot), "pics/slot.png").position(100 * slot, 100));
            level10.child(sprite(numbered("f%03d", slot), "pics/slot.png").position(100 * slot, 100));
        }
        LayoutObject level11 = testsupport::panel("level11");
        for (int number : hearts)
            level11.child(sprite(numbered("heart%03d", number), "pics/slot.png").position(100 * number, 200));
        app.writeAsset("game/json/levelup.json",
                       testsupport::layoutFile(testsupport::panel("root")
                                                   .size(700, 450)
                                                   .child(sprite("levellow", "pics/slot.png").position(150, 300))
                                                   .child(sprite("levelhigh", "pics/slot.png").position(550, 300))
                                                   .child(level10)
                                                   .child(level11)));
    }

    void replaceTables() const {
        using Items = ConfigDataTemplate<ScrollItemsConfig>;
        using Levels = ConfigDataTemplate<ScrollItemsConfigMapLevel>;
        // Each table is released and must then answer needsBuild with true before the first row is
        // added.
        Items::Release();
        ASSERT_TRUE(Items::needsBuild());
        Levels::Release();
        ASSERT_TRUE(Levels::needsBuild());
        // Becomes the row key, "1" for lv_a up to "11" for lv_k, so the level table keeps the
        // order of kLevelItems.
        int index = 0;
        for (const auto& [item, level] : kLevelItems) {
            ScrollItemsConfig row;
            row.itemId = item;
            row.dragFile = iconOf(item);
            // The level is stored as text in lockParam: lv_b carries "4", and the test for level 4
            // expects it in the first slot.
            row.lockType = kLockRoleLevel;
            row.lockParam = level;
            Items::add(row);
            Levels::add(ScrollItemsConfigMapLevel{std::to_string(++index), item});
            picture(iconOf(item));
        }
    }

    /// A dialog at the page centre, shown, with its callback counting `closes`.
    LevelUp* showLevelUp(int previous, int next) {
        LevelUp* levelUp = LevelUp::create();
        // EXPECT with an explicit return, because ASSERT cannot be used in a function that returns
        // a value. Callers repeat the null check with ASSERT_NE.
        EXPECT_NE(levelUp, nullptr);
        if (!levelUp) return nullptr;
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        levelUp->setPosition(window.width / 2, window.height / 2);
        page->addChild(levelUp);
        levelUp->show(previous, next);
        // Set after show(), so only a close that comes later is counted.
        levelUp->closeCallback = [this] { ++closes; };
        app.step(0.6);
        return levelUp;
    }

    // Looks at direct children only. Null is a normal answer once the dialog has closed and taken
    // itself out of the LevelUp node.
    static TRModalDialogEx* modalOf(const LevelUp* levelUp) {
        for (engine::Node* child : levelUp->getChildren())
            if (auto* modal = dynamic_cast<TRModalDialogEx*>(child)) return modal;
        return nullptr;
    }
    // Dereferences the modal dialog, so call it only before the closing dialog has removed itself.
    static GXLayerJson* layoutOf(const LevelUp* levelUp) {
        return dynamic_cast<GXLayerJson*>(modalOf(levelUp)->getContentNode());
    }
    static engine::Node* panelChild(const LevelUp* levelUp, const char* panel, const std::string& name) {
        return layoutOf(levelUp)->getSubNode(panel)->getChildByName(name);
    }

    Strings analyticsPayloads() const {
        Strings payloads;
        for (const engine::JavaRequest& request : host.requestsFor(kAnalyticsEvent)) payloads.push_back(request.payload);
        return payloads;
    }

    testsupport::TestApp app;
    engine::TestJavaHost host;
    engine::Scene* scene = nullptr;
    engine::Layer* page = nullptr;
    int closes = 0;
};

// The previous level decides, not the new one: 9 to 10 still shows "level10", while 10 to 11 shows
// "level11". The event names the new level in the first case, and is the fixed "level_over10" in
// the second.
TEST_F(LevelUpTest, ThePreviousLevelChoosesThePanelAndTheEvent) {
    struct Case {
        int previous, next;
        bool unlockPanel;
        const char* event;
    };
    const Case cases[] = {
        {9, 10, true, "level_up,level_10"},
        {1, 2, true, "level_up,level_2"},
        {10, 11, false, "level_up,level_over10"},
        {15, 16, false, "level_up,level_over10"},
    };
    for (const Case& c : cases) {
        // Drops the requests of the case before, or the comparison below would see its event too.
        host.clearRequests();
        LevelUp* levelUp = showLevelUp(c.previous, c.next);
        ASSERT_NE(levelUp, nullptr);
        GXLayerJson* layout = layoutOf(levelUp);
        EXPECT_EQ(layout->getSubNode("level10")->isVisible(), c.unlockPanel) << c.previous;
        EXPECT_EQ(layout->getSubNode("level11")->isVisible(), !c.unlockPanel) << c.previous;
        // Compares the whole list, so an event sent twice fails just like a missing one.
        EXPECT_EQ(analyticsPayloads(), Strings{c.event}) << c.previous;
        if (c.unlockPanel) {
            EXPECT_EQ(layout->getSubSprite("levellow")->getSpriteFileName(),
                      numbered("game/03_minigames/p007/touxiang/%03d.png", c.previous));
            EXPECT_EQ(layout->getSubSprite("levelhigh")->getSpriteFileName(),
                      numbered("game/03_minigames/p007/touxiang/%03d.png", c.next));
        }
        levelUp->removeFromParent();
    }
}

// Items count only at exactly the new level: level 4 shows lv_b and lv_c, but not lv_a from level
// 3. Level 6 has five items and four slots, so lv_h is left out.
TEST_F(LevelUpTest, TheUnlockedItemsShowCentredUpToFourInTableOrder) {
    struct Case {
        int level;
        Strings icons;
        float shift;
    };
    // The shifts do not grow in equal steps (0, 50, 115, 170 for four items down to one), so they
    // are written out instead of computed from the slot spacing.
    const Case cases[] = {
        {2, {}, 0.0f},
        {3, {"lv_a"}, 170.0f},
        {4, {"lv_b", "lv_c"}, 115.0f},
        {5, {"lv_i", "lv_j", "lv_k"}, 50.0f},
        {6, {"lv_d", "lv_e", "lv_f", "lv_g"}, 0.0f},
    };
    for (const Case& c : cases) {
        LevelUp* levelUp = showLevelUp(c.level - 1, c.level);
        ASSERT_NE(levelUp, nullptr);
        for (int slot = 1; slot <= 4; ++slot) {
            auto* gift = dynamic_cast<GXSprite*>(panelChild(levelUp, "level10", numbered("gift%03d", slot)));
            engine::Node* frame = panelChild(levelUp, "level10", numbered("f%03d", slot));
            const bool shown = slot <= static_cast<int>(c.icons.size());
            // At level 4 slot 2 is shown at 200 + 115 = 315, while the hidden slot 3 keeps its
            // layout x of 300.
            const float x = 100.0f * slot + (shown ? c.shift : 0.0f);
            EXPECT_EQ(gift->isVisible(), shown) << "level " << c.level << " slot " << slot;
            EXPECT_EQ(frame->isVisible(), shown) << "level " << c.level << " slot " << slot;
            EXPECT_FLOAT_EQ(gift->getPositionX(), x) << "level " << c.level << " slot " << slot;
            EXPECT_FLOAT_EQ(frame->getPositionX(), x) << "level " << c.level << " slot " << slot;
            if (shown) {
                EXPECT_EQ(gift->getSpriteFileName(), iconOf(c.icons[slot - 1]));
            }
        }
        levelUp->removeFromParent();
    }
}

TEST_F(LevelUpTest, OnlyTheFirstTapFrom3sOnClosesAndRunsTheCallbackOnce) {
    LevelUp* levelUp = showLevelUp(3, 4);
    ASSERT_NE(levelUp, nullptr);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const Vec2 centre(window.width / 2, window.height / 2);

    // showLevelUp has already run 0.6 s, so this reaches 2.8 s, just inside the 3 s lock.
    app.step(2.2);  // 2.8 s after the show
    app.tap(centre);
    app.tap(Vec2(40, 40));
    app.keyReleased(kBackKey);
    app.stepFrames(2);
    EXPECT_EQ(closes, 0);
    // The layout's enabled flag tells open from closing: the modal is still in the tree during
    // both.
    EXPECT_TRUE(layoutOf(levelUp)->isEnabled()) << "still open";

    // Passes the 3 s mark: 2.8 s, two frames and 0.3 s.
    app.step(0.3);
    app.tap(Vec2(40, 40));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(layoutOf(levelUp)->isEnabled()) << "closing";
    // The dialog is still on its way out here, so a second tap must not run the callback again.
    app.tap(centre);
    EXPECT_EQ(closes, 1);

    app.step(1.0);
    EXPECT_EQ(modalOf(levelUp), nullptr) << "the modal dialog removed itself";
    // Only the modal goes; the LevelUp node stays in the page until somebody removes it.
    EXPECT_EQ(levelUp->getParent(), page);
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUpTest, FromLevel10TheClosePaysFiveHeartsToTheOwnerPage) {
    app.writeAsset("game/json/sroll_double.json",
                   testsupport::layoutFile(testsupport::panel("root").child(
                       testsupport::panel("star_bar_layer").child(testsupport::text("star_lbl", "")))));
    struct Case {
        const char* name;
        bool owner;
        std::vector<int> heartNodes;
        int paid;
    };
    // With heart003 missing five hearts are still paid, so the amount does not depend on the nodes
    // found. Without setObject nothing is paid, even though the dialog is a child of the owner
    // page.
    const Case cases[] = {
        {"owner", true, {1, 2, 3, 4, 5}, 5},
        {"heart003 missing", true, {1, 2, 4, 5}, 5},
        {"no owner", false, {1, 2, 3, 4, 5}, 0},
    };
    for (const Case& c : cases) {
        writeLayout(c.heartNodes);
        auto* owner = engine::createAutoreleased<OwnerPage>();
        ASSERT_NE(owner, nullptr);
        scene->addChild(owner);
        Heart* counter = GameSaveData::getInstance()->getSceneHeartNode();
        ASSERT_NE(counter, nullptr) << "the page's counter";
        // A known start value: 45 is expected after a paid close, 40 without an owner.
        GameSaveData::getInstance()->setGameHeartCnt(40, false);

        LevelUp* levelUp = LevelUp::create();
        ASSERT_NE(levelUp, nullptr);
        owner->addChild(levelUp);
        if (c.owner) levelUp->setObject(owner);
        levelUp->show(12, 13);
        levelUp->closeCallback = [this] { ++closes; };
        app.step(3.1);
        // Fetched before the tap, because the close moves the heart out of the panel and a lookup
        // by panel would no longer find it.
        engine::Node* firstHeart = panelChild(levelUp, "level11", "heart001");
        app.tap(Vec2(40, 40));
        // Checked without another step, so the hearts must be credited at the tap and not when the
        // flying ones land.
        EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 40 + c.paid) << c.name;
        EXPECT_EQ(firstHeart->getParent() == counter, c.owner) << c.name << ": the panel's hearts fly into the counter";
        EXPECT_EQ(closes, 1) << c.name;
        app.step(2.0);
        EXPECT_EQ(closes, 1) << c.name;
        owner->removeFromParent();
        // The counter belongs to the fixture and each case expects exactly 1.
        closes = 0;
    }
}

TEST_F(LevelUpTest, NoLayoutGivesNoDialog) {
    // Deletes the layout the constructor wrote; create must then return null and log the reason.
    std::remove((app.assetsPath() + "game/json/levelup.json").c_str());
    EXPECT_EQ(LevelUp::create(), nullptr);
    EXPECT_TRUE(app.logContains("levelup.json cannot be built"));
}

}  // namespace
