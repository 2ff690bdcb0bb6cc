#include "P050DayFixture.h"

#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "support/LayoutWriter.h"
#include "support/SoundFixtures.h"

namespace restauranttest {

namespace {

std::vector<std::string> soundFilesOf(const std::string& key) {
    std::vector<std::string> files;
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key)) gxtext::splitAt(row->files, ':', files);
    return files;
}

}  // namespace

P050DayTest::P050DayTest() {
    for (int n = 1; n <= 3; ++n) {
        testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
        root.child(testsupport::sprite("effect", "pics/panel.png").position(600, 400));
        app.writeAsset("game/json/eat_effect/00" + std::to_string(n) + ".json", testsupport::layoutFile(root));
    }
    writeVoices({"Common:018", "Common:040", "Common:048"});
}

void P050DayTest::setDay(bool newDay, bool firstVisit) const {
    state->setDailybonusDate(newDay ? "" : GXUtils::getSystemYMD());
    state->setIsFirstGame(firstVisit);
}

void P050DayTest::dishBack(int desk, int guestNo, GameNumber dish, int stars) const {
    seatInState(desk, guestNo, dish - P050::kDishOfFood);
    state->setIsCompleteMiniGame(true);
    state->setSaveSelGameDeskIndex(desk);
    state->setSaveGameNumber(dish);
    state->setSaveGameHeartCnt(stars);
}

P050Probe* P050DayTest::arrive() {
    page = enter(true);
    return page;
}

void P050DayTest::writeVoices(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        for (const std::string& file : soundFilesOf(key)) app.writeAsset(file, testsupport::wavBytes(kVoiceSeconds));
}

int P050DayTest::plays(const std::string& key) { return static_cast<int>(testsupport::startedCount(soundFilesOf(key))); }

int P050DayTest::hearts() { return GameSaveData::getInstance()->getGameHeartCnt(); }

}  // namespace restauranttest
