// The restaurant: the long strip with its chairs, desks, wall and floor quarters, counters, signs and
// decorations, the camera's spots and the guests' places; the rewards in the corners and the daily bonus;
// the order pop-up and the eating effects.

#include "RestaurantArt.h"

#include "PlaceholderArt.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "support/SkeletonWriter.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

constexpr const char* kFolder = "game/02_main/scene/";

std::string pictureOf(const std::string& name) { return kFolder + name + ".png"; }

/// A layer of `count` numbered sprites side by side from x.
LayoutObject quarters(const ArtWriter& art, const std::string& layer, const char* prefix, int count, double x, double y,
                      int width, int height, const std::string& label) {
    LayoutObject parent = panel(layer).position(0, 0);
    for (int n = 1; n <= count; ++n) {
        const std::string name = GXUtils::stringAddInt(prefix, n, 3);
        parent.child(centredSprite(name, pictureOf(layer + "_" + name)).position(x + (n - 1) * width, y));
        art.picture(pictureOf(layer + "_" + name), width, height, label + " " + std::to_string(n));
    }
    return parent;
}

struct Furniture {
    const char* name;
    double x, y;
    int width, height;
    /// What it is, in a parent's words.
    const char* label;
};

/// The counters and signs the decorations change, along the strip.
constexpr Furniture kFurniture[] = {
    {"cash", 500, 300, 260, 200, "cash desk"},
    {"album", 900, 420, 120, 120, "photo album"},
    {"jiangbeibg", 1200, 520, 160, 160, "trophies"},
    {"008menu", 1500, 450, 120, 160, "recipes"},
    {"gaizi", 1800, 300, 140, 100, "dish cover"},
    {"006clean", 2100, 260, 160, 200, "wash dishes"},
    {"cleanpaizi", 2100, 520, 140, 80, "wash sign"},
    {"005guilei", 2400, 300, 200, 260, "sort food"},
    {"paizi", 2700, 600, 220, 90, "restaurant sign"},
    {"003zhaocha", 4440, 450, 160, 160, "find the difference"},
};

constexpr int kChairCount = 6;

/// The waiting places stand right of the desks, so far that wherever on the screen a waiting guest is tapped,
/// the camera following its walk to the last desk stops inside the strip.
constexpr double kFirstWaitingX = 3880;
/// A dish the size of a cooking page shrinks to this on a desk.
constexpr double kDishOnDesk = 0.3;

/// A hidden skeleton place a guest stands on.
LayoutObject guestPlace(const std::string& name, const std::string& skeleton, double x, double y) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", skeleton).position(x, y);
}

/// The three waiting places on the left and, at each chair, the places of a seated guest and a pet, the
/// seat's tap area and the dish place; where each dish sits; the third desk's lock and buy areas.
void addGuestPlaces(const ArtWriter& art, LayoutObject& root) {
    ModelConfig::InitData();
    const std::string skeleton = ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile + ".json";
    for (int n = 1; n <= 3; ++n)
        root.child(guestPlace(GXUtils::stringAddInt("model", n, 3), skeleton, kFirstWaitingX + (n - 1) * 160.0, 120));
    for (int n = 1; n <= kChairCount; ++n) {
        const double x = kFirstChairX + (n - 1) * kChairSpacing;
        root.child(guestPlace(GXUtils::stringAddInt("modeleat", n, 3), skeleton, x, 150));
        root.child(guestPlace(GXUtils::stringAddInt("pet", n, 3), skeleton, x + 10, 140));
        root.child(panel(GXUtils::stringAddInt("seat", n, 3) + "touch").size(90, 200).position(x - 45, 100));
        const std::string dishPlace = GXUtils::stringAddInt("foodplace", n, 3);
        root.child(centredSprite(dishPlace, pictureOf("foodplace")).position(x, 330));
    }
    art.picture(pictureOf("foodplace"), 70, 30, "dish");
    for (int dish = GAME_TOAST; dish <= GAME_FRUIT_SLUSH; ++dish)
        root.child(panel(GXUtils::stringAddInt("foodpos", dish, 3)).position(0, 340).scaleXY("Scale", kDishOnDesk, kDishOnDesk));
    root.child(panel("panel_lock_001").size(120, 120).position(kFirstChairX + 2 * kChairSpacing, 200));
    root.child(panel("purchesd_touch_001").size(120, 120).position(kFirstChairX + 2 * kChairSpacing, 200));
    root.child(panel("mirra_heart_node").position(600, 300));
}

