// The toast dish: the dough step's board, ingredients, hand, rolling stick and dough; the oven step's dish,
// oven and switch; the cutting step's board, toast and knife.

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

LayoutObject particleObject(const std::string& name, const std::string& file, toast::Place place) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + file + ".plist").position(place.x, place.y);
}

void writeOvenStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(pictureObject("oven002_B", kDoor));
    root.child(testsupport::panel("roll")
                   .position(kTray.x, kTray.y)
                   .child(pictureObject("dish_f", {0, 0}))
                   .child(centredSprite("miantuanroll", picturePath("miantuan_roll001")).position(0, 20)));
    root.child(pictureObject("open", kDoor));
    root.child(pictureObject("close", kDoor));
    root.child(pictureObject("stickarrowdown", {kTray.x, kTray.y + 120}));
    root.child(pictureObject("oven_off", kOvenSwitch)
                   .child(particleObject("Particle", "ovenswitch", {kOvenSwitchSize / 2.0, kOvenSwitchSize / 2.0})));
    root.child(pictureObject("finger", kFinger));
    art.layout(kOvenLayoutFile, root);

    art.picture(picturePath("oven002_B"), kDoorWidth + 20, kDoorHeight + 20);
    art.buttonPicture(picturePath("dish_f"), kDishWidth, kDishHeight);
    art.picture(picturePath("miantuan_roll001"), 240, 70);
    art.picture(picturePath("miantuan_roll002"), 240, 70);
    art.picture(picturePath("open"), kDoorWidth, kDoorHeight);
    art.picture(picturePath("close"), kDoorWidth, kDoorHeight);
    art.buttonPicture(picturePath("oven_off"), kOvenSwitchSize, kOvenSwitchSize);
    art.buttonPicture(picturePath("oven_on"), kOvenSwitchSize, kOvenSwitchSize);
    art.picture(picturePath("finger"), 60, 80);
    for (const char* particle : {"ovenswitch", "smoke", "click"}) art.particle(std::string("particles/") + particle + ".plist");
}

void writeCuttingStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(pictureObject("caiban", kCuttingBoard));
    root.child(pictureObject("big", kToast));
    root.child(pictureObject("big_half", {kToast.x - kToastWidth / 4.0, kToast.y}));
    root.child(pictureObject("piece", {kToast.x + kToastWidth / 4.0, kToast.y}));
    root.child(pictureObject("arrow", kArrow));
    root.child(pictureObject("knife", kKnife)
                   .child(pictureObject("cut", kCuttingEdge))
                   .child(particleObject("particle", "crumbs", kCuttingEdge)));
    art.layout(kCuttingLayoutFile, root);

    art.picture(picturePath("big"), kToastWidth, kToastHeight);
    art.picture(picturePath("big_half"), kToastWidth / 2, kToastHeight);
    art.picture(picturePath("piece"), kToastWidth / 2, kToastHeight);
    art.picture(picturePath("arrow"), 40, 320);
    art.buttonPicture(picturePath("knife"), kKnifeWidth, kKnifeHeight);
    art.picture(picturePath("cut"), kCuttingEdgeSize, kCuttingEdgeSize);
    art.particle("particles/crumbs.plist");
}

}  // namespace

void writeToastArt(const ArtWriter& art) {
    writeDoughStep(art);
    writeOvenStep(art);
    writeCuttingStep(art);
}

}  // namespace placeholderart
