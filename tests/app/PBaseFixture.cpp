/*
 * Builds the world in which the page tests run: small generated pictures, layouts, skeletons and
 * sounds, a test Java side, and a page class that counts its hooks before or instead of passing
 * them to the base. The constructor writes the common art, so a test can create a page at once;
 * the guest-need art is written on request. enter() makes a page and hands its scene to show(),
 * which either runs it or replaces the running one, and leave() goes the same way with an empty
 * scene.
 */
#include "PBaseFixture.h"

#include "characters/MainGuestNeed.h"
#include "characters/Model.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "support/SoundLog.h"
#include "ui/StarProgressBarFixture.h"

namespace pbasetest {

namespace {

using testsupport::LayoutObject;

// A path without an ending: writeSkeleton() adds its own endings, and the guest-need layout adds
// ".json" to refer to the same file.
constexpr const char* kPlaceholderSkeleton = "game/skeleton/common/air/air";

// A square in one opaque colour; a fractional side is cut to whole pixels.
void writePicture(const testsupport::TestApp& app, const std::string& file, float side) {
    const int pixels = static_cast<int>(side);
    app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(pixels, pixels, 60, 140, 220, 255)));
}

/// The support fixture's skeleton under the name (".json", ".atlas" and its page beside them).
void writeSkeleton(const testsupport::TestApp& app, const std::string& name) {
    app.writeAsset(name + ".json", skeletontest::fixtureSkeletonJson());
    app.writeAsset(name + ".atlas", skeletontest::fixtureAtlasText());
    // Keeps the last slash, so "a/b/air" gives "a/b/". A name without a slash gives an empty
    // folder, because npos + 1 wraps to 0.
    const std::string folder = name.substr(0, name.rfind('/') + 1);
    app.writeAsset(folder + "fixture.png", testsupport::encodePng(skeletontest::fixturePagePixels()));
}

}  // namespace

TestPage* TestPage::create(GameNumber number) {
    auto* page = new TestPage();
    // Set before init(), so that getGameNumber() gives the real number while the base initialises
    // and not GAME_NONE.
    page->number_ = number;
    return engine::autoreleaseIfInitialised(page, page->init());
}

bool TestPage::init() {
    if (!PBase::init()) return false;
    initSceneJson(kPageLayout);
    return true;
}

void TestPage::onBackButtonClick(engine::Node* node, GXTouchEvent* event) {
    ++backClicks;
    // Without the flag the page stays, so a test can go on examining it after the press.
    if (leaveOnBack) PBase::onBackButtonClick(node, event);
}

void TestPage::startGame() {
    ++startGames;
    PBase::startGame();
}

void TestPage::showSnapshot(const char*) { ++snapshots; }

// Looks two levels down, through the bubble's layouts to the first Model among their children.
// Character 0 is a valid answer, hence -1 for none.
int characterOf(MainGuestNeed* bubble) {
    if (!bubble) return -1;
    // The character stands in the bubble's layout, where its placeholder stood.
    for (engine::Node* child : bubble->getChildren())
        if (auto* layout = dynamic_cast<GXLayerJson*>(child))
            for (engine::Node* node : layout->getChildren())
                if (auto* model = dynamic_cast<Model*>(node)) return model->getModelNo();
    return -1;
}

PBaseTest::PBaseTest(const testsupport::TestApp::Options& options) : app(options) {
    // The host is set before the framework starts, so requests made from then on are recorded.
    engine::setJavaHost(&host);
    // Banner requests need the framework started.
    GXUtils::start();
    pages.add<GAME_RESTAURANT>();
    writeArt();
}

// The host member is destroyed before the app, so the global pointer is cleared first and nothing
// can reach a dead host while the app shuts down.
PBaseTest::~PBaseTest() { engine::setJavaHost(nullptr); }

