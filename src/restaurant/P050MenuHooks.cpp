// The page base's hooks of the popup menu, the photo and the home entry.

#include "app/trkit/ToolbarButtonTag.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "ui/ScrollDoubleLayer.h"

// Adds this page's own parts to the base's hooks: the main menu button brings back the decoration
// button and closes the picker, a photo is taken without the picker, and going home stores a strip
// position.
void P050::onPopupMenuClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onPopupMenuClick(node, event);
    if (!node || node->getTag() != TOOLBAR_BUTTON_POPUP_MAIN) return;
    if (_decoButton && !_decoButton->isVisible()) showDecoButton();
    closeDecoPicker();
}

void P050::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (decoPicker) decoPicker->setVisible(false);
}

void P050::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    if (decoPicker) decoPicker->setVisible(true);
}

void P050::onGoHomeClick() {
    if (!_sceneJson) return;
    // This x is the left soft bound of the strip; initSceneControl reads the stored position back
    // when no mini game was completed.
    GameSaveData::getInstance()->setMainScencePos(
        engine::Vec2(_visibleOrigin.x - L_SCREEN_BACK_WIDTH, _sceneJson->getPositionY()));
}
