// The dress-up room: its registration, the two pets, the entrance with one star, the finger hint and the
// photo view.

#include <set>

#include "P001Fixture.h"
#include "app/PLoader.h"
#include "ui/HVTipHelper.h"

namespace p001test {
namespace {

// Looks the hint's finger up by name among the page's direct children; null when there is none.
engine::Node* finger(P001* page) { return page->getChildByName(HVTipHelper::kDragFingerName); }

TEST_F(P001Test, GameOneBuildsTheRoomWithItsPreload) {
    const PLoader* loader = PLoader::getLoader(GAME_DRESS_UP_ROOM);
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->getAsyncLoadSceneSelector(), nullptr);
    engine::Node* built = loader->getCreateSceneSelector()(nullptr);
    auto* room = dynamic_cast<P001*>(built);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getGameNumber(), GAME_DRESS_UP_ROOM);
    EXPECT_EQ(room->getSceneJson()->getJsonFileName(), P001::kLayoutFile);
}

TEST_F(P001Test, TwoDifferentPetsWaitHiddenAtTheirPlaces) {
    std::set<std::string> seen;
    // Repeats the visit because the pets are drawn at random. A fixed pair would leave exactly two
    // names in the set after all 25 visits, so more than two proves the draw varies.
    for (int visit = 0; visit < 25; ++visit) {
        SCOPED_TRACE(visit);
        P001Probe* room = P001Probe::create();
        ASSERT_NE(room, nullptr);
        engine::Node* holder = room;
        // The page is created autoreleased and is not put into a scene, so the test holds its own
        // reference until the release at the end of the visit.
        holder->retain();
        ASSERT_EQ(room->spectators.size(), 2u) << "two different pets";
        for (int i = 0; i < 2; ++i) {
            const char* placeName = i == 0 ? "modelpet001" : "modelpet002";
            engine::Node* place = room->getSceneJson()->getSubNode(placeName);
            EXPECT_FALSE(place->isVisible());
            // The entries are keyed by name and do not tell which pet has which place, so each
            // place is searched for among both pets.
            bool atPlace = false;
            for (const auto& [name, pet] : room->spectators) {
                EXPECT_GE(pet->getModelNo(), MODEL_FOX);
                EXPECT_LE(pet->getModelNo(), MODEL_SQUIRREL);
                EXPECT_EQ(name, petName(pet->getModelNo()));
                EXPECT_FALSE(pet->isVisible());
                atPlace = atPlace || pet->getPosition() == place->getPosition();
                seen.insert(name);
            }
            EXPECT_TRUE(atPlace) << placeName;
        }
        holder->release();
    }
    EXPECT_GT(seen.size(), 2u) << "the pets are drawn, not fixed";
}

TEST_F(P001Test, TheEntranceRevealsTheHeroineWithOneStarAndSlidesThePickerInAfterTwoSeconds) {
    ASSERT_NE(enter(), nullptr);
    // The first star is lit before a single frame has run and before anything is dressed.
    EXPECT_EQ(litStars(), 1);
    EXPECT_EQ(page->model->getOpacity(), 0);
    app.step(0.35);
    EXPECT_EQ(page->model->getOpacity(), 255);
    EXPECT_EQ(page->model->clickVoiceKey, "P001:001");
    EXPECT_EQ(page->model->autoVoiceKey, "P001:001");
    EXPECT_EQ(particlesOn(page->model, "particles/character.plist"), 1);
    EXPECT_EQ(page->getSceneJson()->getSubNode("light")->getOpacity(), 0);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("light_mask")->isVisible());
    // The clock stands at 1.85 s here and at 2.25 s after the next step, so the slide's sound must
    // start between the two.
    app.step(1.5);
    EXPECT_EQ(started("Common:006"), 0);
    app.step(0.4);
    EXPECT_EQ(started("Common:006"), 1) << "the picker's slide";
}

TEST_F(P001Test, TheHintStartsFourSecondsInAndACategoryTapEndsItForTheRun) {
    ASSERT_TRUE(GameSaveData::getInstance()->getIsNewPlayTechP001());
    ASSERT_NE(enter(), nullptr);
    ASSERT_NE(page->getDragTipNode(), nullptr);
    // The finger node already exists at 3.9 s but is fully transparent; at 4.2 s it must have
    // begun to appear.
    app.step(3.9);
    ASSERT_NE(finger(page), nullptr);
    EXPECT_EQ(finger(page)->getOpacity(), 0);
    app.step(0.3);
    EXPECT_GT(finger(page)->getOpacity(), 0);
    app.step(0.3);
    openCategory("mirra_hair");
    EXPECT_EQ(page->getDragTipNode(), nullptr);
    // Tapping a category clears the saved flag as well as the running hint, and the flag is what
    // the next visit goes by.
    EXPECT_FALSE(GameSaveData::getInstance()->getIsNewPlayTechP001());

    // The next visit shows no hint; a dress change brings it back for the visit after.
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(page->getDragTipNode(), nullptr);
    page->changeDressup("mirra_crown", 1);
    // A dress change sets the flag again, but the page reads it on entering, so the hint comes
    // back one visit later.
    EXPECT_TRUE(GameSaveData::getInstance()->getIsNewPlayTechP001());
    EXPECT_EQ(page->getDragTipNode(), nullptr) << "a change does not start it on this visit";
    ASSERT_NE(enter(), nullptr);
    EXPECT_NE(page->getDragTipNode(), nullptr);
}

TEST_F(P001Test, APhotoHidesAndRestoresThePickerAndTheHint) {
    ASSERT_NE(enterSettled(), nullptr);
    // With the 3 s of the settled entrance this makes 4.5 s, past the four seconds after which the
    // finger shows.
    app.step(1.5);
    ASSERT_GT(finger(page)->getOpacity(), 0);
    page->onSnapshotBefore();
    EXPECT_FALSE(page->picker->isVisible());
    EXPECT_FALSE(finger(page)->isVisible());
    // The hint is hidden but not ended, which is why closing the photo can bring it back without
    // starting over.
    EXPECT_NE(page->getDragTipNode(), nullptr);
    page->onSnapshotClosed();
    EXPECT_TRUE(page->picker->isVisible());
    EXPECT_TRUE(finger(page)->isVisible()) << "the hint goes on as it was";
    EXPECT_GT(finger(page)->getOpacity(), 0);
}

}  // namespace
}  // namespace p001test
