#include "pages/P004Fixture.h"

#include <cstdio>

#include "app/PLoader.h"
#include "audio/SoundTemplate.h"
#include "config/ModelConfig.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "pages/DecorationLayer.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"
#include "ui/MaskTeach.h"

namespace p004test {

namespace {

using engine::Vec2;
using testsupport::LayoutObject;
using testsupport::panel;
using testsupport::sprite;

constexpr const char* kBookSkeleton = "p004/book";
constexpr const char* kFramePicture = "p004/frame.png";

/// One slot, a 64 x 32 body, skin "book001" beside the default; "aniOpen" and "aniIdle" of the test's lengths.
std::string bookSkeletonJson() {
    char text[1024];
    std::snprintf(text, sizeof text, R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" } ],
  "skins": {
    "default": { "body": { "body": { "width": 64, "height": 32 } } },
    "book001": { "body": { "body": { "width": 64, "height": 32 } } }
  },
  "animations": {
    "aniOpen": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": %g, "angle": 0 } ] } } },
    "aniIdle": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": %g, "angle": 0 } ] } } }
  }
})",
                  kOpenSeconds, kTurnSeconds);
    return text;
}

void writeSkeleton(const testsupport::TestApp& app, const std::string& base, const std::string& json) {
    app.writeAsset(base + ".json", json);
    app.writeAsset(base + ".atlas", skeletontest::fixtureAtlasText());
    app.writeAsset(base.substr(0, base.rfind('/') + 1) + "fixture.png",
                   testsupport::encodePng(skeletontest::fixturePagePixels()));
}

LayoutObject skeleton(const std::string& name) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", std::string(kBookSkeleton) + ".json").position(600, 400);
}

/// A book page: four frames in two rows above the sticker area; `without` names a frame left out.
LayoutObject bookPage(int page, const std::string& without) {
    char name[32];
    std::snprintf(name, sizeof name, "layer_book_%02d", page);
    LayoutObject layer = panel(name).size(1000, 768).anchor(0, 0);
    layer.child(panel("pasterlayer")
                    .anchor(0, 0)
                    .position(kStickerArea.origin.x, kStickerArea.origin.y)
                    .size(kStickerArea.size.width, kStickerArea.size.height));
    const Vec2 places[] = {Vec2(200, 600), Vec2(550, 600), Vec2(200, 350), Vec2(550, 350)};
    for (int frame = 1; frame <= P004::kFramesPerPage; ++frame) {
        std::snprintf(name, sizeof name, "save%03d", frame);
        if (without == name) continue;
        layer.child(sprite(name, kFramePicture)
                        .anchor(0.5, 0.5)
                        .position(places[frame - 1].x, places[frame - 1].y)
                        .scaleXY("Scale", kFrameLayoutScale, kFrameLayoutScale));
    }
    return layer;
}

}  // namespace

std::string albumLayout(const std::string& without) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(panel("Panel_3").size(400, 400).child(panel("mirra").position(200, 100).child(sprite("mirraIcon", "p004/icon.png"))));
    for (int page = 1; page <= P004::kPageCount; ++page) {
        char name[32];
        std::snprintf(name, sizeof name, "spine_fanshu%02d", page);
        root.child(skeleton(name));
    }
    root.child(skeleton("spine_open"));
    LayoutObject book = panel("book_layer").size(1163, 768).anchor(0, 0).position(kBookOffset.x, kBookOffset.y);
    for (int page = 1; page <= P004::kPageCount; ++page) book.child(bookPage(page, without));
    if (without != "book_layer") root.child(book);
    for (int page = 1; page <= P004::kPageCount; ++page) {
        char name[32];
        std::snprintf(name, sizeof name, "page%03d", page);
        root.child(sprite(name, "p004/tab.png").anchor(0.5, 0.5).position(1000, 750 - 100 * page));
    }
    root.child(sprite("book003", "p004/tab.png").position(600, 700));
    return testsupport::layoutFile(root);
}

namespace {

std::vector<std::string> filesOfSound(const std::string& key) {
    std::vector<std::string> files;
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key)) gxtext::splitAt(row->files, ':', files);
    return files;
}

}  // namespace

P004Test::P004Test() {
    engine::setJavaHost(&host);
    GXUtils::start();
    host.setTemporaryFolder(temporaryFolder.path());

    app.writeAsset(P004::kLayoutFile, albumLayout());
    // The photo view: "pic" 600 x 400.
    app.writeAsset("game/json/p004_takepic.json",
                   testsupport::layoutFile(panel("root").size(800, 600).child(panel("pic").position(100, 150).size(600, 400))));
    writeSkeleton(app, kBookSkeleton, bookSkeletonJson());
    writeSkeleton(app, HVTipHelper::kPinchSkeleton, skeletontest::fixtureSkeletonJson());
    picture(kFramePicture, 100, 80);
    picture("p004/tab.png", 60, 60);
    picture("p004/icon.png", 20, 20);
    picture("game/03_minigames/p004/001.png", 277, 200);
    picture("game/03_minigames/p004/002.png", 554, 419);
    for (int item = 1; item <= 10; ++item) {
        picture(itemIcon("game/03_minigames/p004/pastericon/", item), 60, 60);
        picture(itemIcon("game/03_minigames/p004/paster/", item), 40, 40);
    }
    for (const char* file : {"button/home.png", "button/camera.png", "game/03_minigames/p004/paster.png",
                             MaskTeach::kHolePicture})
        picture(file, 80, 80);
    testsupport::writeEmitterDot(app);
    for (const char* particle : {"book", "deco001", "deco002", "deco003", "deco004", "deco005", "deco006"})
        testsupport::writeEmitter(app, std::string("particles/") + particle + ".plist");
    for (const char* key : {"Common:016", "Common:090", "Common:060", "Common:005", "Common:007", "Common:010",
                            "Common:011", "Common:083", "P004:001", "P004:003", "P004:004", "P004:005", "P004:006"})
        for (const std::string& file : filesOfSound(key)) app.writeAsset(file, testsupport::wavBytes(0.05));
    ScrollItemsConfig::InitData();
}

