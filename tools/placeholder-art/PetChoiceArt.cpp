// The pet choice page: the scrolling list of pets and the six pet buttons above it.

#include "PlaceholderArt.h"

namespace placeholderart {

void writePetChoiceArt(const ArtWriter& art) {
    constexpr int kItems = 8;
    testsupport::LayoutObject list =
        testsupport::LayoutObject("ListViewObjectData", "petListView").size(800, 180).position(280, 300);
    for (int item = 0; item < kItems; ++item)
        list.child(testsupport::sprite("pet" + std::to_string(item), "game/p002/pet" + std::to_string(item) + ".png")
                       .anchor(0.5, 0.5)
                       .position(90 + 180 * item, 90));
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(testsupport::sprite("p002_bg", "game/p002/p002_bg.png").position(681, 384));
    root.child(list);
    for (int button = 1; button <= 6; ++button)
        root.child(testsupport::sprite("Pet_" + std::to_string(button), "game/p002/Pet_" + std::to_string(button) + ".png")
                       .anchor(0.5, 0.5)
                       .position(180 * button, 620));
    art.layout("game/json/p002_select.json", root);
    art.picture("game/p002/p002_bg.png", 1363, 768);
    for (int item = 0; item < kItems; ++item) art.picture("game/p002/pet" + std::to_string(item) + ".png", 160, 160);
    for (int button = 1; button <= 6; ++button) art.buttonPicture("game/p002/Pet_" + std::to_string(button) + ".png", 140, 140);
}

}  // namespace placeholderart
