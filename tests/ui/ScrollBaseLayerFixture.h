#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/trkit/TRModalDialog.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "engine/Scene.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "state/GameSaveData.h"
#include "state/MessageRows.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/PickerFixtures.h"
#include "support/SkeletonFixture.h"
#include "support/SoundFixtures.h"
#include "support/SoundLog.h"
#include "support/TestApp.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/ScrollLayer.h"
#include "ui/VScrollLayer.h"

namespace pickertest {

using engine::Vec2;

/// Panel size of every picker in the fixture layout.
constexpr float kPanelWidth = static_cast<float>(testsupport::kPickerPanelWidth);
constexpr float kPanelHeight = static_cast<float>(testsupport::kPickerPanelHeight);
/// Item backgrounds are 100 x 100 and lie 1 apart, so the 404-point item window shows four.
constexpr float kItemHeight = 100.0f;
/// A category added to the built table for the banner rule: two chair-folder items.
constexpr const char* kShoesCategory = "test_shoes";

inline testsupport::TestApp::Options windowOfWidth(float width) {
    testsupport::TestApp::Options options;
    options.frameWidth = width;
    return options;
}

/// A running scene over "game/json/sroll_double.json" with the left and right panels of kinds 1 and 2 (each
/// 300 x 600 at y 384, anchored at its outer edge's middle): an item background of 160 x 500, a close button,
/// the category background of 100 x 500 in the kind 2 panels and "right_shrink_3" beside the right close
/// buttons. Icons of "p002_deco" (7+1) and "p002_chair" (5) and the category icons are among the assets, and
/// the table has the extra category "test_shoes".
class PickerTest : public ::testing::Test {
protected:
    explicit PickerTest(float windowWidth = testsupport::TestApp::kDesignWidth) : app(windowOfWidth(windowWidth)) {
        testsupport::writePickerPictures(app);
        for (const char* file : {"game/02_main/rank001icon/deco.png", "game/02_main/rank001icon/chair.png",
                                 "game/02_main/rank001icon/wall.png"})
            picture(file, 60, 60);
        for (int i = 1; i <= 7; ++i) picture(itemIcon("game/02_main/decoicon/", i), 60, 60);
        for (int i = 1; i <= 5; ++i) picture(itemIcon("game/02_main/chairicon/", i), 60, 60);
        for (const char* sound : {"sound/Common_006.mp3", "sound/Common_010.mp3"})
            app.writeAsset(sound, testsupport::wavBytes(0.1));
        writeLayout();

        ScrollCategoryConfig::InitData();
        ScrollCategoryConfig shoes;
        shoes.categoryId = kShoesCategory;
        shoes.itemCount = "2";
        shoes.categoryIcon = "game/02_main/rank001icon/wall.png";
        shoes.itemIconFolder = "game/02_main/chairicon/";
        ConfigDataTemplate<ScrollCategoryConfig>::add(shoes);

        scene = engine::Scene::create();
        app.runScene(scene);
    }

    void picture(const std::string& file, int width, int height) {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 90, 160, 220, 255)));
    }

    static std::string itemIcon(const std::string& folder, int index) {
        char name[8];
        std::snprintf(name, sizeof name, "%03d", index);
        return folder + name + ".png";
    }

    /// The layout, or one missing the named objects.
    void writeLayout(const std::vector<std::string>& without = {}) {
        const auto wanted = [&](const std::string& name) {
            return std::find(without.begin(), without.end(), name) == without.end();
        };
        testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
        for (const bool right : {false, true})
            for (const int kind : {1, 2})
                if (wanted(std::string(right ? "right" : "left") + "_uilayer_" + std::to_string(kind)))
                    root.child(testsupport::pickerPanel(right, kind, wanted));
        app.writeAsset(ScrollBaseLayer::kLayoutFile, testsupport::layoutFile(root));
    }

    /// Indexes (background user tags) of the records listed in the item list, in order.
    static std::vector<int> listedIndexes(ScrollBaseLayer* picker) {
        std::vector<int> indexes;
        for (GXScrollItem* item : picker->getItemList()->getItems())
            indexes.push_back(static_cast<int>(item->getContentBase()->getUserTag()));
        return indexes;
    }

    /// Sounds started so far of the file.
    static size_t plays(const std::string& file) { return testsupport::startedCount(file); }

    /// The world centre of a node's content.
    static Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

