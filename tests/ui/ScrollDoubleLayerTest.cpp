#include <string>
#include <utility>
#include <vector>

#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "ScrollBaseLayerFixture.h"
#include "ui/HVActionHelper.h"
#include "ui/ScrollDoubleLayer.h"

namespace {

using pickertest::kPanelWidth;
using pickertest::kShoesCategory;
using pickertest::PickerTest;
using engine::Vec2;

/// Category taps are throttled to one in 800 ms.
constexpr double kPastThrottle = 0.9;

class TwoLevelPickerTest : public PickerTest {
protected:
    /// An open picker at the side with the categories deco, chair and shoes.
    ScrollDoubleLayer* openPicker(_eDirection side = kDirectionLeft) {
        ScrollDoubleLayer* picker = ScrollDoubleLayer::create(side, scene);
        EXPECT_NE(picker, nullptr);
        picker->initCategoryIcons(3, 20.0f, "p002_deco", "p002_chair", kShoesCategory);
        picker->show(false, 0.0f, false);
        app.stepFrames(1);
        return picker;
    }

    static GXSprite* icon(ScrollDoubleLayer* picker, size_t index) { return picker->getCategoryIcons().at(index); }

    static bool isSelected(GXSprite* categoryIcon) {
        return GXBase::convertToGXBase(categoryIcon->getParent())->isSelected();
    }
};

TEST_F(TwoLevelPickerTest, ChoosingACategoryShrinksTheItemColumnLoadsItAndGrowsIt) {
    ScrollDoubleLayer* picker = openPicker();
    GXSprite* items = picker->getItemsBg();
    EXPECT_FLOAT_EQ(items->getScale(), 0.01f) << "shut until a category is chosen";

    app.tapNode(icon(picker, 0));
    EXPECT_EQ(picker->getCategory(), "p002_deco");
    EXPECT_TRUE(isSelected(icon(picker, 0)));
    EXPECT_EQ(static_cast<GXSprite*>(icon(picker, 0)->getParent())->getSpriteFileName(), "pics/catebga_l.png");
    EXPECT_EQ(plays("sound/Common_010.mp3"), 1u);
    EXPECT_NE(items->getActionByTag(ScrollDoubleLayer::kCategoryChangeTag), nullptr);
    app.step(0.55);
    EXPECT_EQ(picker->getItemList()->getItemCount(), 8);
    EXPECT_FLOAT_EQ(items->getScale(), 1.0f);

    app.step(kPastThrottle);
    app.tapNode(icon(picker, 1));
    EXPECT_FALSE(isSelected(icon(picker, 0)));
    EXPECT_TRUE(isSelected(icon(picker, 1)));
    app.step(0.1);
    EXPECT_LT(items->getScale(), 1.0f);
    EXPECT_EQ(picker->getItemList()->getItemCount(), 8) << "loaded once shrunk";
    app.step(0.15);
    EXPECT_EQ(picker->getItemList()->getItemCount(), 5);
    app.step(0.3);
    EXPECT_FLOAT_EQ(items->getScale(), 1.0f);

    // Within 800 ms of the last choice a tap is ignored.
    app.tapNode(icon(picker, 2));
    EXPECT_EQ(picker->getCategory(), "p002_chair");
    EXPECT_EQ(plays("sound/Common_010.mp3"), 2u);

    // A re-tap of the chosen category bounces it and reloads nothing.
    app.step(kPastThrottle);
    EXPECT_FALSE(picker->clickedCategory(icon(picker, 1), true));
    EXPECT_EQ(plays("sound/Common_010.mp3"), 3u);
    EXPECT_NE(icon(picker, 1)->getActionByTag(HVActionHelper::kTagBounce), nullptr);
    EXPECT_EQ(items->getActionByTag(ScrollDoubleLayer::kCategoryChangeTag), nullptr);
    app.step(kPastThrottle);
    EXPECT_TRUE(picker->clickedCategory(icon(picker, 0), false));
}

TEST_F(TwoLevelPickerTest, ADragTowardsTheMiddleChoosesLikeATapAndTheIconStays) {
    struct Case {
        const char* what;
        _eDirection side;
        Vec2 move;
        const char* category;
    };
    const Case cases[] = {
        {"left picker, drag right", kDirectionLeft, Vec2(40.0f, 0.0f), "p002_deco"},
        {"right picker, drag left", kDirectionRight, Vec2(-40.0f, 0.0f), "p002_deco"},
        {"left picker, drag left", kDirectionLeft, Vec2(-40.0f, 0.0f), ""},
        {"left picker, drag down", kDirectionLeft, Vec2(0.0f, -60.0f), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollDoubleLayer* picker = openPicker(c.side);
        GXSprite* first = icon(picker, 0);
        const Vec2 place = first->getPosition();
        const Vec2 from = centreOf(first);
        app.drag(from, from + c.move);
        EXPECT_EQ(picker->getCategory(), c.category);
        EXPECT_EQ(first->getPosition(), place);
        picker->removeFromParent();
        app.step(kPastThrottle);
    }
}

TEST_F(TwoLevelPickerTest, ACategoryClickCallbackDecidesForTapsAndDragOuts) {
    ScrollDoubleLayer* picker = openPicker();
    std::vector<std::string> calls;
    picker->_categoryTouchedCallback = [&](engine::Node* node, GXTouchEvent*) {
        calls.push_back("touched " + GXBase::convertToGXBase(node)->getUserString());
    };
    picker->_categoryClickCallback = [&](engine::Node* node, GXTouchEvent*) {
        calls.push_back("click " + GXBase::convertToGXBase(node)->getUserString());
    };
    app.tapNode(icon(picker, 0));
    const Vec2 from = centreOf(icon(picker, 1));
    app.drag(from, from + Vec2(40.0f, 0.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"touched p002_deco", "click p002_deco", "touched p002_chair",
                                               "click p002_chair"}));
    EXPECT_EQ(picker->getCategory(), "");
    EXPECT_FLOAT_EQ(picker->getItemsBg()->getScale(), 0.01f);
}

TEST_F(TwoLevelPickerTest, TheCountFormAndTheListFormBuildTheSameColumn) {
    ScrollDoubleLayer* picker = openPicker();
    const auto column = [picker] {
        std::vector<std::pair<std::string, float>> entries;
        for (GXScrollItem* item : picker->getCategoryList()->getItems()) {
            engine::Node* background = item->getContentNode();
            const std::string id = background->getChildrenCount() > 0
                                       ? GXBase::convertToGXBase(background->getChildren().front())->getUserString()
                                       : "(empty)";
            entries.emplace_back(id, background->getPositionY());
        }
        return entries;
    };
    picker->initCategoryIcons({"p002_deco", "p002_chair", kShoesCategory, "fguest_hair"}, 0.0f);
    const auto listed = column();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.back().first, "(empty)") << "a category without a row keeps its background";
    EXPECT_FLOAT_EQ(listed[0].second - listed[1].second, 80.0f + ScrollDoubleLayer::kCategorySpacing);
    EXPECT_EQ(picker->getCategoryIcons().size(), 3u);

