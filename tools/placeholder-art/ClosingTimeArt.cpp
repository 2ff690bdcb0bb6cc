// The closing-time page: the stage with the heroine, the two walkers and where they stop, and the pictures
// of the talk's thought bubbles.

#include "ClosingTimeArt.h"

#include <set>

#include "PlaceholderArt.h"
#include "config/AnimeTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"

namespace placeholderart {

using testsupport::LayoutObject;

void writeClosingTimeArt(const ArtWriter& art) {
    ModelConfig::InitData();
    const std::string placeholder = ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile + ".json";
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    for (const closingtime::Place& place : closingtime::kPlaces)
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
