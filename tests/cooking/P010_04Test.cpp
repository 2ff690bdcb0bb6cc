// The ice-cream decorating and serving step on its stand-ins: the ice cream of the flavour and dip, the tray's
// toppings from the code, the drag that pours only at a step inside the pour rectangle, the release that glides
// back, the pour onto the ice cream (and none without toppings), the shelf with this page's parameters, the
// two-stage next button and the stars.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "IceCreamPlay.h"
#include "app/PLoader.h"
#include "cooking/icecream/P010_04.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::icecream;

// One frame at 60 frames a second. Tests use it as the smallest step of time and as the unit of
// their timing tolerances.
constexpr double kFrame = 1.0 / 60.0;

class P010_04Test : public icecreamplay::IceCreamPlay {
protected:
    // The test framework builds a new fixture for each test, so every test starts from the same
    // std::rand sequence, whichever tests ran before it.
    P010_04Test() { std::srand(11); }

    // The three choices have to be in the saved state before the page is entered, because the page
    // shows them as soon as it stands. The default code 251 gives three toppings, and the star
    // tests further down count on that number.
    P010_04* open(int code = 251, int flavour = 3, int dip = 2) {
        state()->setSelectOfThing(code);
        state()->setTypeOfIcecream(flavour);
        state()->setSelectOfcoco(dip);
        serving = enterPage<P010_04>(GAME_ICE_CREAM_4);
        return serving;
    }
    // A node of another type gives null here, and callers dereference the result without a check,
    // so ask only for names that are sprites in the layout.
    GXSprite* sprite(const std::string& name) const { return dynamic_cast<GXSprite*>(node(name)); }
    GXLayer* tray() const { return dynamic_cast<GXLayer*>(node("panel_plate")); }
    /// The pictures of the sprites in the dish layer, in z order.
    std::vector<std::string> dishPictures() const {
        // Callers compare the result with an ordered list, so the children are sorted before they
        // are read. The first picture is then the bottom one and the last the topmost.
        std::vector<std::string> pictures;
        serving->dishLayer()->sortAllChildren();
        for (engine::Node* child : serving->dishLayer()->getChildren())
            if (auto* copy = dynamic_cast<GXSprite*>(child)) pictures.push_back(copy->getSpriteFileName());
        return pictures;
    }
    /// The ice cream's topping pictures shown in the layout, in z order of their addition.
    std::vector<std::string> toppingsShown() const {
        // A topping is recognised by the folder in its picture's path, and hidden ones are left
        // out. Nothing is sorted here, so the order is that of the layout's child list.
        std::vector<std::string> pictures;
        for (engine::Node* child : serving->getSceneJson()->getChildren()) {
            auto* topping = dynamic_cast<GXSprite*>(child);
            if (topping && topping->isVisible() && topping->getSpriteFileName().find("icecream_candy/") != std::string::npos)
                pictures.push_back(topping->getSpriteFileName());
        }
        return pictures;
    }
    /// Poured, and the shelf has come in and opened.
    void toShelf() {
        // The first item becoming enabled is the sign that the shelf takes touches. A failed
        // ASSERT in a helper leaves only the helper, so the calling test would still run on.
        pourTray();
        ASSERT_TRUE(runUntil([this] { return serving->shelf()->items()[0]->isEnabled(); }, 6.0));
    }
    // The finger may be absent, hidden or faded to opacity 0, and each of these counts as no hint.
    // The null check comes first because the node may not exist yet.
    bool fingerShown() const {
        const engine::Node* finger = serving->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName);
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }
    // Calls the handler directly instead of tapping the button, so the press doesn't depend on
    // where the button stands. The frame afterwards lets the effects of the press show.
    void next() {
        serving->onNextButtonClick(nullptr, nullptr);
        run(kFrame);
    }

    // Null until open() has run. The helpers above dereference it, so a test opens the page before
    // it uses them.
    P010_04* serving = nullptr;
};

