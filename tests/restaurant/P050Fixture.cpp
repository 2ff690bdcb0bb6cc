/*
 * Writes a small but complete restaurant to the test app's assets and gives the tests a page they
 * can probe. The P050Test constructor puts down the layout, skeletons, sparkles, sounds and
 * pictures first; enter() then creates a P050Probe, which reads them, and runs it in a scene. The
 * layout's node names must match those the page looks up, and its coordinates come largely from
 * shared constants, so tests can work out where things stand. Sparkles are told apart by their
 * particle count alone, which ties the emitter files written here to the counting in the probe.
 */
#include "P050Fixture.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "config/ScrollCategoryConfig.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "state/ParticleSystemQuadEx.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "ui/ScrollBaseLayer.h"
#include "support/ParticleFixtures.h"
#include "support/PickerFixtures.h"
#include "support/SkeletonFixture.h"
#include "support/SkeletonWriter.h"
#include "support/SoundFixtures.h"

namespace restauranttest {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;
using testsupport::sprite;

// The format must take exactly one int. The buffer holds 31 characters, well above the longest
// name built here; a longer one would be cut off.
std::string numbered(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The children stand 40 points apart inside their layer, so the third is at x 120 from the layer's
// own position. Despite the name the count is free: the desks use it with 3.
LayoutObject quarters(const std::string& layer, const char* format, int count, float x) {
    LayoutObject parent = panel(layer).position(x, 0);
    for (int n = 1; n <= count; ++n) parent.child(sprite(numbered(format, n)).position(n * 40.0, 300));
    return parent;
}

/// The files of the voice lines "P002:001" (the first) and "P002:002" (the others).
constexpr const char* kVoiceFiles[] = {"sound/Mirra_004.mp3", "sound/Mirra_005.mp3", "sound/Mirra_031.mp3",
                                       "sound/Mirra_033.mp3"};

/// The sparkle files; each emitter's particle count tells its file apart.
const std::vector<std::string>& sparkleFiles() {
    // The position in this list sets the particle count, so each file may appear once. The list is
    // built on first use and lives until the program ends.
    static const std::vector<std::string> files = {"particles/magic.plist", "particles/magic002.plist",
        "particles/table.plist", "particles/deco001.plist", "particles/deco002.plist", "particles/deco003.plist",
        "particles/deco004.plist", "particles/deco005.plist", "particles/deco006.plist"};
    return files;
}

// The count is 100 plus the place in the list: magic.plist gets 100, table.plist 102 and
// deco006.plist 108. An unlisted file gives -1, which no emitter has, so counting its sparkles
// yields 0. A new sparkle therefore has to be added to the list before a test can see it.
int particleCountOf(const std::string& file) {
    for (size_t i = 0; i < sparkleFiles().size(); ++i)
        if (sparkleFiles()[i] == file) return 100 + static_cast<int>(i);
    return -1;
}

/// The rating gift's skeleton (bone "close") and the gift box's ("aniOpen" 0.5 s, "aniIdle").
constexpr const char* kRateGiftSkeleton = "skeleton/rategift.json";
constexpr const char* kGiftBoxSkeleton = "skeleton/giftbox.json";

// The paths given to the writer have no extension, while the layout refers to the same skeletons
// with ".json". Both spellings must be changed together.
void writeRewardSkeletons(const testsupport::TestApp& app) {
    testsupport::SkeletonWriter()
        .bone("close", 30, 70)
        .page("rewards.png")
        .region("gift", 0xd04040ff)
        .attachment("gift", "gift", "gift", 0, 40, 80, 80)
        .write(app, "skeleton/rategift");
    testsupport::SkeletonWriter()
        .page("giftbox.png")
        .region("box", 0x40d040ff)
        .attachment("box", "box", "box", 0, 40, 80, 80)
        .animation("aniOpen", 0.5f)
        .animation("aniIdle", 1.0f)
        .write(app, "skeleton/giftbox");
}
constexpr const char* kDoorPicture = "pics/door.png";

// Guests, pets and the heroine all use the same fixture skeleton, so these nodes differ only in
// name and position.
LayoutObject placeholder(const std::string& name, double x, double y) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", skeletontest::kFixtureSkeletonFile).position(x, y);
}

// Nodes are found by name, so a renamed node here is lost to the page as well as to the tests. The
// strip takes its size from P050's own constants, which keeps it in step with the page.
std::string mainLayout() {
    LayoutObject root = panel("root").size(P050::kStripWidth, P050::kStripHeight);
    root.child(panel("guestpop"));
    root.child(panel("move_pos_chair_or_desk_or_wall").position(kChairsX, 400));
    root.child(panel("move_pos_checkout").position(0, 400));
    root.child(panel("move_pos_clean").position(0, 400));
    root.child(panel("move_pos_floor").position(kWallX, 100));
    // Chair n stands at kChairsX + 60n, so chair 3 is at +180. The desks' places and the lock
    // below are laid out to the same spacing.
    for (int n = 1; n <= 6; ++n) root.child(sprite(numbered("chair%03d", n)).position(kChairsX + n * 60.0, 300));
    for (const char* name : {"cash", "jiangbeibg", "gaizi"}) root.child(sprite(name).position(2000, 500));
    // The scenery doors side by side; the menu board and the album hold a "new" badge each.
    for (size_t n = 0; n < std::size(kDoorSprites); ++n) {
        // Door n stands n spacings to the right of the first, so the order of kDoorSprites decides
        // the places.
        LayoutObject door = sprite(kDoorSprites[n], kDoorPicture).position(kFirstDoorX + n * kDoorSpacing, kDoorY);
        if (kDoorSprites[n] == std::string("008menu")) door.child(sprite("recipe_new", kDoorPicture));
        if (kDoorSprites[n] == std::string("album")) door.child(sprite("album_new", kDoorPicture));
        root.child(door);
    }
    // This door is a panel without a picture, so it needs a size of its own to be tapped. It
    // stands one spacing to the left of the first door.
    root.child(panel("jinagbei_layer").size(100, 60).position(kFirstDoorX - kDoorSpacing, kDoorY));
    root.child(panel("mirra_heart_node").position(500, 300));
    // The heroine's place and the area a tap on her must end in.
    root.child(placeholder("mirra", kHeroineX, kHeroineY).scaleXY("Scale", 0.4, 0.4));
    // The area is 120 wide and begins 60 to the left of the heroine, which centres it on her.
    root.child(panel("mirratouch").size(120, 200).position(kHeroineX - 60, kHeroineY));
    root.child(quarters("desks", "desk%03d", 3, kChairsX));
    root.child(quarters("wall", "f%03d", 4, kWallX));
    root.child(quarters("floor", "f%03d", 4, kWallX));
    // The guests' places: three waiting places on the left, each desk's places at its chair.
    for (int n = 1; n <= 3; ++n) root.child(placeholder(numbered("model%03d", n), kFirstWaitPlaceX - (n - 1) * 150.0, 120));
    // Everything that belongs to desk n shares the x of chair n. For desk 3 that is kChairsX +
    // 180: the pet stands at +190, and the 50-point touch area runs from +155 to +205, centred on
    // the guest.
    for (int n = 1; n <= 6; ++n) {
        const double x = kChairsX + n * 60.0;
        root.child(placeholder(numbered("modeleat%03d", n), x, 150));
        root.child(placeholder(numbered("pet%03d", n), x + 10, 140));
        root.child(panel(numbered("seat%03dtouch", n)).size(50, 100).position(x - 25, 250));
        root.child(sprite(numbered("foodplace%03d", n)).position(x, 330));
    }
    // Where each dish (game number 9..16) sits on its desk: its y and scale.
    for (int dish = 9; dish <= 16; ++dish)
        root.child(panel(numbered("foodpos%03d", dish)).position(0, kFoodPosY + dish).scaleXY("Scale", 1.25, 0.75));
    // The lock and its purchase area cover the same box, from kChairsX + 150 to + 210, with the
    // third chair's x of +180 in the middle.
    root.child(panel("panel_lock_001").size(60, 60).position(kChairsX + 150, 400));
    root.child(panel("purchesd_touch_001").size(60, 60).position(kChairsX + 150, 400));
    // Decorations 1..4 near the left end, 5..7 near the right end of the strip.
    for (int n = 1; n <= 7; ++n) root.child(panel(numbered("deco%03d", n)).position(n <= 4 ? 200.0 * n : 3600.0 + 200 * n, 600));
    // The rewards: the rating gift with its tap area beside the bone of its close button, the gift box layer
    // with its skeleton, and the hidden touch shield over the whole strip.
    root.child(LayoutObject("TRSpineObjectData", "rategift")
                   .file("JsonFile", kRateGiftSkeleton)
                   .position(kRateGiftX, 600)
                   .child(panel("box").size(80, 80).position(-40, 0)));
    // The two scales differ, so code that mixes up the axes or ignores the scale places the gift
    // visibly wrong.
    root.child(panel("giftboxspinePanel")
                   .size(100, 100)
                   .position(kGiftBoxX, 100)
                   .scaleXY("Scale", 1.2, 0.9)
                   .child(LayoutObject("TRSpineObjectData", "giftboxspine").file("JsonFile", kGiftBoxSkeleton).position(50, 0)));
    // The shield starts hidden. Covering the whole strip, it would otherwise lie over the places
    // the tests tap.
    root.child(panel("touchLayerPanel").size(P050::kStripWidth, P050::kStripHeight).flag("VisibleForFrame", false));
    return testsupport::layoutFile(root);
}

}  // namespace

