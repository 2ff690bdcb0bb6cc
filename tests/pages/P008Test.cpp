// The recipe book: the arrows and their throttles, the recipe icons by the three stored lists, the reveal of
// new recipes and a page turned while it is pending, the hearts, the tutorial with and without its voice,
// the cook confirmation (also for a dish the game lacks), the finger particle and the photo.

#include "pages/P008.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "RecipeBookArt.h"
#include "app/Loading.h"
#include "app/LoadingFixture.h"
#include "app/PLoader.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Clock.h"
#include "characters/GameTech.h"
#include "characters/Model.h"
#include "config/BranchRecipe.h"
#include "config/ConfigDataTemplate.h"
#include "engine/WeakNode.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "support/SoundLog.h"
#include "support/TestApp.h"

namespace {

namespace art = placeholderart::recipebook;
using engine::Vec2;

constexpr int kBackKey = 6;

GameSaveData* state() { return GameSaveData::getInstance(); }

// Counts the starts of the key's sound file. Tests that need a fresh count call
// clearStartedSounds() first.
int plays(const std::string& key) { return static_cast<int>(testsupport::startedCount(testsupport::soundFileOf(key))); }

bool listed(const std::vector<int>& list, int recipe) {
    return std::find(list.begin(), list.end(), recipe) != list.end();
}

// `recipe` counts from zero and the table's keys from one: game 9 with recipe 2 looks up P009_003
// and gives a path below p008/p009, named by the row's variantNo. The suffix "_s" turns it into
// the silhouette's path. The table must have a row for the recipe.
std::string variantPicture(int game, int recipe, const char* suffix = "") {
    const BranchRecipe* row = ConfigDataTemplate<BranchRecipe>::find(gxpayload::format("P%03d_%03d", game, recipe + 1));
    return gxpayload::format("game/03_minigames/p008/p%03d/%s%s.png", game, row->variantNo.c_str(), suffix);
}

class P008Test : public ::testing::Test {
protected:
    P008Test() {
        placeholderart::writePages(app.assetsPath(), {"shell", "sounds", "recipebook"});
        // The tutorial has run in this run, so the page fills at once.
        state()->setIsP008ShowGameTech(true);
    }

    /// A new book from the registry in a new running scene, its transition finished.
    P008* enter() {
        // A test may call this twice. The second call builds a new book on the same save data and
        // `page` then points to that one, which shows what outlives a page.
        const PLoader* loader = PLoader::getLoader(GAME_RECIPE_BOOK);
        EXPECT_TRUE(loader && loader->getAsyncLoadSceneSelector());
        if (!loader) return nullptr;
        page = dynamic_cast<P008*>(loader->getCreateSceneSelector()(nullptr));
        EXPECT_NE(page, nullptr);
        if (page) app.runInNewScene(page);
        return page;
    }

    // Turns the zero-based recipe into the layout's one-based name: recipe 2 with "icon%03d" gives
    // icon003.
    GXSprite* sprite(const char* pattern, int recipe) const {
        return page->getSceneJson()->getSubSprite(gxpayload::format(pattern, recipe + 1));
    }
    GXSprite* icon(int recipe) const { return sprite("icon%03d", recipe); }
    GXSprite* mark(int recipe) const { return sprite("unknow%03d", recipe); }
    GXSprite* heart(int recipe) const { return sprite("heart%03d", recipe); }
    GXSprite* node(const char* name) const { return page->getSceneJson()->getSubSprite(name); }
    /// The silhouette the icon holds, or null.
    GXSprite* silhouette(int recipe) const { return dynamic_cast<GXSprite*>(icon(recipe)->getUserRef()); }
    /// Silhouettes standing among the icons.
    int silhouettes() const {
        // Goes through the icons' siblings by file name instead of asking the icons, so a
        // silhouette left behind that no icon holds any more is counted too.
        int count = 0;
        for (engine::Node* child : icon(0)->getParent()->getChildren())
            if (auto* shown = dynamic_cast<GXSprite*>(child); shown && GXUtils::endWith(shown->getSpriteFileName(), "_s.png"))
                ++count;
        return count;
    }
    // The displayed opacity includes the parents' fading, and only the full 255 counts. Null is
    // accepted and means not shown.
    static bool shown(GXSprite* node) { return node && node->isVisible() && node->getDisplayedOpacity() == 255; }
    // Not the opposite of shown(): a node halfway through a fade is neither. Hidden means fully
    // faded and refusing touches, whatever isVisible() says. The node must not be null.
    static bool hidden(GXSprite* node) { return node->getDisplayedOpacity() == 0 && !node->isEnabled(); }