TEST_F(P010_04Test, TheTrayShowsTheCodesToppingsLastPickFirstEachALittleLowerAndTheIceCreamItsFlavourAndDip) {
    const PLoader* entry = PLoader::getLoader(GAME_ICE_CREAM_4);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(251, 3, 2), nullptr);
    // The code is read from its last digit: 251 gives 1, then 5, then 2.
    EXPECT_EQ(serving->getToppingDigits(), (std::vector<int>{1, 5, 2}));
    const int plateZ = node("plate")->getLocalZOrder();
    // The draw order falls by one for each digit, starting ten above the plate: topping 1 at +10,
    // topping 5 at +9 and topping 2 at +8. The last pick therefore covers the earlier ones.
    EXPECT_EQ(node("p001")->getLocalZOrder(), plateZ + 10);
    EXPECT_EQ(node("p005")->getLocalZOrder(), plateZ + 9);
    EXPECT_EQ(node("p002")->getLocalZOrder(), plateZ + 8);
    // All six topping nodes exist in the layout. Those whose digit isn't in the code have to be
    // hidden.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(node("p00" + std::to_string(k))->isVisible(), k == 1 || k == 2 || k == 5) << k;
    // The picture helper takes the dip first and the flavour second, the reverse of open(). Dip 2
    // and flavour 3 differ, so swapped arguments would show up.
    EXPECT_EQ(sprite("icecream")->getSpriteFileName(), art::iceCreamPicture(2, 3));
    EXPECT_FALSE(node("icecream_candy")->isVisible());
    // The dish layer is already filled at entry, though hidden, with the serving plate beneath the
    // ice cream. The toppings join it only with the pour.
    EXPECT_EQ(dishPictures(), (std::vector<std::string>{"game/03_minigames/p010/serve/panzi.png", art::iceCreamPicture(2, 3)}));
    EXPECT_FALSE(serving->dishLayer()->isVisible());
    EXPECT_EQ(litStars(), 2);
    EXPECT_GT(tray()->getPositionX(), 1363.0f) << "off the right edge";
    EXPECT_GT(node("shelf")->getPositionX(), 1363.0f);
}

TEST_F(P010_04Test, WithoutAFlavourOrDipHandedOnTheFirstChocolateIceCreamIsServed) {
    // Zero lies outside the range of both flavour and dip. Each falls back on its own and logs its
    // own message, so both messages are expected.
    ASSERT_NE(open(0, 0, 0), nullptr);
    EXPECT_EQ(sprite("icecream")->getSpriteFileName(), art::iceCreamPicture(1, 1));
    EXPECT_TRUE(app.logContains("P010_04: flavour 0 is none of 1..5; flavour 1 is served"));
    EXPECT_TRUE(app.logContains("P010_04: dip 0 is neither 1 nor 2; the chocolate dip is served"));
    // Code 0 means no toppings at all, not one topping with the digit 0.
    EXPECT_TRUE(serving->getToppingDigits().empty());
}

TEST_F(P010_04Test, ThePourStartsOnlyAtADragStepTakenInsideTheRectangleAndThenTheTrayTakesNoTouch) {
    ASSERT_NE(open(), nullptr);
    // The tray starts off screen, and a press before it can be moved would not start a drag.
    ASSERT_TRUE(runUntil([this] { return base("panel_plate")->isMoveAble(); }, 6.0));
    press("panel_plate");
    // The rectangle spans x 404 to 584 and y 208 to 528. This step carries the tray into it, but
    // the pour test looks at where the tray stood before the step, so nothing pours yet.
    moveBy(-90, 0);
    EXPECT_TRUE(engine::Rect(404, 208, 180, 320).containsPoint(tray()->getPosition())) << "now inside";
    EXPECT_FALSE(serving->isPoured()) << "the step that brought it in was taken outside";
    // This step starts inside the rectangle, so it is the one that pours. Its own length doesn't
    // matter.
    moveBy(-10, 0);
    EXPECT_TRUE(serving->isPoured());
    EXPECT_FALSE(tray()->isEnabled());
    release();
    // The drag left the tray 100 points left of its resting place, yet half a second later it
    // stands only 20 points left. The pour moves the tray to its own spot, wherever the finger let
    // go.
    run(0.5 + 2 * kFrame);
    EXPECT_NEAR(tray()->getPositionX(), art::kTray.x - 20, 0.5);
    EXPECT_NEAR(tray()->getPositionY(), art::kTray.y, 0.5);
    press("panel_plate");
    EXPECT_EQ(soundStarts("Common:010").size(), 1u) << "the tray takes no further touch";
    release();
}

