// The picker's own dialog opener and its mini-game reward dialog.
#include "app/Common.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Log.h"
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

    TRModalDialog* dialog = TRModalDialog::create(layout, true);
    if (!dialog) return;
    parent->addChild(dialog, kDialogZOrder);
    dialog->show(TRModalDialogAnimationTypeFade);
    dialog->setClickOutsideClose(true);
    Common::sound.play("Common:popup");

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
        sure->setOnClick([dialog, key, answer](engine::Node*, GXTouchEvent*) {
            Common::sound.play("Common:button");
            if (answer) answer(key, "YES");
            dialog->close(-1);
        });
    }
}