    for (const float unused : {20.0f, 30.0f}) {
        SCOPED_TRACE(unused);
        picker->initCategoryIcons(4, unused, "p002_deco", "p002_chair", kShoesCategory, "fguest_hair");
        EXPECT_EQ(column(), listed);
    }

    picker->clickedCategory(icon(picker, 0), false);
    const std::vector<GXSprite*> icons = picker->getCategoryIcons();
    picker->initCategoryIcons(2, 20.0f, "p002_deco", "p002_chair", kShoesCategory);
    EXPECT_TRUE(app.logContains("initCategoryIcons: a count of 2 for 3 names; nothing changed"));
    EXPECT_EQ(picker->getCategoryIcons(), icons);
    EXPECT_EQ(picker->getSelectedCategoryIcon(), icons.front());

    picker->initCategoryIcons(1, 20.0f, "p002_chair");
    EXPECT_EQ(picker->getSelectedCategoryIcon(), nullptr) << "a rebuild forgets the selection";
}

TEST_F(TwoLevelPickerTest, TheSecondMenuOpensTheFirstCategorySilently) {
    ScrollDoubleLayer* empty = ScrollDoubleLayer::create(kDirectionLeft, scene);
    empty->showSecendMenu();
    EXPECT_EQ(empty->getCategory(), "");

    ScrollDoubleLayer* picker = openPicker();
    picker->showSecendMenu();
    EXPECT_EQ(picker->getCategory(), "p002_deco");
    app.step(0.25);
    EXPECT_EQ(picker->getItemList()->getItemCount(), 8);
    EXPECT_EQ(plays("sound/Common_010.mp3"), 0u);
}

