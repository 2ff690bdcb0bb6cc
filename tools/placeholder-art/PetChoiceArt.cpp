// The pet choice page: the scrolling list of pets and the six pet buttons above it.

#include "PetChoiceArt.h"

#include "PlaceholderArt.h"

namespace placeholderart {

namespace petchoice {

std::string itemPicture(int item) { return "game/p002/pet" + std::to_string(item) + ".png"; }
std::string buttonPicture(int button) { return "game/p002/Pet_" + std::to_string(button) + ".png"; }

}  // namespace petchoice

void writePetChoiceArt(const ArtWriter& art) {
    constexpr int kItems = petchoice::kItemCount;
    testsupport::LayoutObject list = testsupport::LayoutObject("ListViewObjectData", "petListView")
                                         .size(petchoice::kListWidth, petchoice::kListHeight)
                                         .position(petchoice::kListX, petchoice::kListY);
    for (int item = 0; item < kItems; ++item)
        list.child(centredSprite("pet" + std::to_string(item), petchoice::itemPicture(item))
                       .position(petchoice::kItemSpacing * (item + 0.5), petchoice::kListHeight / 2));
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    root.child(list);
    // Each button stands above the list's item of its place when the list is at its start.
    for (int button = 1; button <= petchoice::kButtonCount; ++button)
        root.child(centredSprite("Pet_" + std::to_string(button), petchoice::buttonPicture(button))
                       .position(petchoice::kListX + petchoice::kItemSpacing * (button - 0.5), petchoice::kButtonY));
    art.layout("game/json/p002_select.json", root);
    for (int item = 0; item < kItems; ++item) art.picture(petchoice::itemPicture(item), 160, 160);
    for (int button = 1; button <= petchoice::kButtonCount; ++button)
        art.buttonPicture(petchoice::buttonPicture(button), petchoice::kButtonSide, petchoice::kButtonSide);
}

}  // namespace placeholderart