/// Item rows of a test category; every item not listed is free, with a picture drag node.
struct TestItem {
    int index;
    int lockType = kLockFree;
    const char* lockParam = "0";
    int dragNodeKind = 0;
};

/// The test categories: their ids, item count text and flags. Their icons are "test/icons/%03d.png" (item 1
/// also has "001_s.png"), every item row drags "test/drag.png" (kind 0) or the fixture skeleton (kind 1,
/// skin "blue", looping "idle") at scale 0.8 with the offset "{-30, 30}".
constexpr const char* kLocksCategory = "t_locks";
constexpr const char* kSingleCategory = "t_single";
constexpr const char* kMultiCategory = "t_multi";
constexpr const char* kMultiDeselectCategory = "t_multi_tap";
constexpr const char* kDeselectCategory = "t_tap";
constexpr const char* kUsedUpCategory = "t_usedup";
constexpr const char* kDragPicture = "test/drag.png";
constexpr float kDragScale = 0.8f;
/// The heart price of the locked items of t_locks, and the level of its level items.
constexpr int kPrice = 20;
constexpr int kNeededLevel = 8;

/// Pickers of the test categories with the pictures, particles, sounds, messages and dialog layouts their
/// states, touches and drag tips use. t_locks (8 items): 1 free, 2, 5 and 6 cost 20 hearts, 3 and 7 come
/// from the daily bonus, 4 and 8 need level 8. The other categories have items 0 (cancel) to 5, all free; in
/// t_single item 2 drags a skeleton and item 3 nothing (kind 7). The Java side is offline.
class ItemPickerTest : public PickerTest {
protected:
    ItemPickerTest() {
        engine::setJavaHost(&host);
        host.setNetworkAvailable(false);
        for (int i = 1; i <= 8; ++i) picture(itemIcon("test/icons/", i), 60, 60);
        picture("test/icons/001_s.png", 60, 60);
        picture(kDragPicture, 50, 50);
        picture(ScrollBaseLayer::kPriceBadgePicture, 40, 30);
        picture(ScrollBaseLayer::kLevelBadgePicture, 60, 30);
        picture("game/03_minigames/p001/icon/bonus_t_locks.png", 60, 60);
        picture("game/01_common/ui/finger_001.png", 30, 30);
        picture("pics/button.png", 80, 80);
        picture("pics/panel.png", 600, 400);
        skeletontest::writeFixtureFiles(app);
        testsupport::writeEmitterDot(app);
        testsupport::writeEmitter(app, "particles/unlock.plist");
        testsupport::writeEmitter(app, "particles/unlockend.plist");
        testsupport::writeSounds(app,
                               {"Common:005", "Common:017", "Common:popup", "Common:close", "Common:button",
                                ScrollBaseLayer::kAlbumDragTipSound},
                               0.1);
        statetest::writeMessages(app, {{"NeedLevelTxt:NeedLevelTxt", "Level"}});
        for (const char* name : {"usestar02", "nostar", "nolevel", "dailytips"})
            app.writeAsset(std::string("game/json/") + name + ".json", dialogLayout());

        ScrollItemsConfig::InitData();
        addCategory(kLocksCategory, "8", false, false, false,
                    {{2, kLockHearts, "20"},
                     {3, kLockDailyBonus},
                     {4, kLockRoleLevel, "8"},
                     {5, kLockHearts, "20"},
                     {6, kLockHearts, "20"},
                     {7, kLockDailyBonus},
                     {8, kLockRoleLevel, "8"}});
        addCategory(kSingleCategory, "5+1", false, false, false,
                    {{2, kLockFree, "0", 1}, {3, kLockFree, "0", 7}});
        addCategory(kMultiCategory, "5+1", true, false, false);
        addCategory(kMultiDeselectCategory, "5+1", true, true, false);
        addCategory(kDeselectCategory, "5+1", false, true, false);
        addCategory(kUsedUpCategory, "5+1", false, false, true);
    }
    ~ItemPickerTest() override { engine::setJavaHost(nullptr); }