TEST_F(TwoLevelPickerTest, TheAutoHideCollapsesAfterItsDelayAndACategoryTouchPostponesIt) {
    ScrollDoubleLayer* picker = openPicker();
    GXLayer* panel = picker->getPanel();
    const float rest = panel->getSavedPosition().x;
    const float tab = rest - 0.92f * kPanelWidth;

    picker->setAutoHide(3.0f, false);
    app.step(2.9);
    EXPECT_FLOAT_EQ(panel->getPositionX(), rest);
    app.step(0.8);
    EXPECT_NEAR(panel->getPositionX(), tab, 1e-3f);

    // Disarmed after it ran: a later show does not arm it.
    picker->show(false, 0.0f, false);
    app.step(4.0);
    EXPECT_FLOAT_EQ(panel->getPositionX(), rest);

    picker->setAutoHide(3.0f, false);
    app.step(2.0);
    const Vec2 at = centreOf(icon(picker, 0));
    app.touchBegan(0, at);
    app.step(0.5);
    app.touchEnded(0, at);
    app.step(2.9);
    EXPECT_FLOAT_EQ(panel->getPositionX(), rest) << "3 s from the end of the touch, not from the arming";
    app.step(0.8);
    EXPECT_NEAR(panel->getPositionX(), tab, 1e-3f);
}

class BannerPickerTest : public TwoLevelPickerTest {
protected:
    BannerPickerTest() {
        engine::setJavaHost(&host);
        GXUtils::start();
    }
    ~BannerPickerTest() override { engine::setJavaHost(nullptr); }

    engine::TestJavaHost host;
};

TEST_F(BannerPickerTest, AShoesCategoryHidesTheBannerAndTheNextCategoryShowsItAgain) {
    ScrollDoubleLayer* picker = openPicker();
    host.clearRequests();
    EXPECT_TRUE(picker->clickedCategory(icon(picker, 2), false));
    EXPECT_EQ(host.requestsFor(ACTION_HIDE_ADS).size(), 1u);
    EXPECT_TRUE(picker->isBannerHidden());

    host.scriptText(ACTION_IS_ADS_VISIBLE, "N");
    app.step(kPastThrottle);
    EXPECT_TRUE(picker->clickedCategory(icon(picker, 1), false));
    EXPECT_EQ(host.requestsFor(ACTION_SHOW_ADS).size(), 1u);

    host.scriptText(ACTION_IS_ADS_VISIBLE, "Y");
    app.step(kPastThrottle);
    EXPECT_TRUE(picker->clickedCategory(icon(picker, 0), false));
    EXPECT_EQ(host.requestsFor(ACTION_SHOW_ADS).size(), 1u) << "a visible banner is left alone";
    EXPECT_EQ(host.requestsFor(ACTION_HIDE_ADS).size(), 1u);
}

}  // namespace
