// The toast dish: the dough step's board, ingredients, hand, rolling stick and dough.

#include "ToastArt.h"

#include <string>

#include "PlaceholderArt.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;

constexpr const char* kFolder = "game/03_minigames/p009/";
constexpr const char* kSkeletons = "game/skeleton/p009/";

std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

LayoutObject skeletonObject(const std::string& name, const std::string& skeleton, toast::Place place) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", skeletonBase(skeleton) + ".json").position(place.x, place.y);
}

LayoutObject pictureObject(const std::string& name, toast::Place place) {
    return centredSprite(name, picturePath(name)).position(place.x, place.y);
}

void writeDoughStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(pictureObject("caiban", kBoard));
    root.child(pictureObject("ganmian", kBoard));
    root.child(pictureObject("caiban_milk", kBoardMilk));
    root.child(pictureObject("caiban_flour", kBoardFlour));
    root.child(pictureObject("caiban_egg", kBoardEgg));
    root.child(skeletonObject("spine_rua", "rua", kBoard));
    root.child(skeletonObject("roll", "roll", kRoll));
    root.child(pictureObject("milk_shadow", {kMilk.x, kMilk.y - 20}));
    root.child(skeletonObject("milk", "milk", kMilk));
    root.child(pictureObject("flour", kFlour)
                   .child(pictureObject("shadow", {kFlourWidth / 2.0, -10}))
                   .child(skeletonObject("TRSpine_flour", "flour", {kFlourWidth / 2.0, kFlourHeight / 2.0})));
    // The egg's sprite is a container without a picture of its own; the egg skeleton stands inside it.
    root.child(testsupport::sprite("egg").anchor(0.5, 0.5).position(kEggSprite.x, kEggSprite.y)
                   .child(skeletonObject("eggspine", "egg", kEggInSprite)));
    root.child(skeletonObject("spine_hand", "hand", kHand));
    root.child(testsupport::panel("stick")
                   .position(kStick.x, kStick.y)
                   .child(skeletonObject("spine_stick", "stick", {0, 0}))
                   .child(pictureObject("stickarrowdown", {0, -80}))
                   .child(pictureObject("stickarrowup", {0, kStickHeight + 80.0})));
    art.layout(kDoughLayoutFile, root);

    art.picture(picturePath("caiban"), kBoardWidth, kBoardHeight);
    art.picture(picturePath("ganmian"), 200, 120);
    art.picture(picturePath("caiban_milk"), kBoardPileWidth, kBoardPileHeight);
    art.buttonPicture(picturePath("caiban_flour"), kBoardPileWidth, kBoardPileHeight);
    art.picture(picturePath("caiban_egg"), kBoardPileWidth, kBoardPileHeight);
    art.picture(picturePath("milk_shadow"), 140, 40);
    art.buttonPicture(picturePath("flour"), kFlourWidth, kFlourHeight);
    art.picture(picturePath("shadow"), 140, 30);
    art.picture(picturePath("stickarrowdown"), 50, 60);
    art.picture(picturePath("stickarrowup"), 50, 60);
    art.picture("game/01_common/ui/arrowup.png", 60, 80);

    art.skeleton(skeletonBase("egg"), {{"aniEgg", kEggCrackSeconds}, {"aniEgg2", kEggPourSeconds}}, kEggSkeletonWidth,
                 kEggSkeletonHeight);
    art.skeleton(skeletonBase("milk"), {{"aniIdle", kMilkPourSeconds}}, 120, 200);
    art.skeleton(skeletonBase("flour"), {{"aniPour", kFlourPourSeconds}}, 100, 100);
    art.skeleton(skeletonBase("rua"), {{"aniIdle", kKneadSeconds}}, 300, 160);
    art.skeleton(skeletonBase("hand"), {{"aniIdle", kHandSeconds}}, 200, 250);
    art.skeleton(skeletonBase("stick"), {{"aniIdle", kFlattenSeconds}}, kStickWidth, kStickHeight);
    art.skeleton(skeletonBase("roll"), {{"aniIdle", kFlattenSeconds}, {"aniRollup", kRollupSeconds}}, kRollWidth,
                 kRollHeight);
    for (const char* particle : {"flour", "yellowstar", "stick", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

}  // namespace

void writeToastArt(const ArtWriter& art) { writeDoughStep(art); }

}  // namespace placeholderart
