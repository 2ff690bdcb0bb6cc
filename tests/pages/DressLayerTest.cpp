// The dress-up base on the room page: dress changes and their rewards, taps and drops from the picker, and
// the finale from the Next button to the restaurant.

#include <ostream>
#include <utility>

#include "P001Fixture.h"
#include "base/Value.h"
#include "engine/Layer.h"
#include "engine/files/FileUtils.h"
#include "support/LayoutWriter.h"

namespace p001test {
namespace {

using Change = std::pair<const char*, int>;

// One row of the table below: the changes to apply in order, and what the page must show shortly
// after the last of them.
struct ChangesCase {
    const char* name;
    std::vector<Change> changes;
    // Number of burst particles expected on the page, which is lower than the number of changes
    // when some earn nothing.
    int rewards;
    int stars;
    bool next;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ChangesCase& c) { return out << c.name; }

class DressChangesTest : public P001Test, public ::testing::WithParamInterface<ChangesCase> {};

TEST_P(DressChangesTest, ChangesRewardAndLightStarsByTheDressedCategories) {
    ASSERT_NE(enterSettled(), nullptr);
    // No time is stepped between the changes, so the whole list falls within the same second as
    // far as the reward's waiting time is concerned.
    for (const Change& change : GetParam().changes) page->changeDressup(change.first, change.second);
    app.step(0.2);
    EXPECT_EQ(rewardParticles(), GetParam().rewards);
    EXPECT_EQ(litStars(), GetParam().stars);
    EXPECT_EQ(nextShown(), GetParam().next);
    // Later voices are refused while the first still sounds.
    EXPECT_EQ(started("P001:001"), GetParam().rewards > 0 ? 1 : 0);
}

// The rows separate the reward rule from the star rule. Crown 1 then crown 2 earns one reward,
// while crown, mask, crown earns two, as the repeated crown is still within its second; hair is
// the exception and earns both times. Stars follow the distinct categories dressed: one or two
// give 1 star, three to five give 2, six give 3. Taking an item off earns nothing and does not
// bring up Next, but Next stays once a reward has shown it. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Changes, DressChangesTest,
    ::testing::Values(
        ChangesCase{"TakeOff", {{"mirra_crown", 0}}, 0, 1, false},
        ChangesCase{"TakeOffAfterAReward", {{"mirra_crown", 1}, {"mirra_crown", 0}}, 1, 1, true},
        ChangesCase{"SameItemRightAfterItsCategory", {{"mirra_crown", 1}, {"mirra_crown", 1}}, 1, 1, true},
        ChangesCase{"SameItemAfterAnotherCategoryWithinASecond",
                    {{"mirra_crown", 1}, {"mirra_mask", 1}, {"mirra_crown", 1}}, 2, 1, true},
        ChangesCase{"HairTwiceWithinASecond", {{"mirra_hair", 2}, {"mirra_hair", 1}}, 2, 1, true},
        ChangesCase{"CrownTwiceWithinASecond", {{"mirra_crown", 1}, {"mirra_crown", 2}}, 1, 1, true},
        ChangesCase{"TwoCategories", {{"mirra_hair", 2}, {"mirra_crown", 1}}, 2, 1, true},
        ChangesCase{"ThreeCategories", {{"mirra_hair", 2}, {"mirra_crown", 1}, {"mirra_mask", 1}}, 3, 2, true},
        ChangesCase{"FiveCategories",
                    {{"mirra_hair", 2}, {"mirra_crown", 1}, {"mirra_mask", 1}, {"mirra_dress", 2}, {"mirra_apron", 1}},
                    5, 2, true},
        ChangesCase{"SixCategories",
                    {{"mirra_hair", 2},
                     {"mirra_crown", 1},
                     {"mirra_mask", 1},
                     {"mirra_dress", 2},
                     {"mirra_apron", 1},
                     {"mirra_necklace", 1}},
                    6, 3, true}),
    [](const ::testing::TestParamInfo<ChangesCase>& param) { return std::string(param.param.name); });

TEST_F(DressChangesTest, TheRewardReturnsAfterASecondAndTheChangeAlwaysApplies) {
    ASSERT_NE(enterSettled(), nullptr);
    page->changeDressup("mirra_crown", 1);
    page->changeDressup("mirra_crown", 2);
    // The second crown is worn although it earned no reward: the waiting time holds back the
    // reward, not the change.
    EXPECT_EQ(page->model->getCategorySelectedIndex("mirra_crown"), 2);
    EXPECT_EQ(rewardParticles(), 1);
    app.step(1.1);
    page->changeDressup("mirra_crown", 1);
    app.step(0.2);
    // This counts particles still on the page, so the first burst has to outlast the 1.3 s stepped
    // since it appeared.
    EXPECT_EQ(rewardParticles(), 2);
    EXPECT_EQ(started("P001:001"), 2);
}

TEST_F(DressChangesTest, TheDressRewardFollowsThePathAndTheHeroineReacts) {
    ASSERT_NE(enterSettled(), nullptr);
    page->changeDressup("mirra_dress", 2);
    GXLayerJson* layout = page->getSceneJson();
    // The sparkle is a child of the layout while the burst is a child of the page, so each has to
    // be looked for on its own parent.
    EXPECT_EQ(particlesOn(layout, "particles/change01.plist"), 1);
    EXPECT_EQ(particlesOn(page, "particles/change03.plist"), 1);
    EXPECT_EQ(particlesOn(page, "particles/head002.plist"), 0);
    // The sparkle runs the curve's two segments of 0.15 s from its first anchor to its last, then stops.
    engine::ParticleSystem* sparkle = firstParticle(layout, "particles/change01.plist");
    ASSERT_NE(sparkle, nullptr);
    const auto& path = art::kDressPath;
    // The position is read before any frame has run, so it must already be the first anchor.
    EXPECT_EQ(sparkle->getPosition(), Vec2(path[0].x, path[0].y));
    app.stepFrames(1);
    // The reaction is one of four, so the test accepts each of them instead of a fixed name.
    const std::string reaction = page->model->getSkeleton()->getAnimationName(0);
    EXPECT_TRUE(reaction == "aniSmile" || reaction == "aniWow" || reaction == "aniSalute" || reaction == "aniNod")
        << reaction;
    // Two segments of 0.15 s take 0.3 s, so after 0.4 s the sparkle must rest on anchor 2, the end
    // of the second segment.
    app.step(0.4);
    EXPECT_EQ(sparkle->getPosition(), Vec2(path[2].x, path[2].y));
    EXPECT_FALSE(sparkle->isActive());
    EXPECT_EQ(started("Common:090"), 1);
}

TEST_F(DressChangesTest, TappedItemsDressAndTheTakeOffItemStaysOffAfterTheSave) {
    ASSERT_NE(enterSettled(), nullptr);
    openCategory("mirra_crown");
    ASSERT_NE(itemIcon(1), nullptr);
    app.tapNode(itemIcon(1));
    app.step(0.5);
    EXPECT_EQ(page->model->getCategorySelectedIndex("mirra_crown"), 1);
    EXPECT_TRUE(nextShown());
    // Item 0 is the take-off item. Tapping it twice checks that the second tap does not bring the
    // crown back.
    for (int tap = 0; tap < 2; ++tap) {
        app.tapNode(itemIcon(0));
        app.step(0.5);
    }
    EXPECT_EQ(page->model->getCategorySelectedIndex("mirra_crown"), 0);
    app.step(0.5);
    app.tapNode(page->_nextButton);
    const engine::ValueMap saved =
        engine::FileUtils::getInstance()->getValueMapFromFile(app.writablePath() + "dress_mirra.plist");
    // The key must be present with the value 0: a category taken off is written to the file, not
    // left out of it.
    ASSERT_TRUE(saved.count("mirra_crown"));
    EXPECT_EQ(saved.at("mirra_crown").asInt(), 0);
}

TEST_F(DressChangesTest, ADropOffTheHeroineReturnsTheCopyAndOneOnHerDresses) {
    ASSERT_NE(enterSettled(), nullptr);
    openCategory("mirra_crown");
    GXSprite* icon = itemIcon(1);
    ASSERT_NE(icon, nullptr);
    const Vec2 from = centreOf(icon);

    // Drags 300 units to the left at the same height, which ends beside the heroine rather than on
    // her.
    app.drag(from, Vec2(from.x - 300, from.y), 6);
    ASSERT_NE(icon->getUserData(), nullptr) << "the release off the heroine keeps the copy on its way back";
    app.step(0.2);
    // The icon's user data is set while its dragged copy exists. It is still set 0.2 s after the
    // release and cleared by 0.4 s, when the copy is back.
    EXPECT_NE(icon->getUserData(), nullptr);
    app.step(0.2);
    EXPECT_EQ(icon->getUserData(), nullptr);
    EXPECT_EQ(page->model->getCategorySelectedIndex("mirra_crown"), 0);
    EXPECT_FALSE(nextShown());
    EXPECT_EQ(rewardParticles(), 0);

    // Out of the list sideways, then onto the heroine.
    app.touchBegan(0, from);
    // Four moves of 25 units carry the finger 100 units sideways, one frame apart, so the gesture
    // is taken as pulling an item out and not as scrolling the vertical list.
    for (int step = 1; step <= 4; ++step) {
        app.stepFrames(1);
        app.touchMoved(0, Vec2(from.x - 25 * step, from.y));
    }
    const Vec2 heroine = centreOf(page->model);
    app.stepFrames(1);
    app.touchMoved(0, heroine);
    app.stepFrames(1);
    app.touchEnded(0, heroine);
    // The copy needs between 0.2 and 0.4 s to land. The crown must still be 0 at the first check
    // and 1 at the second, so the change belongs to the landing and not to the release.
    app.step(0.2);
    EXPECT_EQ(page->model->getCategorySelectedIndex("mirra_crown"), 0) << "applied once the copy has landed";
    app.step(0.2);
    EXPECT_EQ(page->model->getCategorySelectedIndex("mirra_crown"), 1);
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(rewardParticles(), 1);
}

// ---- the finale ----

struct FinaleCase {
    int categories;
    int stars;
    const char* voice;
};

// Names a failing case by its number of dressed categories.
std::ostream& operator<<(std::ostream& out, const FinaleCase& c) { return out << c.categories << " dressed"; }

class DressFinaleTest : public P001Test, public ::testing::WithParamInterface<FinaleCase> {
protected:
    /// The room with the first categories dressed and the Next button tapped.
    void dressAndTapNext(int categories) {
        // A fatal assertion returns from this helper only, and GoogleTest allows it just in
        // functions returning void, so the helper hands nothing back.
        ASSERT_NE(enterSettled(), nullptr);
        // The count must not exceed the six entries of kCategories. Distinct categories are used
        // because the rating counts categories, not changes.
        for (int i = 0; i < categories; ++i) page->changeDressup(kCategories[i], 2);
        app.step(1.0);
        // Drops the voices of the dressing phase, so that later counts cover the finale alone.
        testsupport::clearStartedSounds();
        app.tapNode(page->_nextButton);
    }
    // Collects the characters from the name-to-character entries; the page keeps them, and the
    // list only points at them.
    std::vector<Model*> pets() const {
        std::vector<Model*> found;
        for (const auto& entry : page->spectators) found.push_back(entry.second);
        return found;
    }
};

TEST_P(DressFinaleTest, BothPetsReactTogetherToTheRatingAndTheStarsDialogOpensAfterEightSeconds) {
    dressAndTapNext(GetParam().categories);
    EXPECT_TRUE(page->finished);
    // From the tap on, the picker, the home button and the heroine refuse input, so neither the
    // dress nor the page can change during the finale.
    EXPECT_FALSE(page->picker->isEnabled());
    EXPECT_FALSE(page->_homeButton->isEnabled());
    EXPECT_FALSE(page->model->isEnabled());

    // Brings the clock to 2.55 s after the tap, just past the moment when both pets have begun to
    // react.
    app.step(1.5 + 1.0 + 0.05);
    for (Model* pet : pets()) {
        const std::string reaction = pet->getSkeleton()->getAnimationName(0);
        // One star draws one of two unhappy animations; two and three stars share the same happy
        // one.
        if (GetParam().stars == 1) {
            EXPECT_TRUE(reaction == "aniSad" || reaction == "aniHungry") << reaction;
        } else {
            EXPECT_EQ(reaction, "aniClick");
        }
    }
    EXPECT_EQ(started(GetParam().voice), 1) << "the second pet's line is refused while the first sounds";
    EXPECT_EQ(started("P001:002") + started("P001:003"), 0);

    // Steps 5.55 s more, to 8.1 s after the tap, when the dialog must still be absent. The next
    // 0.15 s reach 8.25 s, by which time it must be open, so changing one of these delays means
    // adjusting the other steps as well.
    app.step(8.1 - 2.55);
    EXPECT_FALSE(starsDialogShown());
    app.step(0.15);
    ASSERT_TRUE(starsDialogShown());
    for (engine::Node* child : page->getChildren())
        if (auto* layout = dynamic_cast<GXLayerJson*>(child))
            if (layout->getJsonFileName() == PBase::kStarsLayoutFile) {
                // The layout has a separate node for each rating, picked by number: three dressed
                // categories give star_layer_2.
                EXPECT_TRUE(layout->getSubNode("star_layer_" + std::to_string(GetParam().stars))->isVisible());
            }
}

// One case for each rating: two categories give 1 star, three give 2 and six give 3. Two and three
// stars share a voice key.
INSTANTIATE_TEST_SUITE_P(Ratings, DressFinaleTest,
                         ::testing::Values(FinaleCase{2, 1, "Common:071"}, FinaleCase{3, 2, "Common:070"},
                                           FinaleCase{6, 3, "Common:070"}));

TEST_F(DressFinaleTest, TheDressIsSavedOnNextAndTheCloseReturnsToTheRestaurantWithTheRating) {
    ASSERT_NE(enterSettled(), nullptr);
    page->changeDressup("mirra_crown", 2);
    page->changeDressup("mirra_mask", 1);
    page->changeDressup("mirra_necklace", 1);
    app.step(1.0);
    const std::string file = app.writablePath() + "dress_mirra.plist";
    // Checked before the tap, so the file read below can only come from the Next button.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(file)) << "changes alone write nothing";
    app.tapNode(page->_nextButton);
    // No time is stepped after the tap, so the save has to happen in the tap itself and not later
    // in the finale.
    const engine::ValueMap saved = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    ASSERT_TRUE(saved.count("mirra_crown"));
    EXPECT_EQ(saved.at("mirra_crown").asInt(), 2);

    // Offline the dialog pays nothing and closes 2 s after it opened; the restaurant pays the rating.
    app.step(8.3 + 2.1);
    GameSaveData* state = GameSaveData::getInstance();
    EXPECT_TRUE(state->getIsP001BackMain());
    // Three dressed categories rate two stars, and that rating is what the restaurant finds to pay
    // out.
    EXPECT_EQ(state->getSaveGameHeartCnt(), 2);
    // Gives the page change time to finish; the fake restaurant counts how often it was built.
    app.step(3.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

TEST_F(DressFinaleTest, StarsTheDialogPaidOnlineAreNotHandedOverAgain) {
    // Set before the page is entered, in contrast to the fixture, which starts each test offline.
    host.setNetworkAvailable(true);
    dressAndTapNext(1);
    app.step(8.3 + 2.0 + 2.1);  // the dialog's payment is offered on the next button
    // The same button that started the finale now takes the dialog's payment, so it must be tapped
    // a second time, and only after the offer has appeared.
    app.tapNode(page->_nextButton);
    app.step(2.1);
    GameSaveData* state = GameSaveData::getInstance();
    EXPECT_TRUE(state->getIsP001BackMain());
    // The one star was already paid in the dialog, so nothing is left for the restaurant. The
    // offline run above leaves its rating here instead.
    EXPECT_EQ(state->getSaveGameHeartCnt(), 0);
    app.step(3.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

TEST_F(DressFinaleTest, TheSpotlightDarkensTheRoomExceptUnderItsMask) {
    app.drawFullFrame();
    // A clear light before a white wall: what the pixels show changes with the darkening alone.
    picture(art::kLightPicture, art::kLightWidth, art::kLightHeight, 0);
    dressAndTapNext(1);
    // The wall stands in for the page's own background.
    page->getSceneJson()->getSubNode("standin_background")->setVisible(false);
    // The order of -10 draws the white wall behind the rest of the layout, so the light and the
    // darkening still fall on it.
    page->getSceneJson()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                                              testsupport::TestApp::kDesignWidth,
                                                              testsupport::TestApp::kDesignHeight),
                                   -10);
    app.step(0.6);
    // The wall left of the light, and under the mask's top edge above the heroine's head.
    const auto outside = app.pixelAt(Vec2(art::kHeroineX - art::kLightWidth / 2 - 80, 650));
    const auto inside = app.pixelAt(Vec2(art::kHeroineX, art::kLightY + art::kMaskHeight / 2 - 30));
    // White darkened to 35 percent gives 255 * 0.35 = 89.25, so readings from about 81 to 97 pass.
    // The point under the mask must stay nearly white.
    EXPECT_NEAR(outside[0], 255 * 0.35, 8);
    EXPECT_GT(inside[0], 245);
    // The mask node itself stays hidden even while the area it outlines is left bright; only the
    // light is shown in full.
    EXPECT_FALSE(page->getSceneJson()->getSubNode("light_mask")->isVisible());
    EXPECT_EQ(page->getSceneJson()->getSubNode("light")->getOpacity(), 255);
}

}  // namespace
}  // namespace p001test
