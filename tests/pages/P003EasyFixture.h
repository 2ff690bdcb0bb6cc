#pragma once
// The easy find-the-difference game on a small page: five picture layouts with their prepared differences,
// the end panel, the hint dialogs, the page's heart counter and star bar, and a fake restaurant page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "FindDifferenceEasyArt.h"
#include "PageProbes.h"
#include "PlaceholderArt.h"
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
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/SoundLog.h"
#include "support/TestApp.h"
#include "ui/StarProgressBarFixture.h"

namespace p003test {

using testsupport::LayoutObject;
using testsupport::panel;
using testsupport::sprite;

using placeholderart::finddifference::kArea;
using placeholderart::finddifference::kCounts;
using placeholderart::finddifference::numberOf;
using placeholderart::finddifference::pictureName;

/// The find-the-difference page holding the game.
class EasyPage : public PBase {
public:
    static EasyPage* create() {
        auto* page = new EasyPage();
        return engine::autoreleaseIfInitialised(page, page->PBase::init());
    }
    GameNumber getGameNumber() const override { return GAME_FIND_DIFFERENCES; }
};

/// Difference k's area on the copy.
inline engine::Vec2 areaOrigin(int k, int copy) {
    return {static_cast<float>(placeholderart::finddifference::areaX(k, copy)),
            static_cast<float>(placeholderart::finddifference::areaY(k))};
}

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

class P003EasyTest : public ::testing::Test {
protected:
    P003EasyTest() {
        engine::setJavaHost(&host);
        GXUtils::start();
        pages.add<GAME_RESTAURANT>();
        writeArt();
    }
    ~P003EasyTest() override { engine::setJavaHost(nullptr); }

    void writeArt() const {
        placeholderart::writePages(app.assetsPath(), {"shell", "finddifference-easy"});
        testsupport::writeSounds(app, starbartest::kBarSounds, 0.2);
        testsupport::writeSounds(app, {"P003:001", "P003:002", "P003:003", "P003:004", "P003:006", "P003:007", "P003:008",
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
    bool starsDialogShown() const { return pagetest::showsStarsDialog(page); }

    static bool sounded(const std::string& key) { return testsupport::startedCount(testsupport::soundFileOf(key)) > 0; }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    EasyPage* page = nullptr;
    P003Easy* game = nullptr;
};

}  // namespace p003test
