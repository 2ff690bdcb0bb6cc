// The restaurant's stand-in strip as a player meets it: a guest walking from any waiting place to any desk takes
// the camera along by the length of its walk, and the camera must stop inside the strip wherever on the screen
// the guest was tapped; a served dish sits on its desk at a desk's size.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlaceholderArt.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "support/TestApp.h"

namespace {

class RestaurantStandInsTest : public ::testing::Test {
protected:
    RestaurantStandInsTest() {
        placeholderart::writePages(app.assetsPath(), {"restaurant"});
        strip = GXLayerJson::create(P050::kLayoutFile);
    }

    float xOf(const char* prefix, int n) const {
        const engine::Node* node = strip->getSubNode(GXUtils::stringAddInt(prefix, n, 3));
        EXPECT_NE(node, nullptr) << prefix << n;
        return node ? node->getPositionX() : 0.0f;
    }

    testsupport::TestApp app;
    GXLayerJson* strip = nullptr;
};

TEST_F(RestaurantStandInsTest, EveryWalkFromAWaitingPlaceToADeskKeepsTheCameraInsideTheStrip) {
    ASSERT_NE(strip, nullptr);
    constexpr float kView = testsupport::TestApp::kDesignWidth;
    constexpr float kLastViewLeft = P050::kStripWidth - kView;
    for (int place = 1; place <= 3; ++place) {
        const float waiting = xOf("model", place);
        // Where on the screen the guest can stand when it is tapped, the strip within its ends.
        const float leftmostOnScreen = std::max(0.0f, waiting - kLastViewLeft);
        const float rightmostOnScreen = std::min(kView, waiting);
        for (int desk = 1; desk <= 6; ++desk) {
            SCOPED_TRACE("waiting place " + std::to_string(place) + ", desk " + std::to_string(desk));
            const float seat = xOf("modeleat", desk);
            // The camera moves by the walk, so the guest keeps its place on the screen.
            EXPECT_LE(seat - leftmostOnScreen + kView, P050::kStripWidth) << "past the strip's right end";
            EXPECT_GE(seat - rightmostOnScreen, 0.0f) << "past the strip's left end";
        }
    }
}

TEST_F(RestaurantStandInsTest, AServedDishIsSmallerThanItsCookingPage) {
    ASSERT_NE(strip, nullptr);
    for (int dish = GAME_TOAST; dish <= GAME_FRUIT_SLUSH; ++dish) {
        const engine::Node* place = strip->getSubNode(GXUtils::stringAddInt("foodpos", dish, 3));
        ASSERT_NE(place, nullptr) << dish;
        EXPECT_LT(place->getScaleX(), 0.5f) << dish;
        EXPECT_LT(place->getScaleY(), 0.5f) << dish;
    }
}

}  // namespace