// The page is built by init() without being in a scene, which lets a test look at the state right
// after the build. It is autoreleased, so a caller who wants to keep it must add it to a parent.
P050Probe* P050Probe::create() {
    auto* page = new P050Probe();
    page->autorelease();
    page->init();
    return page;
}

// With runEntry set, the full entry of the day runs. Without it the base class is called directly,
// so the page is on screen but P050's own entry is skipped, and the test decides what happens
// next.
void P050Probe::onEnterTransitionDidFinish() {
    if (runEntry) P050::onEnterTransitionDidFinish();
    else PBase::onEnterTransitionDidFinish();
}

float P050Probe::x() const { return _sceneJson->getPositionX(); }

void P050Probe::setX(float x) { _sceneJson->setPositionX(x); }

engine::Node* P050Probe::node(const std::string& name) const { return _sceneJson->getSubNode(name); }

// An emitter does not tell which file it came from, so the type, the z order of 999999 and the
// particle count identify it together. Only direct children of the strip are counted.
int P050Probe::sparkles(const std::string& file) const {
    int count = 0;
    for (engine::Node* child : _sceneJson->getChildren()) {
        auto* particle = dynamic_cast<ParticleSystemQuadEx*>(child);
        if (particle && particle->getLocalZOrder() == 999999 && particle->getTotalParticles() == particleCountOf(file))
            ++count;
    }
    return count;
}