    /// The cook confirmation on the page, or null.
    TRModalDialog* cookDialog() const {
        // Both the type and the z-order have to match, so another child at 9999 or another modal
        // dialog is passed over.
        for (engine::Node* child : page->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child); dialog && child->getLocalZOrder() == 9999) return dialog;
        return nullptr;
    }
    void tapDialogButton(const char* name) {
        // The dialog must be open. A failing ASSERT here leaves only this helper, and the test
        // itself runs on.
        auto* layout = dynamic_cast<GXLayerJson*>(cookDialog()->getContentNode());
        ASSERT_NE(layout, nullptr);
        app.tapNode(layout->getSubNode(name));
    }
    /// Taps the cook button and lets the confirmation pop in.
    void openCookDialog() {
        app.tapNode(node("cook"));
        // Gives the opening animation time to finish, since isShown() is checked right after.
        app.step(0.6);
        ASSERT_NE(cookDialog(), nullptr);
        ASSERT_TRUE(cookDialog()->isShown());
    }
    /// Sets the wall clock this many milliseconds after `t0`.
    void wallAt(int64_t ms) const { engine::Clock::setWallMilliseconds(t0 + ms); }

    /// Before the app, so that the pages the app frees when it goes are still counted.
    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    P008* page = nullptr;
    // Initialised after `app`, as members are built in the order of declaration. wallAt(5000)
    // therefore means five seconds after the fixture was set up.
    int64_t t0 = GXUtils::millisecond();
};

// ---- arrows ----

struct ArrowCase {
    int index;
    bool back;
    bool next;
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << "Index" << c.index; }

class P008ArrowTest : public P008Test, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(P008ArrowTest, TheArrowsShowWhatTheIndexAllowsAndAClickAtAnEndRedrawsNothing) {
    const ArrowCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    // Sets the index directly instead of clicking through the pages, so the arrows' throttles are
    // still unused when the clicks below come.
    page->setCurPageInfo(c.index, false);
    EXPECT_EQ(node("back")->isVisible(), c.back);
    EXPECT_EQ(node("next")->isVisible(), c.next);
    // The first dish is game 9, so index 0 reads its picture from p009 and index 7 from p016.
    EXPECT_EQ(node("basic2")->getSpriteFileName(),
              gxpayload::format("game/03_minigames/p008/p%03d/basic.png", 9 + c.index));

    testsupport::clearStartedSounds();
    page->backBtnClick();
    EXPECT_EQ(page->getCurIndex(), c.back ? c.index - 1 : 0);
    // The back click may have turned the page, so the index is set again before the other arrow is
    // tried.
    page->setCurPageInfo(c.index, false);
    page->nextBtnClick();
    EXPECT_EQ(page->getCurIndex(), c.next ? c.index + 1 : 7);
    // A click that turns the page sounds once and a click at an end not at all: one sound for
    // index 0 or 7, two for 1 or 6. Both clicks can count at the same moment because each arrow
    // has its own throttle.
    EXPECT_EQ(plays("P008:003"), (c.back ? 1 : 0) + (c.next ? 1 : 0));
}

// The two ends and their direct neighbours, where the visibility of an arrow changes.
INSTANTIATE_TEST_SUITE_P(Indexes, P008ArrowTest,
                         ::testing::Values(ArrowCase{0, false, true}, ArrowCase{1, true, true}, ArrowCase{6, true, true},
                                           ArrowCase{7, true, false}),
                         ::testing::PrintToStringParamName());