TEST_F(P010_04Test, AReleaseOutsideGlidesBackAtAThousandPointsASecondAndStartsTheHintAgain) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(runUntil([this] { return fingerShown(); }, 6.0));
    // Two steps of 250 points to the right lead away from the pour rectangle. The tray ends 500
    // points from rest, which at 1000 points a second takes 0.5 s to glide back.
    dragTray({{250, 0}, {250, 0}});
    EXPECT_FALSE(serving->isPoured());
    const double released = now();
    // Exact equality works as the end condition because the glide finishes on the resting position
    // itself.
    ASSERT_TRUE(runUntil([this] { return tray()->getPosition() == Vec2(art::kTray.x, art::kTray.y); }, 1.0));
    EXPECT_NEAR(now() - released, 0.5, 2 * kFrame) << "500 points away";
    run(2 * kFrame);
    EXPECT_TRUE(fingerShown());
    EXPECT_NE(tray()->getActionByTag(32139), nullptr) << "floating again";
}

TEST_F(P010_04Test, ThePourFadesInTheToppingsOfTheCodeWithAParticleEachAndTheShelfFollows) {
    ASSERT_NE(open(251, 3, 1), nullptr);
    pourTray();
    // Waits for the particles to appear instead of for a fixed time, so the checks below fall on
    // the frame in which the pour begins.
    ASSERT_TRUE(runUntil([this] { return !serving->pourParticles().empty(); }, 2.0));
    EXPECT_EQ(serving->pourParticles().size(), 3u);
    // Flavour 3 and dip 1 are kept different here, so the 3 in the picture names shows that the
    // toppings follow the flavour and not the dip.
    EXPECT_EQ(toppingsShown(), (std::vector<std::string>{art::toppingPicture(3, 1), art::toppingPicture(3, 5),
                                                         art::toppingPicture(3, 2)}));
    EXPECT_EQ(soundStarts("P010:005").size(), 1u);
    // The hidden dish gets its toppings at the same moment as the visible ice cream, in the same
    // order 1, 5, 2, so it is complete long before the photo.
    EXPECT_EQ(dishPictures(), (std::vector<std::string>{"game/03_minigames/p010/serve/panzi.png", art::iceCreamPicture(1, 3),
                                                        art::toppingPicture(3, 1), art::toppingPicture(3, 5),
                                                        art::toppingPicture(3, 2)}));
    run(1.2 + kFrame);
    EXPECT_TRUE(serving->pourParticles().empty()) << "stopped and hidden together";
    EXPECT_EQ(sprite("icecream_candy")->getOpacity(), 255);
    ASSERT_TRUE(runUntil([this] { return serving->shelf()->items()[0]->isEnabled(); }, 5.0));
    EXPECT_EQ(node("shelf")->getPosition(), base("shelf")->getSavedPosition());
    EXPECT_GT(tray()->getPositionX(), 1363.0f) << "the tray has left";
    EXPECT_EQ(soundStarts("Common:006").size(), 1u);
    EXPECT_TRUE(shown(serving->getNextButton()));
}

