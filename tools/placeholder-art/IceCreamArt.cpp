// The ice-cream dish: the flavour step's list and the dipping step's cone and bowls.

#include "IceCreamArt.h"

#include <string>

#include "PlaceholderArt.h"
#include "framework/GXUtilsNumberText.h"

namespace placeholderart {

namespace icecream {

namespace {
constexpr const char* kFolder = "game/03_minigames/p010/";
std::string picture(const char* subfolder, const std::string& name) {
    return std::string(kFolder) + subfolder + "/" + name + ".png";
}
}  // namespace

std::string flavourPicture(int flavour) { return picture("basic", gxtext::padded(flavour, 3)); }
std::string wishPicture(int flavour) { return picture("basicicon", gxtext::padded(flavour, 3)); }
std::string companionPicture(int flavour) { return picture("basic", gxtext::padded(flavour, 3) + "_s"); }

}  // namespace icecream

namespace {

using testsupport::LayoutObject;

constexpr const char* kSkeletons = "game/skeleton/p010/dip/";

std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

LayoutObject skeletonObject(const std::string& name, const std::string& skeleton, icecream::Place place) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", skeletonBase(skeleton) + ".json").position(place.x, place.y);
}

void writeFlavourStep(const ArtWriter& art) {
    using namespace icecream;
    LayoutObject list = LayoutObject("ScrollViewObjectData", "selectList")
                            .size(kListWidth, kListHeight)
                            .position(kListX, kListY)
                            .flag("ClipAble", true);
    for (int flavour = 1; flavour <= kFlavourCount; ++flavour) {
        const std::string name = gxtext::padded(flavour, 3);
        list.child(centredSprite(name + "_s", companionPicture(flavour)).position(itemX(flavour), kCompanionY));
        list.child(centredSprite(name, flavourPicture(flavour)).position(itemX(flavour), kItemY));
        art.buttonPicture(flavourPicture(flavour), kItemSide, kItemSide);
        art.picture(companionPicture(flavour), 200, 40);
        art.picture(wishPicture(flavour), 100, 100);
    }
    art.layout(kFlavourLayoutFile, testsupport::panel("root").size(1363, 768).child(list));
    for (const char* particle : {"pattern", "bigdecoB"}) art.particle(std::string("particles/") + particle + ".plist");
}

void writeDippingStep(const ArtWriter& art) {
    using namespace icecream;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(skeletonObject("choco", "choco", kChoco));
    root.child(skeletonObject("pink", "pink", kPink));
    root.child(skeletonObject("icecream", "dip1", kCone));
    root.child(skeletonObject("choco_f", "choco_f", kChoco));
    root.child(skeletonObject("pink_f", "pink_f", kPink));
    art.layout(kDipLayoutFile, root);
    for (int flavour = 1; flavour <= kFlavourCount; ++flavour)
        art.skeleton(skeletonBase("dip" + std::to_string(flavour)), {{"aniWork", kDipSeconds}}, kConeWidth, kConeHeight,
                     {"choco", "pink"});
    for (const char* bowl : {"choco", "choco_f", "pink", "pink_f"})
        art.skeleton(skeletonBase(bowl), {{"aniWork", kBowlSeconds}}, 300, 140);
}

}  // namespace

void writeIceCreamArt(const ArtWriter& art) {
    writeFlavourStep(art);
    writeDippingStep(art);
}

}  // namespace placeholderart