TEST_F(P008Test, EachArrowTakesOneClickInMoreThanASecondUnderItsOwnKey) {
    ASSERT_NE(enter(), nullptr);
    wallAt(5000);
    page->nextBtnClick();
    EXPECT_EQ(page->getCurIndex(), 1);
    page->backBtnClick();
    EXPECT_EQ(page->getCurIndex(), 0) << "the back arrow keeps its own time";
    wallAt(6000);
    page->nextBtnClick();
    EXPECT_EQ(page->getCurIndex(), 0) << "1000 ms are not more than the interval";
    // 1001 ms after the granted click at 5000. The refused click at 6000 did not start the
    // interval anew, or this one would be refused as well.
    wallAt(6001);
    page->nextBtnClick();
    EXPECT_EQ(page->getCurIndex(), 1);

    // At the end a granted click counts as the key's last, though it turns nothing.
    page->setCurPageInfo(7, false);
    // 1001 ms after the click at 6001, so it is granted although index 7 has no next page.
    wallAt(7002);
    page->nextBtnClick();
    page->setCurPageInfo(3, false);
    wallAt(7500);
    // Only 498 ms after the click at 7002, so it is refused. Had that click not counted, 1499 ms
    // would have passed since 6001 and the index would become 4.
    page->nextBtnClick();
    EXPECT_EQ(page->getCurIndex(), 3);
}

// ---- recipe icons ----

