#pragma once
// The ice-cream dish's steps played by scripted touches on their stand-ins, shared by each step's tests and
// the whole dish's run: a flavour tapped, the cone flicked, a topping dispenser flicked, the tray dragged, and
// the wait for a page change to a real page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IceCreamArt.h"
#include "PlaceholderArt.h"
#include "app/Loading.h"
#include "cooking/icecream/P010_02.h"
#include "framework/GXBase.h"
#include "framework/GXButton.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtilsNumberText.h"
#include "support/CookingPageHarness.h"

namespace icecreamplay {

using engine::Vec2;

/// The cone's move step that dips it into each bowl (y up): 1 chocolate, 2 pink.
const Vec2 kDipSteps[] = {{-12, -10}, {12, -10}};

class IceCreamPlay : public testsupport::CookingPageTest {
protected:
    IceCreamPlay() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "icecream"}); }

    /// The name of flavour 1..5 in the flavour list, and of a toppings dispenser 1..6.
    static std::string flavourName(int flavour) { return gxtext::padded(flavour, 3); }
    static std::string dispenserName(int row) { return gxtext::padded(row, 3); }
    GXBase* base(const std::string& name) const { return GXBase::convertToGXBase(node(name)); }
    /// Whether the HUD button has been shown and not hidden since.
    static bool shown(const GXButton* button) {
        return button && button->isVisible() && button->getUserString() == PBase::kMarkVisible;
    }

    /// Flavour step: once the list has opened, a tap on the flavour.
    void chooseFlavour(int flavour) {
        ASSERT_TRUE(runUntil([this, flavour] { return base(flavourName(flavour))->isEnabled(); }, 3.0));
        tapNamed(flavourName(flavour));
    }

    /// Dipping step: the cone held, moved by each step, and let go.
    void flickCone(const std::vector<Vec2>& steps) {
        auto* dipping = dynamic_cast<P010_02*>(page);
        ASSERT_NE(dipping, nullptr);
        press(dipping->getCone());
        for (const Vec2& step : steps) moveBy(step.x, step.y);
        release();
    }
    /// Dipping step: once the cone takes touches, the flick into the dip (1 chocolate, 2 pink).
    void dipCone(int dip) {
        auto* dipping = dynamic_cast<P010_02*>(page);
        ASSERT_NE(dipping, nullptr);
        ASSERT_TRUE(runUntil([dipping] { return dipping->getCone()->isEnabled(); }, 6.0));
        flickCone({kDipSteps[dip - 1]});
    }

    /// Toppings step: the row's dispenser held, moved down by the step (y up), and let go.
    void flickDispenser(int row, float stepY = -12.0f) {
        press(dispenserName(row));
        moveBy(0.0f, stepY);
        release();
    }
    /// Toppings step: once the row's dispenser takes touches, a flick; then the wait until it has poured and
    /// its row starts leaving (the dispenser's tag becomes 0).
    void pickTopping(int row) {
        GXBase* dispenser = base(dispenserName(row));
        ASSERT_TRUE(runUntil([dispenser] { return dispenser->isEnabled(); }, 8.0)) << "row " << row;
        flickDispenser(row);
        const engine::Node* poured = node(dispenserName(row));
        ASSERT_TRUE(runUntil([poured] { return poured->getTag() == 0; }, 6.0)) << "row " << row << " pours";
    }

    /// Serving step: once the tray takes touches, the finger takes it and moves it by the steps.
    void dragTray(const std::vector<Vec2>& steps) {
        ASSERT_TRUE(runUntil([this] { return base("panel_plate")->isMoveAble(); }, 6.0));
        press("panel_plate");
        for (const Vec2& step : steps) moveBy(step.x, step.y);
        release();
    }
    /// Serving step: the tray's first step takes it from its rest into the pour rectangle, the second pours.
    void pourTray() { dragTray({{-90, 0}, {-90, 0}}); }

    /// The stars the stars dialog shows, 0 while it shows none.
    int starsInDialog() const {
        for (int stars = 1; stars <= 3; ++stars) {
            const engine::Node* layer = findNamed(page, "star_layer_" + std::to_string(stars));
            if (layer && layer->isVisible()) return stars;
        }
        return 0;
    }
    static const engine::Node* findNamed(const engine::Node* root, const std::string& name) {
        if (!root) return nullptr;
        for (const engine::Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (const engine::Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }

    /// After a change was asked for: the wait until the loading screen has brought the real page of the
    /// number, which becomes the harness's page.
    void arriveAt(GameNumber number) {
        ASSERT_TRUE(runUntil([] { return Loading::s_isLoading; }, 10.0)) << "to " << number;
        ASSERT_TRUE(runUntil([] { return !Loading::s_isLoading; }, 8.0)) << "to " << number;
        ASSERT_NE(follow(number), nullptr);
    }
};

}  // namespace icecreamplay
