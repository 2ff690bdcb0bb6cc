// The tea dish: the flower runner step's meadow panels, flowers, bomb, magnet, heroine and bar; the fruit
// slicing step's ground, fruits and halves, bomb, combo, launch values and trail; the brewing step's teapot,
// flowers, kettle and stove; the serving step's cup, saucer, teapot, lid, plate and the pictures of the
// picker's teapots, teacups and decorations.

#include "TeaArt.h"

#include <cstdio>
#include <string>

#include "PlaceholderArt.h"
#include "cooking/common/NumberedName.h"
#include "support/ShapeFileWriter.h"

namespace placeholderart {

namespace {

using cooking::numbered;
using testsupport::LayoutObject;

constexpr const char* kFolder = "game/03_minigames/p012/";
constexpr const char* kSkeletons = "game/skeleton/p012/";

// The name may hold a subfolder, as "fruit/001" does, but no extension.
std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

// The node's name is also the particle file's name, so a node added with this needs the same name
// in its step's particle list.
LayoutObject particleObject(const std::string& name, double x, double y) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + name + ".plist").position(x, y);
}

/// The bar frame "barframe" with the bar "bar" inside it, as every tea step with a bar has it.
LayoutObject barFrame() {
    using namespace tea;
    // The bar is centred at (210, 25) in the frame; being 400 by 30 in a frame of 420 by 50, it
    // leaves a margin of 10 on every side.
    return centredSprite("barframe", picturePath("barframe"))
        .position(kBarFrame.x, kBarFrame.y)
        .child(centredSprite("bar", picturePath("bar")).position(kBarFrameWidth / 2.0, kBarFrameHeight / 2.0));
}

/// A panel of the meadow at the layout's left edge (the page lines them up); the repeating ones carry ten
/// flowers, all of one picture.
LayoutObject meadowPanel(const std::string& name, bool withFlowers) {
    LayoutObject panel = testsupport::sprite(name, picturePath(name)).anchor(0, 0).position(0, 0);
    if (!withFlowers) return panel;
    // Flowers alternate between the rows, starting low: "flower001" is at (120, 200), "flower002"
    // at (270, 600) and "flower010" at (1470, 600), still well inside the panel's width of 1700.
    for (int i = 0; i < 10; ++i) {
        char flower[16];
        std::snprintf(flower, sizeof flower, "flower%03d", i + 1);
        const double y = i % 2 ? tea::kFlowerUpperRow : tea::kFlowerFirst.y;
        panel.child(centredSprite(flower, picturePath("flower")).position(tea::kFlowerFirst.x + i * tea::kFlowerStep, y));
    }
    return panel;
}

