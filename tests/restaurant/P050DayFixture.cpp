/*
 * Prepares the saved state and the assets a visit to the restaurant needs, then builds the page
 * and reads back what it does. The constructor writes layouts, voices and bonus art, so they exist
 * before a test creates a page. Tests set the day and any finished dish first and call arrive
 * afterwards, since the page is meant to find that state on entry. Arriving again replaces the
 * page within the running scene.
 */
#include "P050DayFixture.h"

#include <memory>
#include <set>

#include "RestaurantArt.h"
#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "engine/Action.h"
#include "engine/Scene.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "support/LayoutWriter.h"
#include "support/SoundFixtures.h"

namespace restauranttest {

namespace {

std::vector<std::string> soundFilesOf(const std::string& key) {
    std::vector<std::string> files;
    // A row can name several files separated by colons. A key without a row gives an empty list,
    // so no voice is written for it.
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key)) gxtext::splitAt(row->files, ':', files);
    return files;
}

}  // namespace

P050DayTest::P050DayTest() {
    for (int n = 1; n <= 3; ++n) {
        testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
        root.child(testsupport::sprite("effect", "pics/panel.png").position(600, 400));
        // Gives 001.json to 003.json, each a root panel with one sprite in it.
        app.writeAsset("game/json/eat_effect/00" + std::to_string(n) + ".json", testsupport::layoutFile(root));
    }
    writeVoices({"Common:018", "Common:040", "Common:048"});
    placeholderart::writeDailybonusArt(
        placeholderart::ArtWriter(app.assetsPath(), {200, 120, 40}, std::make_shared<std::set<std::string>>()));
}

void P050DayTest::setDay(bool newDay, bool firstVisit) const {
    state->setDailybonusDate(newDay ? "" : GXUtils::getSystemYMD());
    state->setIsFirstGame(firstVisit);
}

void P050DayTest::dishBack(int desk, int guestNo, GameNumber dish, int stars, bool paidOnline) const {
    // The game number minus the offset is the food the guest is seated with, so the order and the
    // finished dish match.
    seatInState(desk, guestNo, dish - P050::kDishOfFood);
    state->setIsCompleteMiniGame(true);
    state->setSaveSelGameDeskIndex(desk);
    state->setSaveGameNumber(dish);
    state->setSaveGameStars(stars);
    // With 3 stars, an offline dish stores 3 hearts still to pay, and an online one stores 0 and
    // the paid mark, so the hearts are not counted twice.
    state->setSaveGameHeartCnt(paidOnline ? 0 : stars);
    state->setSaveGameHeartPaid(paidOnline);
}

P050Probe* P050DayTest::arrive() {
    // A later visit is built again in the running scene.
    engine::Scene* running = page ? dynamic_cast<engine::Scene*>(page->getParent()) : nullptr;
    if (page) page->removeFromParent();
    page = P050Probe::create();
    // Set before the page joins a scene, so the flag is already there when the page is entered.
    page->runEntry = true;
    if (running) {
        running->addChild(page);
        app.stepFrames(1);
        return page;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(page);
    app.runScene(scene);
    return page;
}

float P050DayTest::heroineLoopDelay() const {
    Model* heroine = page->heroineModel.get();
    // A missing heroine, a missing loop or an action without a duration all end as null and give
    // -1. A loop of 8 s would give a delay of 3 s.
    auto* loop = heroine ? dynamic_cast<engine::FiniteTimeAction*>(heroine->getActionByTag(Model::kTagMirraIdeaLoop))
                         : nullptr;
    // The loop's first pass is its delay and 5 s of the open idea.
    return loop ? loop->getDuration() - 5.0f : -1.0f;
}

void P050DayTest::writeVoices(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        for (const std::string& file : soundFilesOf(key)) app.writeAsset(file, testsupport::wavBytes(kVoiceSeconds));
}

// Adds up the starts of all files of the key, so it does not matter which of several voices was
// picked.
int P050DayTest::plays(const std::string& key) { return static_cast<int>(testsupport::startedCount(soundFilesOf(key))); }

int P050DayTest::hearts() { return GameSaveData::getInstance()->getGameHeartCnt(); }

}  // namespace restauranttest
