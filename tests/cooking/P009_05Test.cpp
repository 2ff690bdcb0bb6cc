// The toast decorating and serving step on its stand-ins: the bowl's pour and return, the candies and the end of
// their stage, the next button's stages, the dish layer's order, the stars, and a missing layout node.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "ToastArt.h"
#include "ToastPlay.h"
#include "app/PLoader.h"
#include "cooking/toast/P009_05.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::toast;

using namespace toastplay;

// Serves to build file names and also, as a prefix, to recognise candy sprites among the layout's
// children.
const std::string kCandyFolder = "game/03_minigames/p009/candy/";

// Pads to three digits as the picture and node names do, so candy shadow 2 becomes
// "candyshadow002".
std::string numbered(const std::string& prefix, int number, const std::string& suffix = "") {
    return GXUtils::stringAddInt(prefix, number, 3) + suffix;
}

/// The first node of the name anywhere under the root.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    // Searches depth first: a child is compared before its own subtree, and that subtree before
    // the next sibling. The root is not compared, and null means that no node carries the name.
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

class P009_05Test : public ToastPlay {
protected:
    P009_05Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        std::srand(5);
    }

    P009_05* open(int pattern = 2) {
        // The pattern has to be in the state before the page is entered, because the page takes
        // its picture from there, as it would after the pattern step.
        state()->setColorUWant(pattern);
        serving = enterPage<P009_05>(GAME_TOAST_5);
        return serving;
    }
    /// From the entry through the bowl's pour until the dispensers take touches.
    void toCandies() {
        open();
        // Stops this helper if the pour fails. The test that called it still goes on, so its own
        // checks may report failures that follow from this one.
        ASSERT_NO_FATAL_FAILURE(pourPattern());
    }
    /// The names of the dish layer's children in z order.
    std::vector<std::string> dishPictures() const {
        // The dish is sorted before it is read, since children may still stand in the order they
        // were added. Children that are not sprites are skipped and do not count in the sizes
        // checked below.
        std::vector<std::string> pictures;
        GXLayer* dish = serving->dishLayer();
        dish->sortAllChildren();
        for (engine::Node* child : dish->getChildren())
            if (auto* sprite = dynamic_cast<GXSprite*>(child)) pictures.push_back(sprite->getSpriteFileName());
        return pictures;
    }
    void next() {
        // Calls the button's handler directly with null for both arguments, so this step does not
        // depend on the button being shown or enabled.
        serving->onNextButtonClick(nullptr, nullptr);
        run(kFrame);
    }

    // Null until open() has run; next() and dishPictures() depend on it.
    P009_05* serving = nullptr;
};

// Lets the bowl go away from the toast and expects the state before the drag: back on its place,
// touchable, floating and with nothing poured.
TEST_F(P009_05Test, TheBowlLetGoBesideTheToastFliesBackAndFloatsAgain) {
    open();
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(node("pattern")->getOpacity(), 0);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("pattern"))->getSpriteFileName(), "game/03_minigames/p009/pattern/002.png");
    // Builds a second page with pattern 0 to check the fallback. The page opened above stays the
    // one that the rest of the test works with.
    state()->setColorUWant(0);
    ASSERT_NE(PLoader::getLoader(GAME_TOAST_5)->getCreateSceneSelector()(nullptr), nullptr)
        << "without a pattern from the step before, the first is served";
    EXPECT_TRUE(app.logContains("P009_05: pattern 0 out of 1..6, pattern 1 served"));
    // The bowl takes drags after its entrance. The wait ends as soon as it does, and the 3 s limit
    // turns a bowl that stays shut into a failure.
    ASSERT_TRUE(runUntil([this] { return base("spine_machine_huhu")->isMoveAble(); }, 3.0));
    run(kFrame);
    GXBase* bowl = base("spine_machine_huhu");
    // 100 points straight down is far enough from the toast that nothing may be poured.
    dragBy(node("spine_machine_huhu"), Vec2(0, -100));
    run(1.0 + 2 * kFrame);
    EXPECT_NEAR(node("spine_machine_huhu")->getPositionX(), bowl->getSavedPosition().x, 1.0);
    EXPECT_TRUE(bowl->isEnabled());
    EXPECT_NE(node("spine_machine_huhu")->getActionByTag(32139), nullptr) << "floating again";
    EXPECT_EQ(node("pattern")->getOpacity(), 0) << "nothing poured";
}

