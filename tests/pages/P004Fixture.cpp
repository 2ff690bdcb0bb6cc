/*
 * Sets up the photo album on generated pictures and plays it as a user would, with taps, drags and
 * waits. The constructor prepares the Java side, the temporary folder and the pictures; enter then
 * sets the saved flags, builds the album from the registry and keeps it in `page`. The helpers
 * that tap, turn pages or drag stickers work on that `page`, so they need a successful enter
 * first. Photos and stickers reach the album as files, under names made from a slot or page
 * number.
 */
#include "pages/P004Fixture.h"

#include <cstdio>

#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "audio/SoundTemplate.h"
#include "characters/Model.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "pages/DecorationLayer.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"

namespace p004test {

using engine::Vec2;

namespace {

// The row lists its files in one text, parted by colons. A key without a row gives an empty list,
// so plays returns 0 for it.
std::vector<std::string> filesOfSound(const std::string& key) {
    std::vector<std::string> files;
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key)) gxtext::splitAt(row->files, ':', files);
    return files;
}

}  // namespace

P004Test::P004Test() {
    // The host is in place before GXUtils starts, and it has its temporary folder before a test
    // enters the album.
    engine::setJavaHost(&host);
    GXUtils::start();
    host.setTemporaryFolder(temporaryFolder.path());

    placeholderart::writePages(app.assetsPath(), {"shell", "characters", "sounds", "pickers", "album"});
    ScrollItemsConfig::InitData();
}

// The host is a member and dies after this body, so the engine must let go of the pointer here.
P004Test::~P004Test() { engine::setJavaHost(nullptr); }

void P004Test::setTutorialVoice(bool withVoice) const {
    // Treats each file of the sound, so it does not matter which of them the tutorial would play.
    for (const std::string& file : filesOfSound("P004:002")) {
        if (withVoice) app.writeAsset(file, testsupport::wavBytes(kTutorialVoiceSeconds));
        else GXUtils::deleteFile(app.assetsPath() + file);
    }
}

float P004Test::bubbleOpeningSeconds() {
    GXSkeletonAnimation* bubble = GXSkeletonAnimation::createWithFile(Model::kBubbleSkeletonFile);
    const engine::Animation* opening = bubble ? bubble->getAnimation("aniStart") : nullptr;
    // A missing skeleton or animation gives 0.
    return opening ? opening->getDuration() : 0.0f;
}

P004* P004Test::enter(bool tutorialRun, bool lessonDue) {
    GameSaveData* state = GameSaveData::getInstance();
    // Both flags are written before the album is built, so the result does not depend on what an
    // earlier visit left in the state.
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
    // A second enter in the same test makes a new album and moves `page` to it. Pointers taken
    // from the old album should be done with by then.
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

Vec2 P004Test::savedStickerPlace(int i) {
    // Rows of 20, with 15 between neighbours and 12 between rows. Sticker 23 is the fourth of the
    // second row: 20 + 3 * 15 = 65 and 15 + 1 * 12 = 27 from the area's corner.
    return kStickerAreaInWorld.origin + Vec2(20.0f + i % 20 * 15.0f, 15.0f + i / 20 * 12.0f);
}

void P004Test::writeStickers(int pageNumber, int count) const {
    engine::ValueVector strings;
    for (int i = 0; i < count; ++i) {
        const Vec2 place = savedStickerPlace(i);
        char entry[128];
        // The fields are parted by '#', with the picture first, the place second and the category
        // last. The place keeps one decimal, and a test compares it exactly with
        // savedStickerPlace, so finer fractions there would break that check.
        std::snprintf(entry, sizeof entry, "game/03_minigames/p004/paster/001.png#{%.1f,%.1f}#0.000000#1.000000#%s",
                      place.x, place.y, DecorationLayer::kCommonCategory);
        strings.emplace_back(std::string(entry));
    }
    engine::ValueMap root;
    root.set("decos", engine::Value(strings));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(
        root, app.writablePath() + "P004Album_Paster" + std::to_string(pageNumber) + ".plist"));
}

namespace {

// Searches depth first: a child is tried before its own children, and these before its next
// sibling. The first match wins, and the starting node itself is not tried.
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
    // The position must match exactly, so a button still sliding does not count. Null counts as
    // not shown.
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
    // The particles are siblings of the frame and are matched by an exactly equal position.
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
    // The sticker is pulled out of the list in two small moves, with a frame after each, before
    // the real drag begins.
    for (const Vec2& offset : {Vec2(-6, 0), Vec2(-15, 0)}) {
        app.touchMoved(0, start + offset);
        app.stepFrames(1);
    }
    // The copy's centre follows the finger from here.
    engine::Node* copy = static_cast<engine::Node*>(pickerIcon(1)->getUserData());
    ASSERT_NE(copy, nullptr);
    const Vec2 centre = copy->convertToWorldSpace(Vec2(copy->getContentSize().width / 2, copy->getContentSize().height / 2));
    // The copy's centre need not be under the finger. Moving the finger by the distance still
    // missing keeps that offset: with the centre at (100, 50) and the goal at (300, 200) it moves
    // by (200, 150).
    const Vec2 finger = start + Vec2(-15, 0) + (world - centre);
    app.touchMoved(0, finger);
    app.stepFrames(1);
    app.touchEnded(0, finger);
    app.stepFrames(1);
}

}  // namespace p004test