struct IconCase {
    // The first three flags say which stored lists get the recipe before the book opens; the
    // remaining ones are what is expected of it.
    const char* name;
    bool old;
    bool found;
    bool waitingHeart;
    /// What shows 0.5 s after the page filled.
    bool iconInColour;
    bool silhouetteShown;
    bool markShown;
    bool heartShown;
    bool voice;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class P008IconTest : public P008Test, public ::testing::WithParamInterface<IconCase> {};

TEST_P(P008IconTest, ARecipeShowsByTheStoredLists) {
    const IconCase& c = GetParam();
    const int recipe = 2;
    if (c.old) state()->addRecipeToOldFile(GAME_TOAST, recipe);
    if (c.found) state()->addNewRecipeToFile(GAME_TOAST, recipe);
    if (c.waitingHeart) state()->addHeartRecipeToFile(GAME_TOAST, recipe);
    ASSERT_NE(enter(), nullptr);
    // The new list moves to the old one as the page fills, not at the reveal.
    EXPECT_TRUE(listed(state()->getOldRecipeFromFile(GAME_TOAST), recipe) == (c.old || c.found));
    // The entry leaves the new list only when the recipe was not in the old one. With both set,
    // the recipe is treated as seen and its new entry stays.
    EXPECT_EQ(listed(state()->getNewRecipeFromFile(GAME_TOAST), recipe), c.found && c.old);
    // Long enough for the reveal at 0.3 s and for the fades, so the checks below see the final
    // state.
    app.step(0.5);

    EXPECT_EQ(icon(recipe)->getSpriteFileName(), variantPicture(GAME_TOAST, recipe));
    EXPECT_EQ(icon(recipe)->getUserString(), variantPicture(GAME_TOAST, recipe));
    const art::Place place = art::recipePlace(GAME_TOAST, recipe + 1);
    EXPECT_EQ(icon(recipe)->getPositionWorld(), Vec2(place.x, place.y));
    EXPECT_EQ(shown(icon(recipe)) && icon(recipe)->isEnabled(), c.iconInColour);
    EXPECT_EQ(shown(silhouette(recipe)), c.silhouetteShown);
    // A seen recipe has no silhouette at all, while a newly found one still holds its hidden
    // silhouette after the reveal. shown() above gives false for both.
    if (silhouette(recipe)) {
        EXPECT_EQ(silhouette(recipe)->getSpriteFileName(), variantPicture(GAME_TOAST, recipe, "_s"));
        EXPECT_EQ(silhouette(recipe)->getPosition(), icon(recipe)->getPosition());
    }
    EXPECT_EQ(mark(recipe)->getDisplayedOpacity() == 255, c.markShown);
    EXPECT_EQ(shown(heart(recipe)) && heart(recipe)->isEnabled(), c.heartShown);
    EXPECT_EQ(plays("P008:001"), c.voice ? 1 : 0);
    EXPECT_EQ(plays("Common:016"), c.voice ? 1 : 0) << "the reveal";

    // A tap on an unknown recipe answers with a sound; one in colour bounces silently.
    testsupport::clearStartedSounds();
    app.tapNode(icon(recipe));
    // The condition before the question mark is the whole `||`, so one sound is expected for the
    // unknown cases and also for NewlyFound, the case with the voice, even though its icon is in
    // colour by now.
    EXPECT_EQ(plays("Common:010"), c.silhouetteShown || c.voice ? 1 : 0);
}

// A waiting heart stays hidden as long as its recipe is unknown. A recipe in both lists shows as
// seen, with neither voice nor reveal.
INSTANTIATE_TEST_SUITE_P(
    Lists, P008IconTest,
    ::testing::Values(IconCase{"Unknown", false, false, false, false, true, true, false, false},
                      IconCase{"UnknownWithAStrayHeart", false, false, true, false, true, true, false, false},
                      IconCase{"NewlyFound", false, true, true, true, false, false, true, true},
                      IconCase{"Seen", true, false, false, true, false, false, false, false},
                      IconCase{"SeenWithItsHeartWaiting", true, false, true, true, false, false, true, false},
                      IconCase{"InBothListsIsSeen", true, true, false, true, false, false, false, false}),
    ::testing::PrintToStringParamName());

TEST_F(P008Test, NewRecipesAreAllRevealedAfterThreeTenthsOfASecondWithOneVoice) {
    // Two recipes, to tell what happens for each one from what happens once for the page.
    for (int recipe : {0, 3}) {
        state()->addNewRecipeToFile(GAME_TOAST, recipe);
        state()->addHeartRecipeToFile(GAME_TOAST, recipe);
    }
    ASSERT_NE(enter(), nullptr);
    // Just short of the reveal at 0.3 s; the step of 0.15 s further down brings the total to 0.4
    // s, just past it.
    app.step(0.25);
    for (int recipe : {0, 3}) {
        SCOPED_TRACE(recipe);
        EXPECT_TRUE(shown(silhouette(recipe))) << "at full opacity until the reveal";
        EXPECT_FALSE(icon(recipe)->isEnabled());
        // The heart can already be tapped before the reveal, unlike the icon.
        EXPECT_TRUE(heart(recipe)->isEnabled());
    }
    EXPECT_EQ(plays("Common:016"), 0);
    app.step(0.15);
    for (int recipe : {0, 3}) {
        SCOPED_TRACE(recipe);
        EXPECT_FALSE(silhouette(recipe)->isVisible());
        EXPECT_TRUE(icon(recipe)->isEnabled());
    }
    // The number of reveal sounds is left open, as two recipes are revealed together; the voice
    // below must have started exactly once.
    EXPECT_GE(plays("Common:016"), 1);
    EXPECT_EQ(plays("P008:001"), 1) << "the second request came while the first voice played";
    EXPECT_TRUE(state()->getNewRecipeFromFile(GAME_TOAST).empty());
}

TEST_F(P008Test, TurningThePageWhileTheFirstDishStillFillsShowsTheNextDishAsItIs) {
    // Recipe 0 is seen and recipe 1 newly found, each with a heart, so that both ways of filling
    // are under way when the page turns.
    state()->addRecipeToOldFile(GAME_TOAST, 0);
    state()->addHeartRecipeToFile(GAME_TOAST, 0);
    state()->addNewRecipeToFile(GAME_TOAST, 1);
    state()->addHeartRecipeToFile(GAME_TOAST, 1);
    ASSERT_NE(enter(), nullptr);
    // Before the fades of 0.1 s and the reveal of 0.3 s are over.
    app.stepFrames(2);
    app.tapNode(node("next"));
    ASSERT_EQ(page->getCurIndex(), 1);
    // Goes past the moment at which the first dish's reveal would have come, so a reveal that was
    // still pending would show up in the checks.
    app.step(0.5);

    EXPECT_EQ(silhouettes(), P008::kRecipeCount) << "the first dish's silhouettes are gone";
    // Nothing is stored for the second dish, so all of its recipes must look unknown; an icon or
    // heart in view would be a remnant of the first dish.
    for (int recipe = 0; recipe < P008::kRecipeCount; ++recipe) {
        SCOPED_TRACE(recipe);
        EXPECT_TRUE(hidden(icon(recipe)));
        EXPECT_TRUE(hidden(heart(recipe)));
        EXPECT_TRUE(shown(silhouette(recipe)));
        EXPECT_EQ(mark(recipe)->getDisplayedOpacity(), 255);
        EXPECT_EQ(icon(recipe)->getSpriteFileName(), variantPicture(GAME_ICE_CREAM, recipe));
        const art::Place place = art::recipePlace(GAME_ICE_CREAM, recipe + 1);
        EXPECT_EQ(icon(recipe)->getPositionWorld(), Vec2(place.x, place.y));
    }
    EXPECT_EQ(plays("Common:016"), 0) << "the reveal was dropped";

    // The dropped reveal's recipe was moved to the old list: back on its dish it shows as seen.
    wallAt(GXUtils::millisecond() - t0 + 1001);
    app.tapNode(node("back"));
    app.step(0.5);
    ASSERT_EQ(page->getCurIndex(), 0);
    for (int recipe : {0, 1}) {
        SCOPED_TRACE(recipe);
        // Null and not merely hidden: a seen recipe is filled without a silhouette, so recipe 1 no
        // longer goes through the reveal.
        EXPECT_EQ(silhouette(recipe), nullptr);
        EXPECT_TRUE(shown(icon(recipe)) && icon(recipe)->isEnabled());
        EXPECT_TRUE(shown(heart(recipe)) && heart(recipe)->isEnabled());
    }
}

TEST_F(P008Test, AHeartTapPaysOneHeartOnceAndForGood) {
    state()->addRecipeToOldFile(GAME_TOAST, 1);
    state()->addHeartRecipeToFile(GAME_TOAST, 1);
    ASSERT_NE(enter(), nullptr);
    app.step(0.5);
    // The payment is measured against this count, so the test does not depend on how many hearts a
    // run starts with.
    const int hearts = state()->getGameHeartCnt();
    app.tapNode(heart(1));
    EXPECT_EQ(state()->getGameHeartCnt(), hearts + 1);
    // The stored entry goes with the tap itself, before any further time is stepped.
    EXPECT_FALSE(state()->isGetHeartRecipe(GAME_TOAST, 1));
    EXPECT_TRUE(hidden(heart(1)));
    app.step(0.2);
    app.tapNode(heart(1));
    EXPECT_EQ(state()->getGameHeartCnt(), hearts + 1);

    // A new book reads the save data again, which shows that the heart is gone from there and not
    // just from the old page.
    ASSERT_NE(enter(), nullptr);
    app.step(0.5);
    EXPECT_TRUE(shown(icon(1)));
    EXPECT_TRUE(hidden(heart(1)));
}

// ---- tutorial ----

struct TutorialCase {
    bool voice;
};

void PrintTo(const TutorialCase& c, std::ostream* os) { *os << (c.voice ? "WithVoice" : "WithoutVoiceFile"); }

class P008TutorialTest : public P008Test, public ::testing::WithParamInterface<TutorialCase> {
protected:
    // Runs after the base constructor, which marked the tutorial as shown, and takes that back.
    // The tutorial's character art is needed only here.
    P008TutorialTest() {
        placeholderart::writePages(app.assetsPath(), {"characters"});
        state()->setIsP008ShowGameTech(false);
    }