/// The heroine's place in front of the counter with the area a tap on her ends in, her seven bubble ideas, and
/// the trophy wall's tap layer around its picture.
void addHeroineAndTrophyWall(const ArtWriter& art, LayoutObject& root) {
    const std::string skeleton = ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile + ".json";
    root.child(guestPlace("mirra", skeleton, 700, 80).scaleXY("Scale", 0.6, 0.6));
    root.child(panel("mirratouch").size(140, 400).position(630, 80));
    for (int n = 1; n <= 7; ++n) art.picture(GXUtils::stringAddInt("game/02_main/mirraicon/", n, 3) + ".png", 90, 90);
    root.child(panel("jinagbei_layer").size(160, 160).position(1120, 440));
}

/// The order pop-up with the ordered dish and its three buttons, the bubbles' order icons and the dishes'
/// pictures, the hearts a guest leaves.
void writeOrderArt(const ArtWriter& art) {
    LayoutObject pop = panel("root").size(1363, 768);
    pop.child(centredSprite("bg", pictureOf("guestpop")).position(681, 400));
    pop.child(centredSprite("tips", "").position(681, 450));
    for (const Furniture& button : {Furniture{"cook", 560, 250, 140, 90, "COOK"}, Furniture{"close", 900, 570, 70, 70, "CLOSE"},
                                    Furniture{"out", 800, 250, 140, 90, "SEND AWAY"}}) {
        pop.child(centredSprite(button.name, pictureOf(std::string("guestpop_") + button.name)).position(button.x, button.y));
        art.buttonPicture(pictureOf(std::string("guestpop_") + button.name), button.width, button.height, button.label);
    }
    // The dish and the buttons stand on the pop-up: it carries no letters of its own.
    art.picture(pictureOf("guestpop"), 520, 440, "");
    art.layout(P050::kGuestPopLayoutFile, pop);
    // A guest's order names its dish.
    constexpr const char* kDishNames[] = {"toast", "ice cream", "chips", "tea", "macaroni", "bagel", "brownie", "slush"};
    for (int dish = GAME_TOAST; dish <= GAME_FRUIT_SLUSH; ++dish) {
        const char* name = kDishNames[dish - GAME_TOAST];
        art.picture(GXUtils::stringAddInt("game/02_main/guesticon/", dish, 3) + ".png", 80, 80, name);
        art.picture(GXUtils::stringAddInt("game/02_main/popicon/", dish, 3) + ".png", 160, 160, name);
    }
    art.picture("game/02_main/chair/001.png", 80, 80);
    art.picture("game/02_main/heart.png", 60, 60);
    art.picture("base/none.png", 4, 4);
    for (const char* file : {"love.plist", "particles/click002.plist", "particles/circle001.plist"}) art.particle(file);
    for (int n = 1; n <= 3; ++n) {
        LayoutObject effect = panel("root").size(1363, 768);
        const std::string picture = GXUtils::stringAddInt(kFolder + std::string("eat_effect"), n, 3) + ".png";
        effect.child(centredSprite("effect", picture).position(681, 384));
        art.picture(picture, 400, 300, "yum " + std::to_string(n));
        art.layout(GXUtils::stringAddInt("game/json/eat_effect/", n, 3) + ".json", effect);
    }
}

