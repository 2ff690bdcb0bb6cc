// The restaurant: the long strip with its chairs, desks, wall and floor quarters, counters, signs and
// decorations, and the camera's spots.

#include "PlaceholderArt.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

constexpr const char* kFolder = "game/02_main/scene/";

std::string pictureOf(const std::string& name) { return kFolder + name + ".png"; }

/// A layer of `count` numbered sprites side by side from x.
LayoutObject quarters(const ArtWriter& art, const std::string& layer, const char* prefix, int count, double x, double y,
                      int width, int height) {
    LayoutObject parent = panel(layer).position(0, 0);
    for (int n = 1; n <= count; ++n) {
        const std::string name = GXUtils::stringAddInt(prefix, n, 3);
        parent.child(centredSprite(name, pictureOf(layer + "_" + name)).position(x + (n - 1) * width, y));
        art.picture(pictureOf(layer + "_" + name), width, height);
    }
    return parent;
}

struct Furniture {
    const char* name;
    double x, y;
    int width, height;
};

/// The counters and signs the decorations change, along the strip.
constexpr Furniture kFurniture[] = {
    {"cash", 500, 300, 260, 200},        {"album", 900, 420, 120, 120},      {"jiangbeibg", 1200, 520, 160, 160},
    {"008menu", 1500, 450, 120, 160},    {"gaizi", 1800, 300, 140, 100},     {"006clean", 2100, 260, 160, 200},
    {"cleanpaizi", 2100, 520, 140, 80},  {"005guilei", 2400, 300, 200, 260}, {"paizi", 2700, 600, 220, 90},
    {"003zhaocha", 4200, 450, 160, 160},
};

}  // namespace

void writeRestaurantArt(const ArtWriter& art) {
    LayoutObject root = panel("root").size(P050::kStripWidth, P050::kStripHeight);
    root.child(quarters(art, "wall", "f", 4, 570, 560, 1100, 300));
    root.child(quarters(art, "floor", "f", 4, 570, 70, 1100, 120));
    root.child(panel("guestpop"));
    root.child(panel("move_pos_chair_or_desk_or_wall").position(3000, 400));
    root.child(panel("move_pos_checkout").position(500, 400));
    root.child(panel("move_pos_clean").position(2100, 400));
    root.child(panel("move_pos_floor").position(1500, 100));
    for (const Furniture& item : kFurniture) {
        root.child(centredSprite(item.name, pictureOf(item.name)).position(item.x, item.y));
        art.picture(pictureOf(item.name), item.width, item.height);
    }
    root.child(quarters(art, "desks", "desk", 3, 3100, 200, 260, 140));
    for (int n = 1; n <= 6; ++n) {
        const std::string name = GXUtils::stringAddInt("chair", n, 3);
        root.child(centredSprite(name, pictureOf("chair")).position(2950 + n * 130.0, 150));
    }
    art.picture(pictureOf("chair"), 90, 130);
    for (int n = 1; n <= 7; ++n) {
        const std::string name = GXUtils::stringAddInt("deco", n, 3);
        root.child(panel(name)
                       .position(n <= 4 ? 250.0 * n : 3450.0 + 150 * n, 620)
                       .child(centredSprite(name + "_pic", pictureOf(name)).position(0, 0)));
        art.picture(pictureOf(name), 100, 100);
    }
    art.layout(P050::kLayoutFile, root);
}

}  // namespace placeholderart