// The bomb and magnet areas span heights 300 to 400 and the heroine's hit box starts at 384, so at
// her layout height she overlaps them by 16 points. The flower rows, at 170 to 230 and 570 to 630,
// stay clear of her box, which ends at 484.
void writeRunnerStep(const ArtWriter& art) {
    using namespace tea;
    LayoutObject root = stepRoot(art.colour());
    root.child(meadowPanel("bg001", true)
                   .child(testsupport::panel("boomquyu").size(kAreaSize, kAreaSize).position(300, 300)
                              .child(skeletonAt("boom", skeletonBase("boom"), kAreaSize / 2.0, 0))));
    root.child(meadowPanel("bg002", true)
                   .child(testsupport::panel("citequyu").size(kAreaSize, kAreaSize).position(300, 300)
                              .child(centredSprite("citie", picturePath("citie"))
                                         .position(kAreaSize / 2.0, kAreaSize / 2.0))));
    root.child(meadowPanel("bg003", false)
                   .child(centredSprite("terminus", picturePath("terminus")).position(kFinishPoint.x, kFinishPoint.y)));
    // The x of 0 is a placeholder that the page replaces. The hit box hangs on the skeleton and so
    // moves with it; its offset of -40 centres its width of 80 on her position.
    root.child(skeletonAt("model", skeletonBase("model"), 0, kHeroineY)
                   .child(testsupport::panel("modelLayer")
                              .size(kHitBoxWidth, kHitBoxHeight)
                              .position(kHitBoxOffset.x, kHitBoxOffset.y)));
    root.child(barFrame());
    art.layout(kRunnerLayoutFile, root);

    for (const char* panel : {"bg001", "bg002", "bg003"}) art.picture(picturePath(panel), kPanelWidth, kPanelHeight);
    art.picture(picturePath("flower"), kFlowerSize, kFlowerSize);
    art.picture(picturePath("citie"), kAreaSize - 20, kAreaSize - 20);
    art.picture(picturePath("terminus"), 120, 160);
    // The slicing step's layout shows these two bar pictures as well, and its writer does not
    // write them again.
    art.picture(picturePath("barframe"), kBarFrameWidth, kBarFrameHeight);
    art.picture(picturePath("bar"), kBarWidth, kBarHeight);
    // The animation names and lengths are written into the skeleton. The picture size of 120 by
    // 140 is larger than the hit box of 80 by 100.
    art.skeleton(skeletonBase("model"), {{"aniFly", kFlySeconds}, {"aniShock", kShockSeconds}}, 120, 140);
    art.skeleton(skeletonBase("boom"), {{"aniBoom", kBoomSeconds}, {"aniIdle", kBombIdleSeconds}}, 80, 80);
    for (const char* particle : {"paoku", "click002", "pattern"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeSlicingStep(const ArtWriter& art) {
    using namespace tea;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("bg001", picturePath("slicing_bg")).position(kSlicingGround.x, kSlicingGround.y));
    root.child(barFrame());
    // These panels carry numbers, not pictures: the height of "upV" is the launch speed and that
    // of "upG" the gravity. A throw rises 900 x 900 / (2 x 600) = 675 points, so from 200 below
    // the view it peaks at 475.
    root.child(testsupport::panel("vars")
                   .size(10, 10)
                   .child(testsupport::panel("upV").size(10, kLaunchSpeed))
                   .child(testsupport::panel("upG").size(10, kLaunchGravity)));
    // The node is called "boom" as in the runner step, but its files are "slicing_boom", so the
    // two skeletons do not overwrite each other.
    root.child(skeletonAt("boom", skeletonBase("slicing_boom"), kSlicingBomb.x, kSlicingBomb.y));
    // Hidden at the start through its visibility flag. The particle sits at (100, 40), the middle
    // of the 200 by 80 picture, and moves with it.
    root.child(centredSprite("combo", picturePath("combo"))
                   .position(kCombo.x, kCombo.y)
                   .flag("VisibleForFrame", false)
                   .child(particleObject("particle_combo", 100, 40)));
    art.layout(kSlicingLayoutFile, root);

    art.backgroundPicture(picturePath("slicing_bg"), 1363, 768);
    art.picture(picturePath("combo"), 200, 80);
    // Each fruit needs three files: the whole picture, 80 by 80, and the halves "_l" and "_r", 40
    // by 80, which side by side make up the whole.
    for (int number = 1; number <= 8; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "fruit/%03d", number);
        art.picture(picturePath(name), kFruitSize, kFruitSize);
        art.picture(picturePath(std::string(name) + "_l"), kFruitSize / 2, kFruitSize);
        art.picture(picturePath(std::string(name) + "_r"), kFruitSize / 2, kFruitSize);
    }
    // The constant is already a full path, so it does not go through picturePath.
    art.picture(kTrailTexture, 16, 16);
    art.skeleton(skeletonBase("slicing_boom"), {{"aniIdle", kBombIdleSeconds}}, kBombSize, kBombSize);
    // The ground: a strip along the bottom of the view, below the ground sprite's centre.
    const auto w = static_cast<float>(kSlicingGround.x), h = static_cast<float>(kSlicingGround.y);
    // Points are relative to the ground sprite's centre and run counter-clockwise. With w = 681.5
    // and h = 384 the strip spans heights -404 to -384; as the sprite is centred at height 384,
    // its top edge lies exactly on the view's bottom. The body's name must match the sprite
    // "bg001".
    art.file(kGroundShapeFile,
             testsupport::ShapeFileWriter().body("bg001").polygons({{{-w, -h - 20}, {w, -h - 20}, {w, -h}, {-w, -h}}}).text());
    for (const char* particle : {"particle_combo", "deco001", "bigboom", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

// Positions inside the teapot, kettle, plate and stove are relative to each one's lower left
// corner, while the opening and the pouring point are given in layout space. Moving the teapot
// therefore means moving the opening too.
void writeBrewingStep(const ArtWriter& art) {
    using namespace tea;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("bg001", picturePath("brewing_bg")).position(kBrewingGround.x, kBrewingGround.y));
    LayoutObject teapot = testsupport::panel("teapot").size(kTeapotSize, kTeapotSize).position(kTeapot.x, kTeapot.y);
    // A sprite without a picture, used as a bare point. With the water's centre on this mark at
    // height 40, its 80 point picture spans 0 to 80 and lies wholly behind the front, which
    // reaches 100.
    teapot.child(testsupport::sprite("posNode").position(kTeapotBottom.x, kTeapotBottom.y));
    teapot.child(testsupport::sprite("flowerNode").position(kFlowerEntry.x, kFlowerEntry.y));
    teapot.child(centredSprite("back", picturePath("teapot_back")).position(kTeapotSize / 2.0, kTeapotSize / 2.0));
    teapot.child(centredSprite("water", picturePath("water")).position(kWaterFull.x, kWaterFull.y));
    // The pieces climb from left to right: "power001" is at (85, 80), "power003" level with the
    // full water's centre at 100, and "power007" at (235, 140).
    for (int i = 1; i <= 7; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "power%03d", i);
        teapot.child(centredSprite(name, picturePath("power")).position(60 + i * 25, kPieceFirstY + i * kPieceStepY));
    }
    // The pot's front hides the water at its bottom mark; the water rises above it as it is poured.
    teapot.child(testsupport::sprite("front", picturePath("teapot_front")).anchor(0.5, 0).position(kTeapotSize / 2.0, 0));
    root.child(teapot);
    // The stove, like the teapot, stands on its lower left corner, so that the teapot lands on it when both
    // slide to the same x.
    root.child(testsupport::sprite("fire", picturePath("fire"))
                   .anchor(0, 0)
                   .position(kStove.x, kStove.y)
                   .child(particleObject("Particle_2", 100, 40))
                   .child(centredSprite("off", picturePath("off")).position(kStoveSwitch.x, kStoveSwitch.y)));
    // This one hangs on the root, not on the stove, so the stove's position is added to its own,
    // giving (1150, 170), and it does not follow when the stove slides.
    root.child(particleObject("Particle_2_front", kStove.x + kTeapotSize / 2.0, kStove.y + 20));
    // The stream's particle at (20, 140) is the centre of the spout area, which starts at (0, 120)
    // and is 40 wide. Change kSpout or kSpoutSize and the particle's place has to change with it.
    root.child(centredSprite("kattle", picturePath("kattle"))
                   .position(kKettle.x, kKettle.y)
                   .child(particleObject("particle_water", 20, 140))
                   .child(testsupport::panel("kateleLayer")
                              .size(kSpoutSize, kSpoutSize)
                              .position(kSpout.x, kSpout.y)
                              .child(centredSprite("spout", picturePath("spout")).position(kSpoutSize / 2.0, kSpoutSize / 2.0))));
    LayoutObject plate = centredSprite("plate", picturePath("plate")).position(kPlate.x, kPlate.y);
    // Flowers stand at 40, 110, 180, 250 and 320 across. Being 60 wide, they fill 10 to 350 of the
    // plate's 360 without touching. The node is named "001" but its picture is "tea_flower001".
    for (int i = 1; i <= 5; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "%03d", i);
        plate.child(centredSprite(name, picturePath(std::string("tea_flower") + name))
                        .position(kPlateFlowerFirst.x + (i - 1) * kPlateFlowerStep, kPlateFlowerFirst.y));
    }
    root.child(plate);
    // The opening's centre, (550, 510), is the same layout point as the teapot's "flowerNode": 400
    // + 150 across and 250 + 260 up.
    root.child(testsupport::panel("Panel_2")
                   .size(kOpeningWidth, kOpeningHeight)
                   .position(kOpening.x, kOpening.y)
                   .child(centredSprite("opening", picturePath("opening")).position(kOpeningWidth / 2.0, kOpeningHeight / 2.0)));
    root.child(testsupport::panel("panelNode").size(10, 10).position(kPourPoint.x, kPourPoint.y));
    root.child(testsupport::panel("takepic").size(1363, 768));
    art.layout(kBrewingLayoutFile, root);

    art.backgroundPicture(picturePath("brewing_bg"), 1363, 768);
    art.picture(picturePath("teapot_back"), kTeapotSize - 40, kTeapotSize - 40);
    art.picture(picturePath("water"), 240, 80);
    art.picture(picturePath("power"), 20, 20);
    // The height is the water's full mark, 100. Full water is centred there and spans 60 to 140,
    // so its upper 40 points show above the front.
    art.picture(picturePath("teapot_front"), kTeapotSize - 40, static_cast<int>(kWaterFull.y), "teapot");
    art.picture(picturePath("fire"), kTeapotSize, 80);
    art.picture(picturePath("off"), 40, 40);
    // The layout names just the "off" picture; "on" is written beside it at the same size, so that
    // swapping one for the other keeps the switch in place.
    art.picture(picturePath("on"), 40, 40);
    art.picture(picturePath("kattle"), kKettleSize, kKettleSize);
    // Where the kettle pours from and where the teapot takes the flowers and the water.
    art.picture(picturePath("spout"), kSpoutSize, kSpoutSize);
    art.picture(picturePath("opening"), kOpeningWidth, kOpeningHeight);
    art.picture(picturePath("plate"), kPlateWidth, kPlateHeight);
    for (int i = 1; i <= 5; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "tea_flower%03d", i);
        art.picture(picturePath(name), kPlateFlowerSize, kPlateFlowerSize);
    }
    // The first three are nodes of the layout above; "littlebowl" and "tea" have no node there and
    // are written as files alone.
    for (const char* particle : {"Particle_2", "Particle_2_front", "particle_water", "littlebowl", "tea"})
        art.particle(std::string("particles/") + particle + ".plist");
}

