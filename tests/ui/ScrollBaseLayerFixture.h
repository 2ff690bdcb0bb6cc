#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace pickertest {

using engine::Vec2;

/// Panel size of every picker in the fixture layout.
constexpr float kPanelWidth = 300.0f;
constexpr float kPanelHeight = 600.0f;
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
        picture("pics/itemsbg.png", 160, 500);
        picture("pics/itemsbga.png", 100, 100);
        picture("pics/catebg.png", 100, 500);
        picture("pics/catebga.png", 80, 80);
        // The selected looks of the item and category backgrounds.
        picture("pics/itemsbga_l.png", 100, 100);
        picture("pics/catebga_l.png", 80, 80);
        picture("pics/shrink.png", 40, 40);
        picture("pics/arrow.png", 40, 40);
        for (const char* file : {ScrollBaseLayer::kCloseButtonPicture, ScrollBaseLayer::kArrowOpenPicture,
                                 ScrollBaseLayer::kArrowCollapsedPicture, ScrollCategoryConfig::kCancelIcon,
                                 "game/02_main/rank001icon/deco.png", "game/02_main/rank001icon/chair.png",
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
        using testsupport::sprite;
        const auto wanted = [&](const std::string& name) {
            return std::find(without.begin(), without.end(), name) == without.end();
        };
        testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
        for (const std::string side : {"left", "right"}) {
            const bool right = side == "right";
            for (const int kind : {1, 2}) {
                const std::string suffix = "_" + std::to_string(kind);
                testsupport::LayoutObject panel = testsupport::panel(side + "_uilayer" + suffix);
                panel.size(kPanelWidth, kPanelHeight).anchor(right ? 1.0 : 0.0, 0.5).position(right ? 1363 : 0, 384);
                const double itemsX = kind == 2 ? 200 : 150;
                if (wanted(side + "_items_bg" + suffix)) {
                    panel.child(
                        sprite(side + "_items_bg" + suffix, "pics/itemsbg.png").position(itemsX, 300).anchor(0.5, 0.5));
                }
                panel.child(sprite(side + "_shrink" + suffix, "pics/shrink.png").position(150, 570).anchor(0.5, 0.5));
                if (right) {
                    panel.child(sprite("right_shrink_3", "pics/arrow.png")
                                    .position(40, 560)
                                    .anchor(0.5, 0.5)
                                    .scaleXY("Scale", 1.5, 1.5));
                }
                if (kind == 2) {
                    panel.child(sprite(side + "_cate_bg", "pics/catebg.png").position(60, 300).anchor(0.5, 0.5));
                }
                if (wanted(side + "_uilayer" + suffix)) root.child(panel);
            }
        }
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
    static size_t plays(const std::string& file) {
        const auto events = engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY);
        return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                                 [&](const engine::AudioEvent& event) { return event.file == file; }));
    }

    /// The world centre of a node's content.
    static Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

}  // namespace pickertest