    // Reads the length from the skeleton itself, so the expected time follows the art. It is 0
    // when the skeleton or its animation is missing.
    static float bubbleOpeningSeconds() {
        GXSkeletonAnimation* bubble = GXSkeletonAnimation::createWithFile(Model::kBubbleSkeletonFile);
        const engine::Animation* opening = bubble ? bubble->getAnimation("aniStart") : nullptr;
        return opening ? opening->getDuration() : 0.0f;
    }
};

TEST_P(P008TutorialTest, TheFirstVisitOfARunFillsThePageWhenTheTutorialIsDone) {
    constexpr double kVoiceSeconds = 2.0;
    const std::string voice = app.assetsPath() + testsupport::soundFileOf("P008:002");
    // A voice of known length replaces the sound file, so the end of the tutorial can be
    // calculated.
    if (GetParam().voice) app.writeAsset(testsupport::soundFileOf("P008:002"), testsupport::wavBytes(kVoiceSeconds));
    else ASSERT_EQ(GXUtils::deleteFile(voice), 0);
    // With the voice this is 1.5 + 2.0 = 3.5 s. Without it, the length of the bubble's opening
    // takes the place of the voice.
    const double untilDone = 1.5 + (GetParam().voice ? kVoiceSeconds : bubbleOpeningSeconds());

    ASSERT_NE(enter(), nullptr);
    GameTech* overlay = page->getGameTech();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("Panel_3")->isVisible());
    // The checks stand 0.1 s before and 0.1 s after the expected end, at 3.4 and 3.6 s with the
    // voice, so finishing too early fails as well as finishing too late.
    app.step(untilDone - 0.1);
    // Works as a sign because no recipe is stored: once the page fills, recipe 0 is unknown and
    // gets a silhouette.
    EXPECT_EQ(silhouette(0), nullptr) << "the page waits for the tutorial";
    EXPECT_FALSE(state()->getIsP008ShowGameTech());
    app.step(0.2);
    EXPECT_NE(silhouette(0), nullptr);
    EXPECT_TRUE(state()->getIsP008ShowGameTech());
    EXPECT_FALSE(overlay->isEnabled()) << "faded out, letting touches through";