/// The level-up dialog: the two portraits over the items a new level unlocks, or the hearts panel.
void writeLevelUpArt(const ArtWriter& art) {
    LayoutObject root = panel("root").size(700, 450);
    root.child(centredSprite("bg", pictureOf("levelup")).position(350, 225));
    art.picture(pictureOf("levelup"), 700, 450, "");
    root.child(centredSprite("levellow", "").position(200, 320));
    root.child(centredSprite("levelhigh", "").position(500, 320));
    LayoutObject unlocked = panel("level10").flag("VisibleForFrame", false);
    LayoutObject hearts = panel("level11").flag("VisibleForFrame", false);
    for (int slot = 1; slot <= 4; ++slot) {
        unlocked.child(centredSprite(GXUtils::stringAddInt("f", slot, 3), pictureOf("levelup_slot")).position(80 + 140 * slot, 130));
        unlocked.child(centredSprite(GXUtils::stringAddInt("gift", slot, 3), "").position(80 + 140 * slot, 130));
    }
    for (int n = 1; n <= 5; ++n)
        hearts.child(centredSprite(GXUtils::stringAddInt("heart", n, 3), "game/02_main/heart.png").position(50 + 100 * n, 200));
    art.picture(pictureOf("levelup_slot"), 100, 100, "new item");
    root.child(unlocked).child(hearts);
    art.layout("game/json/levelup.json", root);
    for (int level = 1; level <= 10; ++level)
        art.picture(GXUtils::stringAddInt("game/03_minigames/p007/touxiang/", level, 3) + ".png", 120, 120);
}

constexpr const char* kRateGiftSkeleton = "skeleton/rategift";
constexpr const char* kGiftBoxSkeleton = "skeleton/giftbox";

/// The rating gift (its tap area "box" beside the bone "close" that carries the close button), the gift box
/// layer with its skeleton, and the hidden touch shield over the whole strip.
void addRewards(const ArtWriter& art, LayoutObject& root) {
    root.child(LayoutObject("TRSpineObjectData", "rategift")
                   .file("JsonFile", std::string(kRateGiftSkeleton) + ".json")
                   .position(1200, 600)
                   .child(panel("box").size(120, 120).position(-60, 0)));
    art.buttonPicture("191104market/button/close.png", 50, 50, "X");
    art.skeleton(kGiftBoxSkeleton, {"aniOpen", "aniIdle"}, 120, 120);
    root.child(panel("giftboxspinePanel")
                   .size(140, 140)
                   .position(1000, 80)
                   .child(LayoutObject("TRSpineObjectData", "giftboxspine")
                              .file("JsonFile", std::string(kGiftBoxSkeleton) + ".json")
                              .position(70, 10)));
    root.child(panel("touchLayerPanel").size(P050::kStripWidth, P050::kStripHeight).flag("VisibleForFrame", false));
}

/// The rating gift's skeleton: a box under the root and the bone "close" above its right corner.
void writeRateGiftSkeleton(const ArtWriter& art) {
    const Rgb colour = art.colour();
    const uint32_t rgba = (uint32_t(colour.r) << 24) | (uint32_t(colour.g) << 16) | (uint32_t(colour.b) << 8) | 0xff;
    testsupport::SkeletonWriter()
        .bone("close", 55, 115)
        .page("rategift.png")
        .region("gift", rgba)
        .attachment("gift", "gift", "gift", 0, 60, 120, 120)
        .animation("animation", 1.0f)
        .write(art.folder(), kRateGiftSkeleton);
}

}  // namespace