/// The picker's six teapots and six teacups (every picture a change shows) and its twelve decorations.
void writeServingChoices(const ArtWriter& art) {
    using namespace tea;
    for (int n = 1; n <= 6; ++n) {
        // The three files of a teapot are its back (no suffix), its front "_f" and its lid "_up",
        // as the serving layout uses them for number 001. All share one size, so a change of
        // teapot keeps the parts aligned.
        for (const char* suffix : {"", "_f", "_up"})
            art.picture(picturePath(numbered("teapot/%03d", n) + suffix), kServingTeapotSize - 40, kServingTeapotSize - 40);
        art.picture(picturePath(numbered("teacup/%03d", n)), kCupSize - 20, kCupSize - 20);
        // The cup's front covers its lower part only: the tea shows above it once poured.
        art.picture(picturePath(numbered("teacup/%03d", n) + "_a"), kCupSize - 20, 80);
        // The saucer is 260 wide, 80 more than the cup's picture, so it shows on both sides.
        art.picture(picturePath(numbered("teacup/%03d", n) + "_s"), kCupSize + 60, 60);
    }
    for (int n = 1; n <= 12; ++n) art.picture(picturePath(numbered("deco/%03d", n)), 40, 40);
}

// The cup, the saucer and the plate share the centre line x = 580. Their places are separate
// constants, so moving one of them means moving the others by the same amount.
void writeServingStep(const ArtWriter& art) {
    using namespace tea;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("plate", picturePath("serving_plate")).position(kServingPlate.x, kServingPlate.y));
    root.child(centredSprite("down", picturePath("teacup/001_s")).position(kSaucer.x, kSaucer.y));
    LayoutObject cup = testsupport::panel("cup").size(kCupSize, kCupSize).position(kCup.x, kCup.y);
    const double middle = kCupSize / 2.0;
    cup.child(centredSprite("teacupback", picturePath("teacup/001")).position(middle, middle));
    cup.child(centredSprite("teacup_h", picturePath("tea")).position(kTeaFull.x, kTeaFull.y));
    // The pieces stand in one line at the full tea's height, from x 56 to x 152, within the tea
    // picture's 30 to 170.
    for (int i = 1; i <= 7; ++i)
        cup.child(centredSprite(numbered("p%03d", i), picturePath("tea_piece")).position(40 + i * 16, kTeaFull.y));
    // Added after the tea and its pieces so that it is drawn over them. Centred at 100 and 80
    // high, it spans 60 to 140; the full tea spans 130 to 170, so its upper 30 points stay
    // visible.
    cup.child(centredSprite("teacup_a", picturePath("teacup/001_a")).position(middle, middle));
    // The negative offset takes the layer out of the cup: in layout space it covers (360, 120) to
    // (800, 340), which holds the whole plate, (380, 140) to (780, 260).
    cup.child(testsupport::panel("posLayer")
                  .size(kCupGarnishWidth, kCupGarnishHeight)
                  .position(kCupGarnishLayer.x, kCupGarnishLayer.y));
    root.child(cup);
    const double teapotMiddle = kServingTeapotSize / 2.0;
    root.child(testsupport::panel("teapot")
                   .size(kServingTeapotSize, kServingTeapotSize)
                   .position(kServingTeapot.x, kServingTeapot.y)
                   .child(centredSprite("back", picturePath("teapot/001")).position(teapotMiddle, teapotMiddle))
                   .child(centredSprite("front", picturePath("teapot/001_f")).position(teapotMiddle, teapotMiddle))
                   .child(particleObject("Particle_1", 20, 200))
                   .child(testsupport::panel("teapotpos").size(10, 10).position(kLidPlace.x, kLidPlace.y)));
    // A separate layer on the root with the teapot's own rectangle. It is no child of the teapot,
    // so moving one does not move the other.
    root.child(testsupport::panel("teapotlayer")
                   .size(kServingTeapotSize, kServingTeapotSize)
                   .position(kServingTeapot.x, kServingTeapot.y));
    // The shadow lies 20 below the lid and is added first, so the lid is drawn over it.
    root.child(centredSprite("teapot_upshadow", picturePath("lid_shadow")).position(kLid.x, kLid.y - 20));
    root.child(centredSprite("teapot_up", picturePath("teapot/001_up")).position(kLid.x, kLid.y));
    root.child(testsupport::panel("pos").size(10, 10).position(kLidStop.x, kLidStop.y));
    // This point shares x = 1070 with the teapot's "teapotpos" (950 + 120) and stands 130 above
    // it, so the last stretch of the lid's path is straight down.
    root.child(testsupport::panel("pos_up").size(10, 10).position(kLidTop.x, kLidTop.y));
    root.child(testsupport::panel("posC").size(10, 10).position(kPourPlace.x, kPourPlace.y));
    // The middle of the teapot's bottom edge in layout space, (1070, 200).
    root.child(testsupport::panel("Panel_1").size(10, 10).position(kServingTeapot.x + teapotMiddle, kServingTeapot.y));
    root.child(testsupport::panel("takepic").size(1363, 768));
    art.layout(kServingLayoutFile, root);

    // The layout's "teapot/001" and "teacup/001" pictures are written in here, so this call is
    // needed even for the starting view.
    writeServingChoices(art);
    art.picture(picturePath("serving_plate"), kServingPlateWidth, kServingPlateHeight);
    art.picture(picturePath("tea"), kCupSize - 60, 40);
    art.picture(picturePath("tea_piece"), 14, 14);
    art.picture(picturePath("lid_shadow"), 100, 20);
    for (const char* particle : {"Particle_1", "magic002", "magic003", "deco001", "deco002", "deco003", "deco004",
                                 "deco005", "deco006"})
        art.particle(std::string("particles/") + particle + ".plist");
}

}  // namespace

// The slicing step depends on the runner step for the bar pictures, so leaving out the first call
// would leave the second layout without them.
void writeTeaArt(const ArtWriter& art) {
    writeRunnerStep(art);
    writeSlicingStep(art);
    writeBrewingStep(art);
    writeServingStep(art);
    writeWishIcons(art, GAME_TEA);
}

}  // namespace placeholderart