    // Later visits of the run fill at once.
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(page->getGameTech(), nullptr);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("Panel_3")->isVisible());
    // Checked without stepping time further, so the page was filled during the entry.
    EXPECT_NE(silhouette(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Voices, P008TutorialTest, ::testing::Values(TutorialCase{true}, TutorialCase{false}),
                         ::testing::PrintToStringParamName());

// ---- cooking ----

TEST_F(P008Test, TheCookConfirmationIgnoresTheBackKeyAndCancelLeavesThePageAsItWas) {
    ASSERT_NE(enter(), nullptr);
    openCookDialog();
    auto* layout = dynamic_cast<GXLayerJson*>(cookDialog()->getContentNode());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getSubLabel("title003")->getString(), PBase::messageText("p008_recipe:title003"));
    app.keyReleased(kBackKey);
    // Leaves time for a closing animation, so a dialog that reacted to the key would be gone or no
    // longer shown.
    app.step(1.0);
    ASSERT_NE(cookDialog(), nullptr);
    EXPECT_TRUE(cookDialog()->isShown());
    tapDialogButton("cancel");
    app.step(1.0);
    EXPECT_EQ(cookDialog(), nullptr);
    EXPECT_FALSE(state()->getIsMiniGameFromRecipe());
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(P008Test, SureStartsTheDishOnceHalfASecondLaterFlaggedAsFromTheBook) {
    pages.add<GAME_BAGEL>();
    ASSERT_NE(enter(), nullptr);
    // The book's index is the distance from its first dish, GAME_TOAST.
    page->setCurPageInfo(GAME_BAGEL - GAME_TOAST, false);
    app.step(0.2);
    // The dish picture asks too; the throttle is the framework's, shared under its key.
    app.tapNode(node("basic2"));
    app.step(0.6);
    ASSERT_NE(cookDialog(), nullptr);
    // A granted canClick() also stamps the key. Asking here uses up the interval, so the first tap
    // on "sure" has to be refused.
    ASSERT_TRUE(GXUtils::canClick("game_cook", 1000));
    const int64_t stamped = GXUtils::millisecond() - t0;
    tapDialogButton("sure");
    EXPECT_FALSE(state()->getIsMiniGameFromRecipe());
    EXPECT_EQ(plays("Common:button"), 0);

    // More than the 1000 ms interval after the stamp, so the next tap is granted.
    wallAt(stamped + 1001);
    tapDialogButton("sure");
    // The second tap must change nothing: the button sound stays at one, and in the end the dish
    // is built once.
    tapDialogButton("sure");
    EXPECT_TRUE(state()->getIsMiniGameFromRecipe());
    EXPECT_EQ(plays("Common:button"), 1);
    EXPECT_FALSE(page->isEnabled());
    // 0.4 s after the tap loading has not begun, and 0.2 s later it has, which puts the half
    // second between the two checks.
    app.step(0.4);
    EXPECT_FALSE(Loading::s_isLoading);
    app.step(0.2);
    EXPECT_TRUE(Loading::s_isLoading);
    app.step(3.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_BAGEL].built, 1);
}