void writeDailybonusArt(const ArtWriter& art) {
    constexpr int kRewardTag = 7;
    LayoutObject root = panel("dialog").size(800, 500);
    for (int day = 1; day <= 7; ++day) {
        const std::string name = GXUtils::stringAddInt("day", day, 3);
        root.child(centredSprite(name, pictureOf("dailybonus_box"))
                       .position(100 * day, 300)
                       .child(centredSprite(name + "_gift", pictureOf("dailybonus_gift")).position(40, 40)));
    }
    root.child(panel("reward").position(400, 220).number("ActionTag", kRewardTag).child(centredSprite("reward_s")));
    for (int number = 1; number <= 8; ++number)
        root.child(testsupport::text(GXUtils::stringAddInt("Text_", number, 1), "1").position(100 + 66 * (number - 1), 100));
    root.child(centredSprite("onemore", pictureOf("dailybonus_onemore")).position(300, 40));
    root.child(centredSprite("close", pictureOf("dailybonus_close")).position(500, 40));
    // The day's gift stands on its box.
    art.picture(pictureOf("dailybonus_box"), 80, 80, "");
    art.picture(pictureOf("dailybonus_gift"), 50, 50, "gift");
    art.buttonPicture(pictureOf("dailybonus_onemore"), 160, 60, "ONE MORE");
    art.buttonPicture(pictureOf("dailybonus_close"), 60, 60, "X");
    art.layout("game/json/dailybonus02.json", root, 30, 1.0, {{"animation0", 0, 12}},
               {testsupport::positionTrack(kRewardTag, {{0, 400, 220}, {12, 400, 230}})});

    LayoutObject getNew = panel("getnew").size(400, 300);
    for (int i = 0; i < 3; ++i)
        getNew.child(centredSprite(GXUtils::stringAddInt("icon_", i, 1), pictureOf("dailybonus_gift")).position(100 + 100 * i, 150));
    art.layout("game/json/getnew02.json", getNew);
    for (const char* reward : {"star01", "star02", "star03", "star04", "p002_deco_7", "mirra_hair_11", "mirra_dress_14",
                               "mirra_apron_8"})
        art.picture(std::string("game/01_common/dailybonus/") + reward + ".png", 80, 80);
}

void writeRestaurantArt(const ArtWriter& art) {
    LayoutObject root = panel("root").size(P050::kStripWidth, P050::kStripHeight);
    root.child(pageBackground(art.colour(), P050::kStripWidth, P050::kStripHeight));
    root.child(quarters(art, "wall", "f", 4, 570, 560, 1100, 300, "wall"));
    root.child(quarters(art, "floor", "f", 4, 570, 70, 1100, 120, "floor"));
    root.child(panel("guestpop"));
    root.child(panel("move_pos_chair_or_desk_or_wall").position(3000, 400));
    root.child(panel("move_pos_checkout").position(500, 400));
    root.child(panel("move_pos_clean").position(2100, 400));
    root.child(panel("move_pos_floor").position(1500, 100));
    for (const Furniture& item : kFurniture) {
        LayoutObject sprite = centredSprite(item.name, pictureOf(item.name)).position(item.x, item.y);
        // The recipe book's menu board and the album each hold a hidden "new" badge.
        const std::string badge = item.name == std::string("008menu") ? "recipe_new"
                                  : item.name == std::string("album") ? "album_new"
                                                                      : "";
        if (!badge.empty()) {
            sprite.child(centredSprite(badge, pictureOf("new")).position(item.width, item.height).flag("VisibleForFrame", false));
        }
        root.child(sprite);
        art.picture(pictureOf(item.name), item.width, item.height, item.label);
    }
    art.picture(pictureOf("new"), 50, 30, "new");
    root.child(quarters(art, "desks", "desk", 3, 3100, 200, 260, 140, "desk"));
    for (int n = 1; n <= kChairCount; ++n) {
        const std::string name = GXUtils::stringAddInt("chair", n, 3);
        root.child(centredSprite(name, pictureOf("chair")).position(kFirstChairX + (n - 1) * kChairSpacing, 150));
    }
    art.picture(pictureOf("chair"), 90, 130);
    for (int n = 1; n <= 7; ++n) {
        const std::string name = GXUtils::stringAddInt("deco", n, 3);
        root.child(panel(name)
                       .position(n <= 4 ? 250.0 * n : 3450.0 + 150 * n, 620)
                       .child(centredSprite(name + "_pic", pictureOf(name)).position(0, 0)));
        art.picture(pictureOf(name), 100, 100, "decoration " + std::to_string(n));
    }
    addGuestPlaces(art, root);
    addRewards(art, root);
    addHeroineAndTrophyWall(art, root);
    art.layout(P050::kLayoutFile, root);
    // After the layout, which wrote a default for the skeleton it names.
    writeRateGiftSkeleton(art);
    writeOrderArt(art);
    writeLevelUpArt(art);
    writeDailybonusArt(art);
}

}  // namespace placeholderart
