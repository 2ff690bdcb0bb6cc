// The picker's own dialog opener and its mini-game reward dialog.
#include <cstdio>
#include <cstdlib>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Log.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"
#include "ui/ScrollBaseLayer.h"

void ScrollBaseLayer::showDialog(GXLayerJson* layout, const std::string& key,
                                 const std::function<void(const std::string&, const std::string&)>& answer,
                                 engine::Node* parent, engine::Node* icon) {
    if (!layout || !parent) {
        engine::log("ScrollBaseLayer: a dialog needs a layout and a parent");
        return;
    }
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = parent->getContentSize();
    layout->setPosition(size.width * 0.5f, size.height * 0.5f);

    // The second return leaves the parent untouched: nothing has been attached to it until the
    // dialog exists.
    TRModalDialog* dialog = TRModalDialog::create(layout, true);
    if (!dialog) return;
    parent->addChild(dialog, kDialogZOrder);
    dialog->show(TRModalDialogAnimationTypeFade);
    dialog->setClickOutsideClose(true);
    Common::sound.play("Common:popup");

    // Only these two layouts have a part that is placed relative to the icon. Any other file name,
    // or a null icon, leaves the layout as it was built.
    if (icon) {
        const std::string& file = layout->getJsonFileName();
        if (GXUtils::endWith(file, "usestar.json")) GameUtils::updateMenuPositionInUseStarDialog(icon, layout, "bg");
        else if (GXUtils::endWith(file, "nolevel.json"))
            GameUtils::updateMenuPositionInUseStarDialog(icon, layout, "words");
    }
    // The buttons live inside the dialog, so their callbacks may hold it.
    if (GXSprite* cancel = layout->getSubSprite("cancel")) {
        cancel->setOnClick([dialog](engine::Node*, GXTouchEvent*) {
            Common::sound.play("Common:close");
            dialog->close(-1);
        });
    }
    if (GXSprite* sure = layout->getSubSprite("sure")) {
        // Key and answer are captured by value, because the references passed in may be gone by
        // the time the button is pressed. The answer runs before the close, and only on this path:
        // cancel closes without calling it.
        sure->setOnClick([dialog, key, answer](engine::Node*, GXTouchEvent*) {
            Common::sound.play("Common:button");
            if (answer) answer(key, "YES");
            dialog->close(-1);
        });
    }
}

void ScrollBaseLayer::showGetFromMinigameDialog(int game, engine::Node* parent) {
    // An odd draw swaps one game for the other, while every other game number passes through
    // unchanged.
    if (game == GAME_WASH_DISHES && GXUtils::randomInt(100) % 2 == 1) game = GAME_TOAST;
    GXLayerJson* layout = GXLayerJson::create(kRewardDialogLayout);
    if (!layout) {
        engine::log("ScrollBaseLayer: reward dialog %s cannot be built", kRewardDialogLayout);
        return;
    }
    char iconName[32];
    // The number is padded to three digits, so game 7 looks for "p007_icon". Even the longest int
    // fits the buffer.
    std::snprintf(iconName, sizeof iconName, "p%03i_icon", game);
    if (GXLayer* icons = layout->getSubLayer("games_icon")) {
        // Every sprite among the direct children is switched, so a game without an icon of its own
        // hides them all.
        for (engine::Node* child : icons->getChildren())
            if (auto* icon = dynamic_cast<GXSprite*>(child)) icon->setVisible(icon->getName() == iconName);
    }
    // The game number travels through the dialog as its text key and is parsed back here, so 7
    // goes in as "7" and comes out as 7. The second argument is ignored because "YES" is the only
    // answer showDialog gives.
    showDialog(layout, std::to_string(game), [](const std::string& key, const std::string&) {
        Loading::gotoScene(static_cast<GameNumber>(std::atoi(key.c_str())), nullptr);
    }, parent, nullptr);
}
