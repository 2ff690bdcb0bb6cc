// What a guest's order brings onto a dish's first page and back to the desk: the wish overlay with its order
// bubble, the wish pictures of the guest-need table, and the food pictures a guest's hand carries while eating.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "PlaceholderArt.h"
#include "characters/EatingAssets.h"
#include "config/ConfigDataTemplate.h"
#include "config/ConfigText.h"
#include "config/ModelConfig.h"
#include "config/guesticon.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

constexpr const char* kBubblePicture = "game/02_main/guestneed/guestpop.png";
constexpr const char* kCookPicture = "game/02_main/guestneed/cook.png";

}  // namespace

void writeGuestNeedArt(const ArtWriter& art) {
    ModelConfig::InitData();
    // Both placeholders stand where the guest ends its slide up; the bubble opens beside it.
    const std::string skeleton = ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile + ".json";
    LayoutObject bubble = panel("guestpop").size(460, 360).position(640, 260);
    bubble.child(centredSprite("bg", kBubblePicture).position(230, 180))
        .child(testsupport::text("title003", "?").position(230, 320).anchor(0.5, 0.5))
        .child(centredSprite("icon").position(230, 190))
        .child(centredSprite("cook", kCookPicture).position(230, 60));
    art.layout("game/json/main_guestneed.json",
               panel("root")
                   .size(1363, 768)
                   .child(LayoutObject("TRSpineObjectData", "modeleat002").file("JsonFile", skeleton).position(420, 60))
                   .child(LayoutObject("TRSpineObjectData", "pet").file("JsonFile", skeleton).position(420, 60))
                   .child(bubble));
    // The wish and the cook button stand on the bubble: it carries no letters of its own.
    art.picture(kBubblePicture, 460, 360, "");
    art.buttonPicture(kCookPicture, 180, 80, "COOK");

    static const std::map<GameNumber, const char*> kFoodNames = {
        {GAME_TOAST, "toast"},       {GAME_ICE_CREAM, "ice cream"}, {GAME_CHIPS, "chips"},
        {GAME_MACARONI, "macaroni"}, {GAME_BAGEL, "bagel"},         {GAME_BROWNIE, "brownie"}};
    for (const eating::BittenFood& food : eating::kBittenFoods) {
        char file[96];
        std::snprintf(file, sizeof file, eating::kFoodPictureFormat, food.name);
        art.picture(file, 90, 60, kFoodNames.at(food.dish));
    }
}

void writeWishIcons(const ArtWriter& art, GameNumber dish) {
    guesticon::InitData();
    for (const auto& entry : ConfigDataTemplate<guesticon>::getMapData()) {
        const guesticon& row = *entry.second;
        if (std::atoi(row.rowKey.c_str() + 1) != dish) continue;
        const std::string file = row.iconFolder + "/" + config::threeDigits(std::atoi(row.optionNo.c_str())) + ".png";
        if (!art.wasWritten(file)) art.picture(file, 80, 80);
    }
}

}  // namespace placeholderart
