#pragma once
// The easy find-the-difference game on a small page: five picture layouts with their prepared differences,
// the end panel, the hint dialogs, the page's heart counter and star bar, and a fake restaurant page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/LoadingFixture.h"
#include "app/PBase.h"
#include "app/trkit/TRModalDialog.h"
#include "characters/Heart.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtils.h"
#include "java/TestJavaHost.h"
#include "pages/P003Easy.h"
#include "pages/P003Game.h"
#include "state/GameSaveData.h"
#include "state/SoundLog.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/TestApp.h"
#include "ui/StarProgressBarFixture.h"

namespace p003test {

using testsupport::LayoutObject;
using testsupport::panel;
using testsupport::sprite;

constexpr int kCounts[P003Easy::kPictureCount] = {11, 10, 13, 13, 11};
constexpr float kArea = 40.0f;

/// The find-the-difference page holding the game.
class EasyPage : public PBase {
public:
    static EasyPage* create() {
        auto* page = new EasyPage();
        return engine::autoreleaseIfInitialised(page, page->PBase::init());
    }
    GameNumber getGameNumber() const override { return GAME_FIND_DIFFERENCES; }
};

/// The layout number of difference k on the copy.
inline int numberOf(int k, int copy) { return k + 1 + 10 * (k / 10) + 10 * copy; }

/// The picture sprite's name of difference k on the copy.
inline std::string pictureName(int k, int copy) {
    const std::string digits = std::to_string(numberOf(k, copy));
    return std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

/// Difference k's area on the copy: a row per copy, 45 apart.
inline engine::Vec2 areaOrigin(int k, int copy) { return {40.0f + 45.0f * k, 150.0f + 250.0f * copy}; }

/// Adds the picture sprites, touch areas and circles of the count of differences to the three layers, the
/// area of difference k on the copy at `origin(k, copy)`.
template <typename Origin>
void addDifferences(LayoutObject& bg, LayoutObject& touches, LayoutObject& circles, int count, Origin origin) {
    for (int k = 0; k < count; ++k)
        for (int copy = 0; copy < 2; ++copy) {
            const int number = numberOf(k, copy);
            const engine::Vec2 at = origin(k, copy);
            bg.child(sprite(pictureName(k, copy), "p003/dot.png").position(at.x + 20, at.y + 20));
            touches.child(panel("touch" + std::to_string(number)).size(kArea, kArea).position(at.x, at.y));
            circles.child(sprite("circle" + std::to_string(number), "p003/dot.png").position(at.x + 20, at.y + 20));
        }
}

/// The root with the clock and its hand, the star layer and the hint panel the games read.
inline LayoutObject& withClockAndHints(LayoutObject& root) {
    return root.child(sprite("clock", "p003/clock.png").position(680, 700).child(sprite("zhen", "p003/dot.png")))
        .child(panel("starlayer").position(300, 700).child(sprite("star001", "p003/dot.png")))
        .child(panel("panel_hint")
                   .size(100, 60)
                   .position(1100, 650)
                   .child(sprite("hint_s", "p003/dot.png").position(50, 30))
                   .child(sprite("hint", "p003/dot.png").position(50, 30)));
}

/// A picture layout of the count of differences with every name the game reads.
inline std::string pictureLayout(int count) {
    LayoutObject bg = panel("bglayer").size(1363, 768);
    LayoutObject touches = panel("touchlayer").size(1363, 768);
    LayoutObject circles = panel("circlelayer").size(1363, 768);
    addDifferences(bg, touches, circles, count, areaOrigin);
    LayoutObject root = panel("root").size(1363, 768);
    root.child(sprite("mengban", "p003/mask.png").position(680, 384))
        .child(bg)
        .child(touches)
        .child(circles);
    return testsupport::layoutFile(withClockAndHints(root));
}

/// A 600 x 400 dialog with "cancel" and "sure" in "bg".
inline std::string dialogLayout() {
    LayoutObject bg = sprite("bg", "p003/panel.png").position(300, 200).anchor(0.5, 0.5);
    bg.child(sprite("cancel", "p003/button.png").position(150, 80).anchor(0.5, 0.5))
        .child(sprite("sure", "p003/button.png").position(450, 80).anchor(0.5, 0.5));
    return testsupport::layoutFile(panel("dialog").size(600, 400).child(bg).child(testsupport::text("text", "t")));
}

class P003EasyTest : public ::testing::Test {
protected:
    P003EasyTest() {
        engine::setJavaHost(&host);
        GXUtils::start();
        pages.add<GAME_RESTAURANT>();
        writeArt();
    }
    ~P003EasyTest() override { engine::setJavaHost(nullptr); }

    void picture(const std::string& file, int width, int height, uint8_t alpha = 255) const {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 200, 90, 40, alpha)));
    }

    void writeArt() const {
        LayoutObject widgets = panel("root");
        widgets.child(starbartest::starProgressLayer());
        widgets.child(panel("star_bar_layer").child(testsupport::text("star_lbl", "?")));
        app.writeAsset(StarProgressBar::kLayoutFile, testsupport::layoutFile(widgets));
        starbartest::writeStarBarAssets(app);
        for (int i = 0; i < P003Easy::kPictureCount; ++i) {
            char file[64];
            std::snprintf(file, sizeof(file), "game/json/p003_different%03d.json", i + 1);
            app.writeAsset(file, pictureLayout(kCounts[i]));
        }
        app.writeAsset("game/json/p003_end.json",
                       testsupport::layoutFile(panel("end").size(400, 300).child(sprite("lose", "p003/dot.png"))
                                                   .child(sprite("win", "p003/dot.png"))
                                                   .child(sprite("timeup", "p003/dot.png"))));
        LayoutObject stars = panel("stars").size(600, 400);
        for (int n = 1; n <= 3; ++n)
            stars.child(panel("star_layer_" + std::to_string(n)).child(sprite("star" + std::to_string(n) + "_" + std::to_string(n), "p003/dot.png")));
        app.writeAsset("game/json/stars02.json", testsupport::layoutFile(stars));
        for (const char* name : {"usestar", "nostar", "nostar02"})
            app.writeAsset(std::string("game/json/") + name + ".json", dialogLayout());
        picture("p003/dot.png", 20, 20);
        picture("p003/clock.png", 100, 100);
        picture("p003/mask.png", 1363, 768);
        picture("p003/panel.png", 600, 400);
        picture("p003/button.png", 80, 80);
        for (const char* file : {"add", "decrease", "wrong"}) picture(std::string("game/03_minigames/p003/") + file + ".png", 30, 30);
        testsupport::writeEmitter(app, "particles/wandwalk002.plist");
        testsupport::writeEmitter(app, "particles/magic.plist");
        statetest::writeSounds(app, {"P003:001", "P003:002", "P003:003", "P003:004", "P003:006", "P003:007", "P003:008",
                                     "P003:009", "P003:010", "P003:011", "Common:026", "Common:078", "Common:button",
                                     "Common:close", "Common:popup"},
                               0.2);
    }

    /// A new page holding the hidden game layer in a running scene, hearts set first; false when either is
    /// missing.
    bool enterPageWith(P003Game* layer, int hearts) {
        GameSaveData::getInstance()->setGameHeartCnt(hearts, false);
        page = EasyPage::create();
        EXPECT_NE(page, nullptr);
        EXPECT_NE(layer, nullptr);
        if (!page || !layer) return false;
        layer->setGameObj(page);
        page->addChild(layer);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        if (engine::Director::getInstance()->getRunningScene()) {
            engine::Director::getInstance()->replaceScene(scene);
            app.stepFrames(1);
        } else {
            app.runScene(scene);
        }
        return true;
    }

    /// The page with a new hidden game in a running scene, hearts set first.
    P003Easy* enter(int hearts = 0) {
        game = P003Easy::create();
        return enterPageWith(game, hearts) ? game : nullptr;
    }

    /// Lets the clock fly in and the hint panel slide down; the first tick is 0.4 s away.
    void startClock(P003Game* layer) {
        layer->doClock();
        app.step(2.1);
        EXPECT_TRUE(layer->isStarted());
    }

    /// Enters and starts the clock.
    P003Easy* start(int hearts = 0) {
        if (!enter(hearts)) return nullptr;
        startClock(game);
        return game;
    }

    /// The differences in play, in layout order.
    std::vector<int> active() const {
        std::vector<int> ks;
        for (int k = 0; k < game->getDifferenceCount(); ++k)
            if (game->getTouchArea(k)->isEnabled()) ks.push_back(k);
        return ks;
    }
    std::vector<int> inactive() const {
        std::vector<int> ks;
        for (int k = 0; k < game->getDifferenceCount(); ++k)
            if (!game->getTouchArea(k)->isEnabled()) ks.push_back(k);
        return ks;
    }

    /// Taps the world centre of difference k's area on the copy.
    void tapArea(int k, int copy = 0) { app.tap(areaOrigin(k, copy) + engine::Vec2(kArea / 2, kArea / 2)); }

    /// The open standard dialog's layout, or null.
    GXLayerJson* openDialog() const {
        GXLayerJson* found = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child))
                if (auto* layout = dynamic_cast<GXLayerJson*>(dialog->getContentNode())) found = layout;
        return found;
    }
    /// Buys a hint of the game (the easy one by default): the hint panel, then "sure" once the dialog has
    /// opened; the wand is on its way.
    void buyHint(P003Game* layer = nullptr) {
        app.tapNode((layer ? layer : game)->getHintPanel());
        app.step(0.6);
        GXLayerJson* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        app.tapNode(dialog->getSubSprite("sure"));
    }
    /// Recharges the bought hint step by step, in place of its 0.1 s actions.
    void recharge(int steps) {
        game->stopAllActions();
        for (int i = 0; i < steps; ++i) game->rechargeHintStep();
    }

    /// Taps the open dialog's button ("sure" or "cancel") once its opening is over.
    void answer(const char* button) {
        app.step(0.6);
        GXLayerJson* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        app.tapNode(dialog->getSubSprite(button));
        app.step(0.6);
    }

    /// Whether the page shows its stars dialog.
    bool starsDialogShown() const {
        for (engine::Node* child : page->getChildren())
            if (auto* layout = dynamic_cast<GXLayerJson*>(child))
                if (layout->getJsonFileName() == "game/json/stars02.json") return true;
        return false;
    }

    static bool sounded(const std::string& key) { return testsupport::startedCount(statetest::soundFileOf(key)) > 0; }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    EasyPage* page = nullptr;
    P003Easy* game = nullptr;
};

}  // namespace p003test