// The candies are dropped in the order 2, 1, 3, so a dish sorted by candy number could not pass
// for one sorted by time of dropping.
TEST_F(P009_05Test, ThreeCandiesEndTheStageAndTheDishHoldsEverythingInOrder) {
    toCandies();
    EXPECT_EQ(node("pattern")->getOpacity(), 255) << "faded in over the pour";
    EXPECT_EQ(dishPictures().size(), 3u) << "plate, toast, pattern";
    dropCandy(2);
    // The layout has one candy node, which takes the picture of whichever candy comes first. The
    // two later ones need sprites of their own.
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("candy"))->getSpriteFileName(), kCandyFolder + "002.png")
        << "the first candy recolours the layout's";
    EXPECT_TRUE(base("spine_candy001")->isEnabled());
    dropCandy(1);
    dropCandy(3);
    EXPECT_EQ(serving->stage(), 2) << "the third candy ends the stage";
    // The later candies are sprites of their own on the first one's place, each above the one before.
    engine::Node* first = node("candy");
    std::vector<GXSprite*> later;
    for (engine::Node* child : page->getSceneJson()->getChildren()) {
        auto* sprite = dynamic_cast<GXSprite*>(child);
        // rfind with position 0 tests whether the name starts with the candy folder. The layout's
        // own candy is left out because it is compared separately.
        if (sprite && sprite != first && sprite->getSpriteFileName().rfind(kCandyFolder, 0) == 0) later.push_back(sprite);
    }
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]->getSpriteFileName(), kCandyFolder + "001.png");
    EXPECT_EQ(later[1]->getSpriteFileName(), kCandyFolder + "003.png");
    for (size_t k = 0; k < later.size(); ++k) {
        // Each later candy lies one step above the one before: with the first at z, the second is
        // at z + 1 and the third at z + 2.
        EXPECT_EQ(later[k]->getLocalZOrder(), first->getLocalZOrder() + 1 + static_cast<int>(k)) << k;
        EXPECT_EQ(later[k]->getPosition(), first->getPosition()) << k;
        EXPECT_EQ(later[k]->getOpacity(), 255) << k;
    }
    const std::vector<std::string> dish = dishPictures();
    // Plate, toast and pattern plus three candies. The order matters because this layer is later
    // handed over as the finished food.
    ASSERT_EQ(dish.size(), 6u);
    EXPECT_EQ(dish[0], "game/03_minigames/p009/serve/plate.png");
    EXPECT_EQ(dish[1], "game/03_minigames/p009/serve/piece.png");
    EXPECT_EQ(dish[2], "game/03_minigames/p009/pattern/002.png");
    EXPECT_EQ(dish[3], kCandyFolder + "002.png");
    EXPECT_EQ(dish[4], kCandyFolder + "001.png");
    EXPECT_EQ(dish[5], kCandyFolder + "003.png");
    // The shelf slides in after the candy stage and takes touches when it has arrived, so an
    // enabled item also means that its position can be checked.
    ASSERT_TRUE(runUntil([this] { return serving->shelf()->items()[0]->isEnabled(); }, 3.0));
    EXPECT_NEAR(node("shelf")->getPositionX(), base("shelf")->getSavedPosition().x, 1.0);
}

// Measures the pour in time: the flight to the pour point, the fade of the pattern, and the moment
// it is added to the dish.
TEST_F(P009_05Test, ThePatternFadesInOverThePourAndJoinsTheDishHalfASecondAfter) {
    open();
    ASSERT_TRUE(runUntil([this] { return base("spine_machine_huhu")->isMoveAble(); }, 3.0));
    run(kFrame);
    engine::Node* bowl = node("spine_machine_huhu");
    engine::Node* pattern = node("pattern");
    // Moves the bowl by the difference between the two centres, which puts it exactly over the
    // toast.
    dragBy(bowl, centreOf(node("piece")) - centreOf(bowl));
    // The bowl flies to the pour point, then pours.
    ASSERT_TRUE(runUntil([pattern] { return pattern->getNumberOfRunningActions() > 0; }, 1.0));
    // The start is noticed at the end of the frame in which the fade began, so one frame is taken
    // off.
    const double poured = now() - kFrame;
    EXPECT_FLOAT_EQ(pattern->getScale(), 0.85f);
    run(art::kBowlPourSeconds / 2);
    // Half of 255 is about 128. The wide limits accept some unevenness in the fade and still rule
    // out a pattern that appears at once or at the very end.
    EXPECT_GT(pattern->getOpacity(), 60);
    EXPECT_LT(pattern->getOpacity(), 200) << "half faded in halfway through the pour";
    // The pattern is the third picture after plate and toast, so a count of three marks the moment
    // it joins. That comes half a second after the fade has finished.
    ASSERT_TRUE(runUntil([this] { return dishPictures().size() == 3u; }, art::kBowlPourSeconds + 1.0));
    EXPECT_NEAR(now() - poured, art::kBowlPourSeconds + 0.5, 2 * kFrame);
    EXPECT_EQ(pattern->getOpacity(), 255);
    EXPECT_EQ(dishPictures().back(), "game/03_minigames/p009/pattern/002.png");
}

