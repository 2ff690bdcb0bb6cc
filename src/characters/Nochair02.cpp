/*
 * Builds the desk-offer dialog from its layout and then shows the saved chair in it.
 */
#include "characters/Nochair02.h"

#include "config/ConfigText.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

namespace {

constexpr CharacterDialogLayout kLayout{"game/json/nochair02.json", "nochair02:text", "yes", "no"};

}  // namespace

Nochair02* Nochair02::create() { return createDialog<Nochair02>(); }

bool Nochair02::init() {
    if (!initDialog(kLayout)) return false;
    // Comes after initDialog() because it needs the built layout. The picture is optional: without
    // it the dialog still succeeds.
    if (GXSprite* picture = getLayout()->getSubSprite("pic")) {
        picture->setVisible(true);
        // Read once here, so the picture shows the chair saved at creation.
        const int chair = GameSaveData::getInstance()->getChairIndex();
        picture->loadSpriteTexture("game/02_main/chair/" + config::threeDigits(chair) + ".png", false, true);
        picture->restoreSavedScale(0.0f);
    }
    return true;
}
