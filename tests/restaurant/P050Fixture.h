#pragma once
// The restaurant page on a stand-in "main.json" strip with the scene's named nodes, its sparkles and voices,
// and a probe that reads the page's state.

#include <gtest/gtest.h>

#include <string>

#include "java/TestJavaHost.h"
#include "restaurant/P050.h"
#include "support/TestApp.h"

namespace restauranttest {

/// The page with its state readable by the tests.
class P050Probe : public P050 {
public:
    /// A new autoreleased, initialised page.
    static P050Probe* create();
    /// The day entry runs only when asked: the other tests start from a page that has done nothing yet.
    void onEnterTransitionDidFinish() override;
    bool runEntry = false;

    using P050::canClick;
    using P050::cameraMoving;
    using P050::changeDeco;
    using P050::chairParticleIndex;
    using P050::decoChangeCount;
    using P050::decoPicker;
    using P050::_decoButton;
    using P050::inputBlocker;
    using P050::lastSceneX;
    using P050::prevSceneVelocity;
    using P050::sceneInertiaOn;
    using P050::sceneMaxX;
    using P050::sceneMinX;
    using P050::sceneMove;
    using P050::sceneSoftMaxX;
    using P050::sceneSoftMinX;
    using P050::sceneTouching;
    using P050::sceneVelocity;
    using P050::servingDish;
    using P050::servedDish;
    using P050::eatEffectLayout;
    using P050::dailyBonusClosed;
    using P050::foodPlaces;
    using P050::heroineModel;
    using P050::shownDecos;
    using P050::arrivalPending;
    using P050::deskGuests;
    using P050::guestPopDialog;
    using P050::guestPopLayout;
    using P050::onArrivalTimer;
    using P050::onThinkBubbleClicked;
    using P050::seatTouches;
    using P050::waitingGuests;
    // The rewards.
    using P050::dailyBonus;
    using P050::giftBoxPanel;
    using P050::rateGift;
    using P050::rateGiftAllowed;
    using P050::_heart;
    using P050::_level;
    using P050::_topHudLayer;
    using P050::_sceneJson;
    using P050::_visibleRect;

    float x() const;
    void setX(float x);
    /// The scene node of the name.
    engine::Node* node(const std::string& name) const;
    /// Sparkles of the file playing on the scene layout.
    int sparkles(const std::string& file) const;
};

/// Where the stand-in strip's scene nodes stand (scene x).
constexpr float kChairsX = 3000.0f;
constexpr float kWallX = 300.0f;
/// The y of "foodpos%03d" is this plus the dish's game number; its scale is (1.25, 0.75).
constexpr float kFoodPosY = 340.0f;
/// Scene x of model001; model002 and model003 stand 150 and 300 to its left.
constexpr float kFirstWaitPlaceX = 700.0f;
/// Scene x of the rating gift (before the page moves it to its corner) and of the gift box layer.
constexpr float kRateGiftX = 1000.0f;
constexpr float kGiftBoxX = 900.0f;
constexpr const char* kRateGiftCloseButton = "191104market/button/close.png";
/// The heroine's place (feet; at scale 0.4 she stands 292 tall); "mirratouch" spans 60 either side and 200 up
/// from it.
constexpr float kHeroineX = 1200.0f;
constexpr float kHeroineY = 420.0f;
/// The door sprites stand in this order kDoorSpacing apart from kFirstDoorX at kDoorY; the trophy wall's
/// layer one place left of them.
constexpr const char* kDoorSprites[] = {"008menu", "album", "003zhaocha", "005guilei", "paizi", "006clean", "cleanpaizi"};
constexpr float kFirstDoorX = 1500.0f;
constexpr float kDoorSpacing = 150.0f;
constexpr float kDoorY = 560.0f;

/// A running game with the restaurant's stand-in layout, sparkles and voices written.
class P050Test : public ::testing::Test {
protected:
    explicit P050Test(const testsupport::TestApp::Options& options = {});
    ~P050Test() override;

    /// The decoration picker's layout (docked left) and its pictures.
    void writePickerArt() const;
    /// The page in a running scene, with the day entry when asked.
    P050Probe* enter(bool runEntry = false);
    /// How often a file of the voice line ("P002:001" or "P002:002") started since the test began.
    static int voiced(const std::string& key);

    testsupport::TestApp app;
    engine::TestJavaHost host;
};

}  // namespace restauranttest
