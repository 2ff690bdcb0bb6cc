// The closing-time page: the stage with the heroine, the two walkers and where they stop, and the pictures
// of the talk's thought bubbles.

#include <set>

#include "PlaceholderArt.h"
#include "config/AnimeTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;

struct Place {
    const char* name;
    double x, y, scaleX, scaleY;
};

/// The heroine, the two walkers off the left edge, and where each walker stops.
constexpr Place kPlaces[] = {
    {"mirra", 300, 100, 1.0, 1.0},         {"model001walk", -150, 120, 0.8, 0.8}, {"model002walk", -350, 130, 0.7, 0.7},
    {"model001", 800, 110, 0.9, 0.9},       {"model002", 1100, 100, -0.6, 0.6},
};

}  // namespace

void writeClosingTimeArt(const ArtWriter& art) {
    ModelConfig::InitData();
    const std::string placeholder = ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile + ".json";
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    for (const Place& place : kPlaces)
        root.child(LayoutObject("TRSpineObjectData", place.name)
                       .file("JsonFile", placeholder)
                       .position(place.x, place.y)
                       .scaleXY("Scale", place.scaleX, place.scaleY));
    art.layout("game/json/night.json", root);

    AnimeTemplate::InitData();
    std::set<std::string> icons;
    for (const auto& entry : ConfigDataTemplate<AnimeTemplate>::getMapData())
        if (!entry.second->bubbleIcon.empty() && icons.insert(entry.second->bubbleIcon).second)
            art.picture(entry.second->bubbleIcon + ".png", 96, 96);
}

}  // namespace placeholderart
