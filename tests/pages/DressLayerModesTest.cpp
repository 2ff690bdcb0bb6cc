// The dress-up base's other characters and picker modes, on a page of the room's layout.

#include "P001Fixture.h"

namespace p001test {
namespace {

/// A dress-up page of the room's layout that dresses the character it is given.
class GuestDressPage : public DressLayer {
public:
    // Only the base initialisation runs here, because the qualified call bypasses any override of
    // init further down. The page therefore starts without the layout, character or picker mode
    // that dress() supplies afterwards.
    static GuestDressPage* create() {
        auto* page = new GuestDressPage();
        return engine::autoreleaseIfInitialised(page, page->PBase::init());
    }
    GameNumber getGameNumber() const override { return GAME_DRESS_UP_ROOM; }
    // Counts the calls instead of showing anything, so a test can tell whether the first-time step
    // of a reveal ran again.
    void showModelChangeUI() override { ++changeUIShown; }
    // The layout is loaded before the character and the menu, since both are set up on a page
    // whose scene must already exist. Call it once per page, before the page runs in a scene.
    void dress(int number, eDressMode mode) {
        PBase::initSceneJson(P001::kLayoutFile);
        model = initModel(number, MODEL_TYPE_STAND);
        initScrollMenu(mode);
    }
    using DressLayer::finished;
    using DressLayer::model;
    using DressLayer::picker;
    using PBase::_nextButton;
    int changeUIShown = 0;
};

/// The female guests' categories with two items each, for the guest pickers.
const std::vector<std::string> kGuestCategories = {"fguest_cancel", "fguest_crown", "fguest_dress",
                                                   "fguest_mask",   "fguest_socks", "fguest_shoes"};

class DressLayerModesTest : public P001Test {
protected:
    DressLayerModesTest() {
        for (const std::string& category : kGuestCategories) {
            ScrollCategoryConfig row;
            row.categoryId = category;
            row.itemCount = "2";
            row.categoryIcon = "guest/" + category + ".png";
            row.itemIconFolder = "guest/" + category + "/";
            ConfigDataTemplate<ScrollCategoryConfig>::add(row);
            picture(row.categoryIcon, 50, 50);
            // The two file names match the itemCount of "2" above; a larger count would need
            // further pictures.
            for (const char* item : {"001.png", "002.png"}) picture(row.itemIconFolder + item, 60, 60);
        }
    }

    // Dresses the page before it enters the scene, then shows the picker with a zero duration and
    // lets half a second pass so that icons can be tapped. Returns null only when the page could
    // not be created, which the tests assert on first.
    GuestDressPage* enterWith(int number, eDressMode mode) {
        guestPage = GuestDressPage::create();
        if (!guestPage) return nullptr;
        guestPage->dress(number, mode);
        app.runInNewScene(guestPage);
        guestPage->picker->show(false, 0.0f, false);
        app.step(0.5);
        return guestPage;
    }

    GuestDressPage* guestPage = nullptr;
};

TEST_F(DressLayerModesTest, TheTargetTakesItsRemarkVoiceAndAMaleGuestStandsHigher) {
    ASSERT_NE(enterWith(MODEL_MGUEST_A, kDressModeMaleGuest), nullptr);
    ASSERT_NE(guestPage->model, nullptr);
    // The male guest stands 40 units above the place the heroine uses.
    EXPECT_EQ(guestPage->model->getPosition(), kHeroinePlace + Vec2(0, 40));
    EXPECT_EQ(guestPage->model->clickVoiceKey, "Common:079");
    EXPECT_FALSE(guestPage->getSceneJson()->getSubNode("model")->isVisible());
    EXPECT_EQ(guestPage->initModel(21, MODEL_TYPE_STAND), nullptr) << "a number without a name";

    // Several names share a key: fguest_a and fox both give "Common:077", so a key does not
    // identify a character.
    for (const auto& [name, voice] : std::vector<std::pair<std::string, std::string>>{
             {"mirra", "Common:076"}, {"quenby", "Common:078"}, {"tansy", "Common:080"}, {"mguest_b", "Common:079"},
             {"fguest_a", "Common:077"}, {"fox", "Common:077"}})
        EXPECT_EQ(DressLayer::remarkVoiceKey(name), voice) << name;
}

TEST_F(DressLayerModesTest, TheCancelCategoryShowsNextAndTheOthersOpenAsUsual) {
    ASSERT_NE(enterWith(MODEL_FGUEST_A, kDressModeFemaleGuestCancel), nullptr);
    std::vector<std::string> column;
    // Each icon carries its category id as its user string, so this compares the column's order as
    // well as its contents.
    for (GXSprite* icon : guestPage->picker->getCategoryIcons()) column.push_back(icon->getUserString());
    ASSERT_EQ(column, kGuestCategories);

    // Index 0 is fguest_cancel and index 1 below is fguest_crown, following kGuestCategories.
    app.tapNode(guestPage->picker->getCategoryIcons()[0]);
    app.step(1.0);
    EXPECT_EQ(guestPage->_nextButton->getUserString(), PBase::kMarkVisible);
    EXPECT_EQ(guestPage->picker->getCategory(), "") << "the cancel category opens no items";

    app.tapNode(guestPage->picker->getCategoryIcons()[1]);
    app.step(1.0);
    EXPECT_EQ(guestPage->picker->getCategory(), "fguest_crown");
}

TEST_F(DressLayerModesTest, TheRevealFadesTheTargetInAfterItsDelayAndRunsTheFirstTimeExtrasOnce) {
    ASSERT_NE(enterWith(MODEL_FGUEST_A, kDressModeFemaleGuest), nullptr);
    guestPage->model->setOpacity(0);
    guestPage->displayCurrentModel(1.0f);
    // At 0.9 s the one-second delay is still running, so the opacity must be untouched. The next
    // step reaches 1.4 s, which leaves 0.4 s for the fade to complete.
    app.step(0.9);
    EXPECT_EQ(guestPage->model->getOpacity(), 0);
    app.step(0.5);
    EXPECT_EQ(guestPage->model->getOpacity(), 255);
    EXPECT_EQ(guestPage->changeUIShown, 1);
    // A second reveal without delay must leave the counter at 1.
    guestPage->displayCurrentModel(0.0f);
    app.step(0.2);
    EXPECT_EQ(guestPage->changeUIShown, 1);

    guestPage->noOperationCallback();
    app.step(0.2);
    EXPECT_EQ(started("Common:077"), 1);
    app.step(1.0);
    // The started count is cumulative, so staying at 1 shows that the second idle callback added
    // no voice once this flag was set.
    guestPage->finished = true;
    guestPage->noOperationCallback();
    app.step(0.2);
    EXPECT_EQ(started("Common:077"), 1) << "no reminder once the finale has begun";
}

}  // namespace
}  // namespace p001test