P004Test::~P004Test() { engine::setJavaHost(nullptr); }

void P004Test::writeTutorialArt(bool withVoice) const {
    writeSkeleton(app, ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile, skeletontest::fixtureSkeletonJson());
    if (withVoice)
        for (const std::string& file : filesOfSound("P004:002")) app.writeAsset(file, testsupport::wavBytes(2.0));
}

P004* P004Test::enter(bool tutorialRun, bool lessonDue) {
    GameSaveData* state = GameSaveData::getInstance();
    state->setIsP004ShowGameTech(tutorialRun);
    state->setFirstGameP004Tech(lessonDue);
    const PLoader* loader = PLoader::getLoader(GAME_PHOTO_ALBUM);
    EXPECT_NE(loader, nullptr);
    if (!loader) return nullptr;
    EXPECT_EQ(loader->getAsyncLoadSceneSelector(), nullptr) << "the album registers no preload";
    page = dynamic_cast<P004*>(loader->getCreateSceneSelector()(nullptr));
    EXPECT_NE(page, nullptr);
    if (!page) return nullptr;
    engine::Scene* albumScene = engine::Scene::create();
    albumScene->addChild(page);
    engine::Director::getInstance()->replaceScene(albumScene);
    app.stepFrames(1);
    return page;
}

P004* P004Test::enterOpen(bool lessonDue) {
    if (!enter(true, lessonDue)) return nullptr;
    app.step(kToFirstPage);
    EXPECT_EQ(page->getCurPage(), 0);
    return page;
}

void P004Test::writePhoto(int slot, uint8_t red) const {
    temporaryFolder.write("cache_P004_" + std::to_string(slot) + ".png",
                          testsupport::encodePng(testsupport::Pixels::filled(kPhotoWidth, kPhotoHeight, red, 90, 40, 255)));
}

void P004Test::writeStickers(int pageNumber, int count) const {
    engine::ValueVector strings;
    for (int i = 0; i < count; ++i) {
        char entry[128];
        std::snprintf(entry, sizeof entry, "game/03_minigames/p004/paster/001.png#{%.1f,%.1f}#0.000000#1.000000#%s",
                      450.0f + i % 20 * 15.0f, 60.0f + i / 20 * 12.0f, DecorationLayer::kCommonCategory);
        strings.emplace_back(std::string(entry));
    }
    engine::ValueMap root;
    root.set("decos", engine::Value(strings));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(
        root, app.writablePath() + "P004Album_Paster" + std::to_string(pageNumber) + ".plist"));
}

namespace {

GXSprite* findSprite(engine::Node* node, const std::string& picture) {
    for (engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<GXSprite*>(child);
        if (sprite && sprite->getSpriteFileName() == picture) return sprite;
        if (GXSprite* found = findSprite(child, picture)) return found;
    }
    return nullptr;
}

}  // namespace

GXSprite* P004Test::hudButton(const std::string& picture) const { return findSprite(page, picture); }

bool P004Test::isShownAtRest(GXSprite* button) {
    return button && button->isVisible() && button->getPosition() == button->getSavedPosition() &&
           button->getUserString() == PBase::kMarkVisible;
}

void P004Test::openPicker() {
    // The button arrives 2.5 s after the book has opened.
    app.step(2.2);
    GXSprite* button = hudButton("game/03_minigames/p004/paster.png");
    ASSERT_TRUE(isShownAtRest(button));
    app.tapNode(button);
    // The slide and the list's length demonstration.
    app.step(2.6);
}

void P004Test::turnTo(int target) {
    app.tapNode(page->getPageTab(target));
    app.step(kTurnTime);
}

int P004Test::sparklesOn(const engine::Node* frame) {
    int count = 0;
    for (engine::Node* child : frame->getParent()->getChildren())
        if (dynamic_cast<engine::ParticleSystem*>(child) && child->getPosition() == frame->getPosition()) ++count;
    return count;
}

int P004Test::plays(const std::string& key) {
    int count = 0;
    for (const std::string& file : filesOfSound(key)) count += static_cast<int>(PickerTest::plays(file));
    return count;
}

GXSprite* P004Test::pickerIcon(int item) const {
    return static_cast<GXSprite*>(page->getPasterScroll()->getItemIconFramCache(item));
}

void P004Test::dragStickerTo(const Vec2& world) {
    const Vec2 start = centreOf(pickerIcon(1));
    app.touchBegan(0, start);
    app.stepFrames(1);
    for (const Vec2& offset : {Vec2(-6, 0), Vec2(-15, 0)}) {
        app.touchMoved(0, start + offset);
        app.stepFrames(1);
    }
    // The copy's centre follows the finger from here.
    engine::Node* copy = static_cast<engine::Node*>(pickerIcon(1)->getUserData());
    ASSERT_NE(copy, nullptr);
    const Vec2 centre = copy->convertToWorldSpace(Vec2(copy->getContentSize().width / 2, copy->getContentSize().height / 2));
    const Vec2 finger = start + Vec2(-15, 0) + (world - centre);
    app.touchMoved(0, finger);
    app.stepFrames(1);
    app.touchEnded(0, finger);
    app.stepFrames(1);
}

}  // namespace p004test
