/*
 * Taps and drags built menus at fixed world points and checks which item callbacks run. Each menu
 * is moved to the origin, so an item's position doubles as the point to tap, and a frame is
 * stepped before the first touch.
 */
#include <vector>

#include "engine/nodes/labels/Label.h"
#include "engine/nodes/menus/Menu.h"
#include "engine/nodes/menus/MenuItem.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

class MenuTest : public NodeSceneTest {};

}  // namespace

TEST_F(MenuTest, TapsActivateTheItemUnderTheFinger) {
    std::vector<int> tapped;
    MenuItemFont* first = MenuItemFont::create("P001Mirradress", [&](Ref*) { tapped.push_back(1); });
    MenuItemFont* back = MenuItemFont::create("Back", [&](Ref* sender) {
        // `back` is captured by reference and read when the tap arrives, after `create` has
        // assigned it; a wrong sender would record -1 and fail the comparison.
        tapped.push_back(sender == back ? 2 : -1);
    });
    first->setPosition(300, 400);
    back->setPosition(300, 300);
    Menu* menu = Menu::create(first, back, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    app.stepFrames(1);
    EXPECT_EQ(MenuItemFont::getFontSize(), 32);
    EXPECT_GT(first->getContentSize().width, 100.0f) << "the item takes its label's size";
    EXPECT_TRUE(dynamic_cast<Label*>(first->getLabel()));

    app.tap(Vec2(300, 400));
    app.tap(Vec2(300, 300));
    app.tap(Vec2(300, 350));  // between the items
    EXPECT_EQ(tapped, (std::vector<int>{1, 2}));

    app.drag(Vec2(300, 400), Vec2(300, 600));
    EXPECT_EQ(tapped.size(), 2u) << "a touch that leaves the item does not activate it";

    back->setEnabled(false);
    app.tap(Vec2(300, 300));
    menu->setEnabled(false);
    // `first` itself is still enabled, so this tap checks the menu's own flag.
    app.tap(Vec2(300, 400));
    EXPECT_EQ(tapped.size(), 2u) << "disabled items and menus take no taps";
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    Menu* menu = nullptr;
    // The lambda reads `menu` at tap time, so the null pointer captured here must be assigned
    // before the tap.
    MenuItemFont* item = MenuItemFont::create("Back", [&](Ref*) { menu->removeFromParent(); });
    item->setPosition(200, 200);
    menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    app.stepFrames(1);
    app.tap(Vec2(200, 200));
    EXPECT_TRUE(scene->getChildByName("menu") == nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1) << "only the camera is left";
}