TEST_F(P008Test, SureForADishTheGameLacksOnlyLogs) {
    // The book opens on this dish, so the confirmation asks for a game that the registry no longer
    // has.
    pages.remove(GAME_TOAST);
    ASSERT_NE(enter(), nullptr);
    openCookDialog();
    tapDialogButton("sure");
    app.step(1.0);
    EXPECT_TRUE(app.logContains("P008: dish 9 is not part of the game; the book stays"));
    EXPECT_FALSE(state()->getIsMiniGameFromRecipe());
    EXPECT_EQ(plays("Common:button"), 0);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_TRUE(cookDialog()->isShown());
    // A granted click would have stamped the key and made this false, so the tap ended before it
    // reached the throttle.
    EXPECT_TRUE(GXUtils::canClick("game_cook", 1000)) << "the throttle was not spent";
}

// ---- finger and photo ----

TEST_F(P008Test, AFingerOnThePageDrawsAParticleThatFollowsItAndTheBookStaysPut) {
    ASSERT_NE(enter(), nullptr);
    // Between the dish and the icons.
    const Vec2 start(600, 400);
    const Vec2 end(640, 430);
    app.touchBegan(0, start);
    app.stepFrames(1);
    engine::ParticleSystemQuad* particle = page->getFingerParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent(), page);
    EXPECT_EQ(particle->getLocalZOrder(), 200);
    // The particle is a child of the page, so its position is converted before it is compared with
    // the finger's world point.
    EXPECT_EQ(page->convertToWorldSpace(particle->getPosition()), start);
    const Vec2 at = page->getPosition();
    app.touchMoved(0, end);
    app.stepFrames(1);
    EXPECT_EQ(page->convertToWorldSpace(particle->getPosition()), end);
    EXPECT_EQ(page->getPosition(), at);
    // The particle removes itself later, so a plain pointer would dangle; the weak one turns null
    // and can still be asked.
    const engine::WeakNode<engine::ParticleSystemQuad> held(particle);
    app.touchEnded(0, end);
    app.stepFrames(1);
    // It stops emitting and removes itself once its dots are gone.
    EXPECT_TRUE(!held.get() || !held.get()->isActive());
    app.step(2.0);
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(P008Test, ThePhotoLeavesTheArrowsOutAndPutsThemBack) {
    ASSERT_NE(enter(), nullptr);
    page->onSnapshotBefore();
    EXPECT_FALSE(node("back")->isVisible());
    EXPECT_FALSE(node("next")->isVisible());
    page->onSnapshotAfter();
    // On the first page the back arrow was hidden before the photo too. Putting back means what
    // the index allows, not showing both arrows.
    EXPECT_FALSE(node("back")->isVisible());
    EXPECT_TRUE(node("next")->isVisible());
}

}  // namespace
