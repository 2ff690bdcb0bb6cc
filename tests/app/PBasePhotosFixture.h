#pragma once
// A test page whose photo, popup-menu and tool functions are the page base's own, with its fields in reach.

#include "PBaseFixture.h"
#include "app/PBase.h"
#include "engine/Scene.h"
#include "support/SoundLog.h"

namespace pbasetest {

/// A page of the number that builds `kPageLayout`; counts the hooks the photos and the menu run.
class PhotoPage : public PBase {
public:
    /// An autoreleased page, or null when its initialisation fails.
    static PhotoPage* create(GameNumber number) {
        auto* page = new PhotoPage();
        page->number_ = number;
        return engine::autoreleaseIfInitialised(page, page->init());
    }
    GameNumber getGameNumber() const override { return number_; }
    bool init() override {
        if (!PBase::init()) return false;
        initSceneJson(kPageLayout);
        return true;
    }
    void onSnapshotAfter() override { ++photos; }
    void onGoHomeClick() override { ++homeClicks; }
    void pauseGame() override { ++pauses; }
    void onWatchAdsButtonClick(engine::Node*, GXTouchEvent*) override { ++giftBoxClicks; }

    using PBase::_albumIcon;
    using PBase::_bottomHudLayer;
    using PBase::_cameraButton;
    using PBase::_decoButton;
    using PBase::_giftBox;
    using PBase::_heart;
    using PBase::_homeButton;
    using PBase::_level;
    using PBase::_nextButton;
    using PBase::_photoDialog;
    using PBase::_popupMenu;
    using PBase::_snapshotLayer;
    using PBase::_topHudLayer;
    using PBase::initMainSceneTool;
    using PBase::initSnapshot;

    int photos = 0;
    int homeClicks = 0;
    int pauses = 0;
    int giftBoxClicks = 0;

private:
    GameNumber number_ = GAME_NONE;
};

/// The page base's art and a `PhotoPage` to enter.
class PhotoPageTest : public PBaseTest {
protected:
    /// A page of the number in a new running scene, `settle` seconds after its entry, with no sound started
    /// and no Java request made so far.
    PhotoPage* enterPhotoPage(GameNumber number, double settle) {
        page = PhotoPage::create(number);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        show(scene);
        app.step(settle);
        testsupport::clearStartedSounds();
        host.clearRequests();
        return page;
    }

    PhotoPage* page = nullptr;
};

}  // namespace pbasetest