// The files are all written before any page can exist, because a page reads its layout and art
// while it is built. Tests that need other art add it before they call enter().
P050Test::P050Test(const testsupport::TestApp::Options& options) : app(options) {
    engine::setJavaHost(&host);
    app.writeAsset(P050::kLayoutFile, mainLayout());
    skeletontest::writeFixtureFiles(app);
    testsupport::writeEmitterDot(app);
    for (const std::string& file : sparkleFiles())
        testsupport::writeEmitter(app, file, [&file](engine::ValueMap& emitter) {
            // This number is what sparkles() later compares with, so it has to come from the same
            // function.
            emitter["maxParticles"] = engine::Value(particleCountOf(file));
        });
    for (const char* voice : kVoiceFiles) app.writeAsset(voice, testsupport::wavBytes(0.2));
    writeRewardSkeletons(app);
    app.writeAsset(kRateGiftCloseButton, testsupport::encodePng(testsupport::Pixels::filled(40, 40, 240, 240, 240, 255)));
    // The doors take their size from this picture: 100 by 60, the same as the panel that stands
    // for the one without a picture.
    app.writeAsset(kDoorPicture, testsupport::encodePng(testsupport::Pixels::filled(100, 60, 200, 160, 90, 255)));
}

// The constructor leaves this out, so a test that needs the picker must call it before the page is
// built. The root has the window's size of 1363 by 768.
void P050Test::writePickerArt() const {
    testsupport::writePickerPictures(app);
    app.writeAsset(ScrollBaseLayer::kLayoutFile,
                   testsupport::layoutFile(panel("root").size(1363, 768).child(testsupport::pickerPanel(false, 2))));
}

// The engine was handed the address of the fixture's host, so it has to be cleared before the
// fixture goes away.
P050Test::~P050Test() { engine::setJavaHost(nullptr); }

P050Probe* P050Test::enter(bool runEntry) {
    P050Probe* page = P050Probe::create();
    // The flag must be set before the scene runs, since the entry hook reads it once the scene is
    // shown. From then on the scene owns the page, and the returned pointer is good only as long
    // as that scene lives.
    page->runEntry = runEntry;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(page);
    app.runScene(scene);
    return page;
}

int P050Test::voiced(const std::string& key) {
    // Only "P002:001" has a file of its own. Any other key counts the remaining three together,
    // because the line "P002:002" is spread over them and a test cannot know which one was played.
    const std::vector<std::string> files = key == "P002:001" ? std::vector<std::string>{kVoiceFiles[0]}
                                                             : std::vector<std::string>(kVoiceFiles + 1, kVoiceFiles + 4);
    return static_cast<int>(testsupport::startedCount(files));
}

}  // namespace restauranttest