TEST_F(P010_04Test, WithoutToppingsTheTrayPoursNoPictureAndNoParticleAndTheShelfStillComesIn) {
    ASSERT_NE(open(0), nullptr);
    pourTray();
    // Without toppings no particle marks the start of the pour, so this test has to wait a fixed
    // time before it checks that nothing appeared.
    run(0.5 + 0.5 + 0.2);
    EXPECT_TRUE(serving->pourParticles().empty());
    EXPECT_TRUE(toppingsShown().empty());
    EXPECT_TRUE(soundStarts("P010:005").empty());
    EXPECT_EQ(dishPictures().size(), 2u) << "the plate and the ice cream";
    ASSERT_TRUE(runUntil([this] { return serving->shelf()->items()[0]->isEnabled(); }, 5.0));
}

TEST_F(P010_04Test, TheShelfTakesThisPagesColumn) {
    ASSERT_NE(open(), nullptr);
    cooking::DecorationShelf* shelf = serving->shelf();
    EXPECT_EQ(shelf->items().size(), 12u);
    // The shelf stands one above the layer of placed decorations, so a decoration near the edge is
    // drawn beneath the shelf.
    EXPECT_EQ(node("shelf")->getLocalZOrder(), 89);
    EXPECT_EQ(shelf->decorationLayer()->getLocalZOrder(), 88);
    // The resting place puts the shelf's right edge on the screen's edge at 1363: its centre lies
    // half a shelf width to the left.
    EXPECT_FLOAT_EQ(base("shelf")->getSavedPosition().x, 1363.0f - art::kShelfWidth / 2.0f);
    toShelf();

    // The first hint, 1.5 s after the shelf came in, from the fifth item to the serving plate.
    ASSERT_TRUE(runUntil([this] { return fingerShown(); }, 3.0));
    // The finger is a child of the layout, so the item's world position is converted to layout
    // coordinates before the two are compared.
    const Vec2 fifth = serving->getSceneJson()->convertToNodeSpace(base("005")->getPositionWorld());
    EXPECT_LT(node(HVTipHelper::kDragFingerName)->getPosition().distance(fifth), 80.0f);

    // A tap: on an opaque point of the serving plate, with its sounds.
    const size_t touches = soundStarts("Common:010").size();
    // The touch sound has already played for the tray, so the test compares with the count taken
    // just before this tap.
    app.tapNode(shelf->items()[2]);
    run(kFrame);
    ASSERT_EQ(shelf->placed().size(), 1u);
    EXPECT_GT(soundStarts("Common:010").size(), touches);
    EXPECT_EQ(soundStarts("Common:060").size(), 1u);
    engine::Node* plate = node("panzi");
    EXPECT_TRUE(GameUtils::isOpacityPoint(plate, plate->convertToNodeSpace(shelf->placed()[0]->getPositionWorld()),
                                          engine::Size(1, 1), true));
    EXPECT_EQ(dynamic_cast<GXSprite*>(shelf->placed()[0])->getSpriteFileName(), art::decorationPicture(3));

    // A drop on the ice cream, off the serving plate, places too.
    const Vec2 onIceCream(art::kIceCream.x, art::kIceCream.y + 100);
    // Guards the test itself: if this point lay on the serving plate, the drop would not prove
    // that the ice cream accepts decorations too.
    ASSERT_FALSE(GameUtils::isOpacityPoint(plate, plate->convertToNodeSpace(onIceCream), engine::Size(1, 1), true));
    run(0.6);
    app.drag(centreOf(shelf->items()[6]), onIceCream, 8);
    run(kFrame);
    ASSERT_EQ(shelf->placed().size(), 2u);
    // A dragged decoration stays where it was let go, within 2 points, while a tapped one gets its
    // place from the page.
    EXPECT_LT(shelf->placed()[1]->getPositionWorld().distance(onIceCream), 2.0f);
}

struct StarsCase {
    const char* name;
    // The flag as it stands before the page opens. When true, the third star is already earned and
    // no decoration is needed.
    bool flagFromFlavourStep;
    /// The shelf item (1-based) tapped onto the dish, 0 for none; item 4 is the guest's wish.
    int decoration;
    int stars;
};
// Without this overload the test framework would print a parameter as raw bytes. It is found
// because it stands in the same namespace as the struct.
void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.name; }