// Brings the page to a state in which it holds dispensers, shelf items and a placed decoration,
// then leaves it and expects all of them to be gone.
TEST_F(P009_05Test, ThePageReleasesItsDispensersShelfItemsAndDecorationsWhenItGoes) {
    toCandies();
    for (int n = 1; n <= 3; ++n) dropCandy(n);
    ASSERT_NO_FATAL_FAILURE(waitForShelf());
    tapShelfItem(2);
    ASSERT_EQ(serving->shelf()->placed().size(), 1u);
    // Weak references do not keep their nodes alive, so they show whether anything else still
    // does. One node is watched from each of the three lists.
    const engine::WeakNode<engine::Node> held[] = {engine::WeakNode<engine::Node>(dispenser(1)),
                                                   engine::WeakNode<engine::Node>(serving->shelf()->items()[0]),
                                                   engine::WeakNode<engine::Node>(serving->shelf()->placed()[0])};
    // Replacing the scene drops the page. The frames after it give the change time to take effect
    // before the nodes are looked at.
    app.runInNewScene(engine::Node::create());
    app.stepFrames(3);
    for (const auto& node : held) EXPECT_EQ(node.get(), nullptr);
}

// Ends the candy stage early with the button. The dispenser that has left after its candy must
// stay where it is, while the other two are sent out.
TEST_F(P009_05Test, TheNextButtonAfterOneCandySendsOutOnlyTheDispensersStillOnScreen) {
    toCandies();
    dropCandy(1);
    const float gone = dispenser(1)->getPositionX();
    // The layout is 1363 wide, so the used dispenser is already more than one screen beyond the
    // right edge.
    EXPECT_GT(gone, 1363.0f * 2);
    next();
    EXPECT_EQ(serving->stage(), 2);
    run(1.0 + 2 * kFrame);
    // Compared with the place noted before the button was pressed. A second send-off would have
    // moved it further.
    EXPECT_FLOAT_EQ(dispenser(1)->getPositionX(), gone) << "already off screen: left alone";
    for (int n = 2; n <= 3; ++n) {
        EXPECT_GT(dispenser(n)->getPositionX(), 1363.0f) << n;
        EXPECT_FALSE(node(numbered("candyshadow", n))->isVisible()) << n;
    }
    EXPECT_EQ(dishPictures().size(), 4u) << "plate, toast, pattern and the one candy";
}

// Two ways to a plate that offers no place for a decoration: a picture without opaque pixels, or a
// height of zero.
struct EmptyPlateCase {
    const char* name;
    /// The plate's picture without an opaque pixel, or the plate flattened to no height.
    bool transparent;
};
void PrintTo(const EmptyPlateCase& c, std::ostream* os) { *os << c.name; }

class P009_05EmptyPlateTest : public P009_05Test, public ::testing::WithParamInterface<EmptyPlateCase> {};

TEST_P(P009_05EmptyPlateTest, ATapFindsNoPointAndTheDecorationGoesBackToTheShelf) {
    // The transparent picture must be written before the page opens and loads it. The flattened
    // plate is made later, once the shelf is open, so the page is built normally first.
    if (GetParam().transparent)
        app.writeAsset("game/03_minigames/p009/serve/plate.png",
                       testsupport::encodePng(testsupport::Pixels::filled(art::kPlateWidth, art::kPlateHeight, 0, 0, 0, 0)));
    toCandies();
    for (int n = 1; n <= 3; ++n) dropCandy(n);
    ASSERT_NO_FATAL_FAILURE(waitForShelf());
    if (!GetParam().transparent) node("plate")->setScaleY(0.0f);
    GXSprite* item = serving->shelf()->items()[0];
    const Vec2 rest = item->getPosition();
    app.tapNode(item);
    run(kFrame);
    // The search for a random point gives up after 200 draws instead of running on for ever on a
    // plate that can never accept one.
    EXPECT_TRUE(app.logContains("DecorationShelf: no random point accepted in 200 draws"));
    EXPECT_TRUE(serving->shelf()->placed().empty());
    // The decoration takes half a second to go back. Its exact place and its visibility are
    // checked after that.
    run(0.5 + kFrame);
    EXPECT_EQ(item->getPosition(), rest);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(serving->shelf()->items()[1]->isEnabled()) << "the shelf opens again";
    // A child count above the number of items would mean that something put in for the missing
    // decoration is still on the shelf.
    EXPECT_EQ(node("shelf")->getChildrenCount(), serving->shelf()->items().size()) << "no placeholder left";
}