// The star bar and the level widget share one layout file; deleting it takes both from a page.
void PBaseTest::writeArt() const {
    LayoutObject root = testsupport::panel("root");
    root.child(starbartest::starProgressLayer());
    root.child(testsupport::panel("star_bar_layer").child(testsupport::text("star_lbl", "?")));
    root.child(testsupport::panel("level_layer")
                   .child(testsupport::sprite("inside", "game/02_main/inside.png"))
                   .child(testsupport::text("number_lbl", "?"))
                   .child(testsupport::text("level_lbl", "?")));
    app.writeAsset(StarProgressBar::kLayoutFile, testsupport::layoutFile(root));
    starbartest::writeStarBarAssets(app);
    writePicture(app, "game/02_main/inside.png", 40);
    for (const char* file : {"button/home.png", "button/back.png", "button/camera.png", "button/next.png",
                             "button/forParents.png", "game/03_minigames/p004/paster.png"})
        writePicture(app, file, kButtonSide);
    testsupport::writeEmitter(app, "particles/hint.plist");
    app.writeAsset(kPageLayout, testsupport::layoutFile(testsupport::panel("root").child(testsupport::text("t", "x"))));
    testsupport::writeSounds(app, {"Common:button", "Common:007", "BGM:001", "BGM:003", "BGM:005", "BGM:007"}, 0.2);
}

// Call this before creating a page that should have a bubble. Both names must be rows of the model
// table, whose paths decide where the skeletons are written.
void PBaseTest::writeGuestNeedArt() const {
    writeSkeleton(app, kPlaceholderSkeleton);
    for (const char* name : {"mirra", "quenby"}) writeSkeleton(app, ConfigDataTemplate<ModelConfig>::find(name)->skeletonFile);
    LayoutObject bubble = testsupport::panel("guestpop");
    bubble.child(testsupport::sprite("icon").position(700, 500));
    bubble.child(testsupport::text("title003", "?").position(700, 600));
    bubble.child(testsupport::sprite("cook", "button/next.png").position(700, 300));
    LayoutObject root = testsupport::panel("root").size(testsupport::TestApp::kDesignWidth, testsupport::TestApp::kDesignHeight);
    // These nodes hold the placeholder skeleton; a character takes its place in this layout, which
    // is where characterOf() finds it.
    for (const char* name : {"modeleat002", "pet"})
        root.child(LayoutObject("TRSpineObjectData", name).file("JsonFile", std::string(kPlaceholderSkeleton) + ".json"));
    root.child(bubble);
    app.writeAsset("game/json/main_guestneed.json", testsupport::layoutFile(root));
}

// The scene keeps the page alive; the returned pointer owns nothing and must not be used after
// leave().
TestPage* PBaseTest::enter(GameNumber number) {
    TestPage* page = TestPage::create(number);
    if (!page) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(page);
    show(scene);
    return page;
}

// The first scene has to be started, later ones replace the running one. The extra frame lets the
// change take place before the caller checks anything.
void PBaseTest::show(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getRunningScene()) {
        app.runScene(scene);
        return;
    }
    director->replaceScene(scene);
    app.stepFrames(1);
}

void PBaseTest::leave() { show(engine::Scene::create()); }

bool PBaseTest::sounded(const std::string& key) { return testsupport::startedCount(testsupport::soundFileOf(key)) > 0; }

std::vector<std::string> PBaseTest::events() const {
    std::vector<std::string> payloads;
    for (const engine::JavaRequest& request : host.requestsFor(ACTION_ANALYTICS_EVENT)) payloads.push_back(request.payload);
    return payloads;
}

// The position must equal the saved one exactly, so an item still on its way does not count,
// however close it is.
bool PBaseTest::isShownAtRest(GXBase* item) {
    if (!item) return false;
    engine::Node* node = item->nodeInstance();
    return node->isVisible() && node->getPosition() == item->getSavedPosition() &&
           item->getUserString() == PBase::kMarkVisible && item->isEnabled();
}

}  // namespace pbasetest