    /// A 600 x 400 dialog layout: "bg" holding "cancel" and "sure".
    static std::string dialogLayout() {
        using testsupport::sprite;
        testsupport::LayoutObject bg = sprite("bg", "pics/panel.png").position(300, 200).anchor(0.5, 0.5);
        bg.child(sprite("cancel", "pics/button.png").position(150, 80).anchor(0.5, 0.5))
            .child(sprite("sure", "pics/button.png").position(450, 80).anchor(0.5, 0.5));
        return testsupport::layoutFile(testsupport::panel("dialog").size(600, 400).child(bg));
    }

    /// Adds the category and a row for each of its items 1..count (the count's leading number).
    static void addCategory(const std::string& id, const std::string& count, bool multi, bool tapDeselects,
                            bool usedUp, const std::vector<TestItem>& items = {}) {
        ScrollCategoryConfig category;
        category.categoryId = id;
        category.itemCount = count;
        category.multiSelect = multi;
        category.tapDeselects = tapDeselects;
        category.dragConsumes = usedUp;
        category.categoryIcon = "game/02_main/rank001icon/wall.png";
        category.itemIconFolder = "test/icons/";
        ConfigDataTemplate<ScrollCategoryConfig>::add(category);
        for (int index = 1; index <= category.itemCountValue(); ++index) {
            TestItem item{index};
            for (const TestItem& given : items)
                if (given.index == index) item = given;
            ScrollItemsConfig row;
            row.itemId = id + "_" + std::to_string(index);
            row.dragNodeKind = item.dragNodeKind;
            row.dragFile = item.dragNodeKind == 1 ? "skeleton/fixture" : kDragPicture;
            row.skinName = "blue";
            row.animationName = "idle";
            row.dragScale = kDragScale;
            row.dragOffset = "{-30, 30}";
            row.lockType = item.lockType;
            row.lockParam = item.lockParam;
            ConfigDataTemplate<ScrollItemsConfig>::add(row);
        }
    }

    /// An open single-category picker of the category at the side, past its length demonstration.
    ScrollBaseLayer* openPicker(const std::string& category, _eDirection side = kDirectionLeft) {
        ScrollBaseLayer* picker = ScrollLayer::create(side, category, scene);
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        picker->show(false, 0.0f, false);
        app.step(1.5);
        return picker;
    }

    static GXSprite* iconOf(ScrollBaseLayer* picker, int index) {
        return static_cast<GXSprite*>(picker->getItemIconFramCache(index));
    }
    static GXSprite* backgroundOf(ScrollBaseLayer* picker, int index) {
        GXSprite* icon = iconOf(picker, index);
        return icon ? static_cast<GXSprite*>(icon->getParent()) : nullptr;
    }
    static GXSprite* badgeOf(ScrollBaseLayer* picker, int index) {
        return static_cast<GXSprite*>(backgroundOf(picker, index)->getChildByName(ScrollBaseLayer::kBadgeName));
    }

    /// Sounds of the key started so far.
    static size_t playsOf(const std::string& key) { return plays(testsupport::soundFileOf(key)); }

    /// The modal dialogs directly under the node.
    static std::vector<TRModalDialog*> dialogsIn(const engine::Node* parent) {
        std::vector<TRModalDialog*> found;
        for (engine::Node* child : parent->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child)) found.push_back(dialog);
        return found;
    }
    /// The layout of the last dialog under the node, or null.
    static GXLayerJson* openLayout(const engine::Node* parent) {
        const std::vector<TRModalDialog*> dialogs = dialogsIn(parent);
        return dialogs.empty() ? nullptr : dynamic_cast<GXLayerJson*>(dialogs.back()->getContentNode());
    }

    static GameSaveData* save() { return GameSaveData::getInstance(); }

    engine::TestJavaHost host;
};

}  // namespace pickertest
