/*
 * Puts a grid of page entries over the running scene and starts the page that is tapped. The
 * static entry point builds the layer and hands it to a modal dialog, which becomes its direct
 * parent and controls its visibility, input and removal. An entry tap goes through the loader
 * registry and the save data before the scene change. Back reaches the dialog through the parent
 * link, so the layer keeps no pointer to it.
 */
#include "app/TestGameMenu.h"

#include <new>
#include <vector>

#include "android/log.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/trkit/TRModalDialog.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/menus/Menu.h"
#include "engine/nodes/menus/MenuItem.h"
#include "state/GameSaveData.h"

namespace {

constexpr int kFirstEntry = 1;
constexpr int kLastEntry = 22;
constexpr int kColumns = 4;
constexpr float kTitleSize = 28.0f;
constexpr float kTitleRise = 280.0f;
/// The first entry's offset from the window centre, and the distances between columns and rows.
constexpr float kFirstColumnOffset = -375.0f;
constexpr float kFirstRowRise = 180.0f;
constexpr float kColumnSpacing = 250.0f;
constexpr float kRowSpacing = 60.0f;
constexpr float kBackBelowLastEntry = 100.0f;

}  // namespace

void TestGameMenu::show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        __android_log_print(ANDROID_LOG_DEBUG, "TestGameMenu", "%s: %s", __func__, "no running scene");
        return;
    }
    // A failed set-up leaves the menu null, and then no dialog is made. The dialog must join the
    // scene before it is shown, because show sizes its mask through the dialog's place in the node
    // tree.
    TestGameMenu* menu = engine::autoreleaseIfInitialised(new (std::nothrow) TestGameMenu(),
                                                          [](TestGameMenu* layer) { return layer && layer->init(); });
    TRModalDialog* dialog = menu ? TRModalDialog::create(menu, true) : nullptr;
    if (!dialog) return;
    scene->addChild(dialog);
    dialog->show(TRModalDialogAnimationTypeFade);
}

bool TestGameMenu::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width * 0.5f, window.height * 0.5f);

    if (engine::Label* title =
            engine::Label::createWithSystemFont("Test Menu", engine::MenuItemFont::getFontName(), kTitleSize)) {
        title->setPosition(centre.x, centre.y + kTitleRise);
        addChild(title);
    }

    std::vector<engine::MenuItem*> items;
    // Starts at the centre and is updated before the null check below, so an entry that cannot be
    // made leaves a gap in the grid and Back still lands under the last row.
    float lastEntryY = centre.y;
    for (int entry = kFirstEntry; entry <= kLastEntry; ++entry) {
        const auto number = static_cast<GameNumber>(entry);
        engine::MenuItemFont* item = engine::MenuItemFont::create(
            Common::getGameName(number), [this, number](engine::Ref* sender) { onMenuItemClick(sender, number); });
        // Entries count from 1, cells from 0. Entry 22 gives column 21 % 4 = 1 and row 21 / 4 = 5,
        // so it stands at centre x - 125 and centre y - 120, and Back follows at centre y - 220.
        const int column = (entry - 1) % kColumns;
        const int row = (entry - 1) / kColumns;
        lastEntryY = centre.y + kFirstRowRise - kRowSpacing * static_cast<float>(row);
        if (!item) continue;
        item->setPosition(centre.x + kFirstColumnOffset + kColumnSpacing * static_cast<float>(column), lastEntryY);
        items.push_back(item);
    }
    if (engine::MenuItemFont* back =
            engine::MenuItemFont::create("Back", [this](engine::Ref* sender) { onMenuItemBackClick(sender); })) {
        back->setPosition(centre.x, lastEntryY - kBackBelowLastEntry);
        items.push_back(back);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    if (!menu) return false;
    // The items already carry window coordinates, so any other menu position would shift the whole
    // grid.
    menu->setPosition(0.0f, 0.0f);
    addChild(menu);
    return true;
}

void TestGameMenu::onMenuItemClick(engine::Ref*, GameNumber gameNumber) {
    // Checked before the save data is touched, so tapping a number without a page leaves the
    // recipe flag as it was.
    if (!PLoader::getLoader(gameNumber)) return;
    GameSaveData::getInstance()->setIsMiniGameFromRecipe(true);
    Loading::gotoScene(gameNumber, nullptr);
}

void TestGameMenu::onMenuItemBackClick(engine::Ref*) {
    // The cast gives null for a missing parent or one of another type, and the tap then does
    // nothing.
    if (auto* dialog = dynamic_cast<TRModalDialog*>(getParent())) dialog->close(-1);
}