INSTANTIATE_TEST_SUITE_P(Plates, P009_05EmptyPlateTest,
                         ::testing::Values(EmptyPlateCase{"Transparent", true}, EmptyPlateCase{"NoHeight", false}),
                         [](const ::testing::TestParamInfo<EmptyPlateCase>& param) { return std::string(param.param.name); });

// The third star can be earned in two ways: by the flag from the pattern step or by the decoration
// the guest wished for.
struct StarsCase {
    const char* name;
    bool flagFromPatternStep;
    /// The shelf item (1-based) tapped onto the dish, 0 for none; item 3 is the guest's wish.
    int decoration;
    // The total shown in the dialog, 2 or 3, since two stars are lit from the start.
    int stars;
};
void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.name; }

class P009_05StarsTest : public P009_05Test, public ::testing::WithParamInterface<StarsCase> {};

// Presses the button twice with a blocked press in between: the first stores and photographs the
// dish, the last opens the stars.
TEST_P(P009_05StarsTest, TheDishIsStoredPhotographedAndRated) {
    const StarsCase& c = GetParam();
    // Flag and wish are set before the page opens, as they would be left by the earlier steps.
    state()->setFull3Love(c.flagFromPatternStep);
    state()->setNeedIconName("game/03_minigames/p009/decoicon/003.png");
    toCandies();
    for (int n = 1; n <= 3; ++n) dropCandy(n);
    ASSERT_TRUE(runUntil([this] { return serving->shelf()->items()[0]->isEnabled(); }, 3.0));
    if (c.decoration > 0) {
        // The case counts decorations from one and the list from zero, so decoration 3 is item 2
        // of the list.
        app.tapNode(serving->shelf()->items()[static_cast<size_t>(c.decoration - 1)]);
        run(1.0);
        ASSERT_EQ(serving->shelf()->placed().size(), 1u);
    }
    next();
    EXPECT_EQ(serving->stage(), 3);
    EXPECT_EQ(state()->getMiniGameFood(), serving->dishLayer());
    EXPECT_EQ(soundStarts("Common:camera").size(), 1u) << "the food photo is taken";
    // Pressed again one frame after the stage changed, which must do nothing. After 1.5 s the same
    // press opens the dialog.
    next();
    EXPECT_FALSE(starsDialogShown()) << "the button is taken again only 1.5 s later";
    run(1.5);
    next();
    ASSERT_TRUE(starsDialogShown());
    // The layer's name carries the number of stars, for example "star_layer_3". It can lie at any
    // depth below the page, hence the search through the whole tree.
    engine::Node* shown = findNamed(serving, "star_layer_" + std::to_string(c.stars));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(litStars() == 3, c.stars == 3);
    // Six pictures without a decoration and seven with one.
    EXPECT_EQ(dishPictures().size(), 6u + (c.decoration > 0 ? 1u : 0u)) << "the decoration last, above the candies";
    if (c.decoration > 0) {
        EXPECT_EQ(dishPictures().back(), numbered("game/03_minigames/p009/deco/", c.decoration, ".png"));
    }
}

// The first two cases earn the third star by one way each. The third shows that a decoration other
// than the wished number 3 earns nothing.
INSTANTIATE_TEST_SUITE_P(Flags, P009_05StarsTest,
                         ::testing::Values(StarsCase{"RightPattern", true, 0, 3}, StarsCase{"RightDecoration", false, 3, 3},
                                           StarsCase{"WrongDecoration", false, 1, 2}, StarsCase{"NothingRight", false, 0, 2}),
                         [](const ::testing::TestParamInfo<StarsCase>& param) { return std::string(param.param.name); });

// A bare root panel replaces the layout, and the page must refuse to be built and name the layout
// in the log.
TEST_F(P009_05Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kServingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TOAST_5)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P009_05: layout \"game/json/p009_toast005.json\" has no node"));
}

}  // namespace