class P010_04StarsTest : public P010_04Test, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(P010_04StarsTest, TheFirstNextStoresAndPhotographsTheDishAndTheSecondOpensTheStars) {
    const StarsCase& c = GetParam();
    // Both the flag and the wish are stored before the page is entered, as the choices in open()
    // are.
    state()->setFull3Love(c.flagFromFlavourStep);
    state()->setNeedIconName(art::decorationIcon(4));
    ASSERT_NE(open(), nullptr);
    toShelf();
    if (c.decoration > 0) {
        // Cases count items from 1 and the vector from 0, so decoration 4 is items()[3].
        app.tapNode(serving->shelf()->items()[static_cast<size_t>(c.decoration - 1)]);
        run(1.0);
    }
    next();
    EXPECT_TRUE(serving->isPhotoTaken());
    EXPECT_FALSE(starsDialogShown()) << "the first tap never opens the stars";
    // The state receives the page's dish layer itself, which the pointer comparison shows, and not
    // a copy of it.
    EXPECT_EQ(state()->getMiniGameFood(), serving->dishLayer());
    EXPECT_FALSE(node("shelf")->isVisible());
    EXPECT_EQ(soundStarts("Common:camera").size(), 1u);
    const std::vector<std::string> dish = dishPictures();
    // Five pictures are the serving plate, the ice cream and the three toppings of code 251. A
    // decoration makes it six and lies on top, hence back().
    EXPECT_EQ(dish.size(), 5u + (c.decoration > 0 ? 1u : 0u));
    if (c.decoration > 0) {
        EXPECT_EQ(dish.back(), art::decorationPicture(c.decoration));
    }
    // The button is away right after the photo and has returned 1.5 s later, so the second press
    // can only be made then.
    EXPECT_FALSE(shown(serving->getNextButton()));
    run(1.5);
    EXPECT_TRUE(shown(serving->getNextButton()));
    EXPECT_EQ(litStars(), c.stars);
    next();
    ASSERT_TRUE(starsDialogShown()) << "the second always does";
    EXPECT_EQ(starsInDialog(), c.stars);
    // The flag ends true exactly for three stars. In the WishedDecoration case it starts false, so
    // the page has to set it.
    EXPECT_EQ(state()->getFull3Love(), c.stars == 3);
}

// Either the flag or the wished decoration is enough for the third star. A wrong decoration
// neither adds nor removes one, so it ends with 2 like no decoration.
INSTANTIATE_TEST_SUITE_P(Flags, P010_04StarsTest,
                         ::testing::Values(StarsCase{"WishedFlavour", true, 0, 3}, StarsCase{"WishedDecoration", false, 4, 3},
                                           StarsCase{"OtherDecoration", false, 1, 2}, StarsCase{"NothingWished", false, 0, 2}),
                         [](const ::testing::TestParamInfo<StarsCase>& param) { return std::string(param.param.name); });

TEST_F(P010_04Test, ALayoutWithoutATrayPictureBuildsNoPage) {
    // The other nodes are present so that p001 is the first one found missing, and the message can
    // be checked in full.
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    for (const char* name : {"shelf", "icecream_candy", "icecream", "panzi"}) root.child(testsupport::sprite(name));
    root.child(testsupport::panel("panel_plate").child(testsupport::sprite("plate")));
    app.writeAsset(art::kServingLayoutFile, testsupport::layoutFile(root));
    // The create function is called directly because no page is expected. The replaced layout has
    // to be written before this call, which reads it.
    EXPECT_EQ(PLoader::getLoader(GAME_ICE_CREAM_4)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P010_04: layout \"game/json/p010_icecream004.json\" has no node \"p001\" in \"panel_plate\""));
}

}  // namespace
