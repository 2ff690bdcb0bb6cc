#pragma once
// A page of the page base that opens its protected state to the tests of the stars dialog, the food photo,
// the info, contest and reward dialogs and the item locks, with the layouts, messages and sounds they use.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PBaseFixture.h"
#include "app/Loading.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/MessageRows.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SkeletonFixture.h"
#include "support/SoundLog.h"

namespace pbaseresultstest {

using testsupport::LayoutObject;

/// What a page's `enableItemClicked` was told.
struct Unlock {
    int type;
    std::string keyPart;
    int number;
    bool operator==(const Unlock& other) const {
        return type == other.type && keyPart == other.keyPart && number == other.number;
    }
};

/// A page of the number building `pbasetest::kPageLayout`; records the lock answers and the photo taps.
class ResultPage : public PBase {
public:
    static ResultPage* create(GameNumber number) {
        auto* page = new ResultPage();
        page->number_ = number;
        return engine::autoreleaseIfInitialised(page, page->init());
    }
    GameNumber getGameNumber() const override { return number_; }
    bool init() override {
        if (!PBase::init()) return false;
        initSceneJson(pbasetest::kPageLayout);
        return true;
    }
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override {
        unlocks.push_back({type, keyPart, number});
    }
    void onSnapshotClick(engine::Node*, GXTouchEvent*) override { ++snapshotClicks; }

    using PBase::_albumIcon;
    using PBase::_backButton;
    using PBase::_cameraButton;
    using PBase::_doubleButton;
    using PBase::_heart;
    using PBase::_homeButton;
    using PBase::_level;
    using PBase::_lockItems;
    using PBase::_nextButton;
    using PBase::_photoDialog;
    using PBase::_starsJson;
    using PBase::_topHudLayer;
    using PBase::_unlockingItem;
    using PBase::_unlockingKey;

    std::vector<Unlock> unlocks;
    int snapshotClicks = 0;

private:
    GameNumber number_ = GAME_NONE;
};

/// Sounds the page base's results and dialogs play.
inline const std::vector<std::string> kResultSounds = {
    "Common:013", "Common:012", "Common:092", "Common:camera", "Common:025",
    "Common:button", "Common:close", "Common:popup", "Common:002"};

/// The page tests with the recipe book registered beside the restaurant, the stars layout (a 100 x 80
/// "double" at (680, 200), the three star layers each with their skeleton, and "adsframe" holding a 200 x 100
/// "adspic" at (100, 600) and "adsfbutton"), the photo layout, the album icon, the message rows and sounds.
class ResultsTest : public pbasetest::PBaseTest {
protected:
    ResultsTest() {
        pages.add<GAME_RECIPE_BOOK>();
        writeStarsArt();
        writePhotoArt();
        testsupport::writeSounds(app, kResultSounds, 0.2);
    }

    void picture(const std::string& file, int width, int height) const {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 200, 90, 40, 255)));
    }

    /// Writes the message table with the rows (every other key has no message).
    void writeMessages(const std::vector<std::pair<std::string, std::string>>& rows) const {
        statetest::writeMessages(app, rows);
    }

    /// A page of the number on a new running scene, its transition finished.
    ResultPage* enterPage(GameNumber number) {
        page = ResultPage::create(number);
        EXPECT_NE(page, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        show(scene);
        app.step(1.0);
        return page;
    }

    /// Steps until the page of the number was built, at most the seconds; whether it was.
    bool changedTo(GameNumber number, double seconds = 10.0) {
        for (int frame = 0; frame < seconds * 60 && loadingtest::g_pages[number].built == 0; ++frame) app.stepFrames(1);
        return loadingtest::g_pages[number].built > 0;
    }

    /// Reports the closed video of the key as the platform does, granted or not.
    static void closeVideo(const std::string& key, bool granted) {
        GXUtils::setRewardVideoGranted(key, granted);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("trRewardVideoClosedNotif");
    }

    int hearts() const { return GameSaveData::getInstance()->getGameHeartCnt(); }
    int handOver() const { return GameSaveData::getInstance()->getSaveGameHeartCnt(); }

    ResultPage* page = nullptr;

private:
    void writeStarsArt() const {
        picture("pics/double.png", 100, 80);
        picture("pics/ad.png", 200, 100);
        std::string skeleton = skeletontest::fixtureSkeletonJson();
        GXUtils::replaceAll(skeleton, "\"idle\"", "\"aniFly01\"");
        GXUtils::replaceAll(skeleton, "\"jump\"", "\"aniFly02\"");
        GXUtils::replaceAll(skeleton, "\"wave\"", "\"aniFly03\"");
        app.writeAsset("skeleton/star.json", skeleton);
        app.writeAsset("skeleton/star.atlas", skeletontest::fixtureAtlasText());
        app.writeAsset("skeleton/fixture.png", testsupport::encodePng(skeletontest::fixturePagePixels()));
        LayoutObject root = testsupport::panel("root").size(1363, 768);
        root.child(testsupport::sprite("double", "pics/double.png").position(680, 200).size(100, 80));
        for (int n = 1; n <= 3; ++n) {
            const std::string star = "star" + std::to_string(n) + "_" + std::to_string(n);
            root.child(testsupport::panel("star_layer_" + std::to_string(n))
                           .child(LayoutObject("TRSpineObjectData", star).file("JsonFile", "skeleton/star.json")));
        }
        root.child(testsupport::panel("adsframe")
                       .child(testsupport::sprite("adspic", "pics/ad.png").position(100, 600).anchor(0, 0).size(200, 100))
                       .child(testsupport::sprite("adsfbutton", "pics/ad.png")));
        app.writeAsset(PBase::kStarsLayoutFile, testsupport::layoutFile(root));
    }

    void writePhotoArt() const {
        picture("pics/button.png", 80, 80);
        picture("game/01_common/ui/album.png", 100, 100);
        LayoutObject root = testsupport::panel("root").size(800, 600);
        root.child(testsupport::panel("pic").position(100, 150).size(600, 400))
            .child(testsupport::sprite("close", "pics/button.png").position(760, 560))
            .child(testsupport::sprite("share", "pics/button.png").position(300, 50));
        for (const char* label : {"word001", "word002", "word003"}) root.child(testsupport::text(label, "?"));
        app.writeAsset(PBase::kFoodPhotoLayoutFile, testsupport::layoutFile(root));
    }
};

}  // namespace pbaseresultstest
