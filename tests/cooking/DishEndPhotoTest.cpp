// The end of every dish as a child plays it: at the last step the food photo is closed with its own CLOSE, or
// left open, or a photo of the page is taken and closed first, and then NEXT opens the stars dialog.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BagelArt.h"
#include "ChipsPlay.h"
#include "IceCreamPlay.h"
#include "PlaceholderArt.h"
#include "TeaPlay.h"
#include "ToastPlay.h"
#include "app/trkit/TRSnapshotLayer.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "cooking/bagel/P014_05.h"
#include "cooking/brownie/P015_07.h"
#include "cooking/chips/P011_03.h"
#include "cooking/common/DecorationShelf.h"
#include "cooking/icecream/P010_04.h"
#include "cooking/macaroni/P013_05.h"
#include "cooking/slush/P016_04.h"
#include "cooking/tea/P012_04.h"
#include "cooking/toast/P009_05.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "ui/SnapshotLayerJsonEx.h"

namespace {

using engine::Vec2;

// Eight dish structs each supply kName and toLastNext(), which plays that dish's last step up to
// the tap on NEXT. DishEndPhotoTest inherits such a struct and adds the shared ending:
// toFoodPhoto(), closeFoodPhoto() and nextOpensTheStars(), called in that order on the fixture's
// one page, with the close left out when the photo is to stay open. A fatal assertion only leaves
// the function it stands in, so the tests wrap these helpers in ASSERT_NO_FATAL_FAILURE to stop as
// well.
constexpr double kFrame = 1.0 / 60.0;

/// The shelf item of the number among the named shelf's children ("001", "002", ...).
GXSprite* shelfItem(engine::Node* shelf, int n) {
    char name[8];
    // Pads to three digits, so 1 looks up "001". The dynamic_cast makes the result null for a
    // child that is not a GXSprite, as it is for a null shelf.
    std::snprintf(name, sizeof name, "%03d", n);
    return shelf ? dynamic_cast<GXSprite*>(shelf->getChildByName(name)) : nullptr;
}

// ---- each dish's last step, played up to the tap on NEXT that takes the food photo ----

struct Toast : toastplay::ToastPlay {
    static constexpr const char* kName = "Toast";
    Toast() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        // A fixed seed makes rand() give the same sequence in every run, so a failure can be
        // repeated.
        std::srand(5);
    }
    void toLastNext() {
        state()->setColorUWant(2);
        ASSERT_NE(enterPage<P009_05>(GAME_TOAST_5), nullptr);
        ASSERT_NO_FATAL_FAILURE(pourPattern());
        for (int n = 1; n <= P009_05::kDispenserCount; ++n) ASSERT_NO_FATAL_FAILURE(dropCandy(n));
        ASSERT_NO_FATAL_FAILURE(waitForShelf());
    }
};

struct IceCream : icecreamplay::IceCreamPlay {
    static constexpr const char* kName = "IceCream";
    IceCream() { std::srand(11); }
    void toLastNext() {
        // The three toppings are packed as decimal digits in the order of picking: rows 2, 5 and 1
        // give 251. The state is filled in directly because the earlier steps, which would set it,
        // are not played here.
        state()->setSelectOfThing(251);
        state()->setTypeOfIcecream(3);
        state()->setSelectOfcoco(2);
        auto* serving = enterPage<P010_04>(GAME_ICE_CREAM_4);
        ASSERT_NE(serving, nullptr);
        pourTray();
        ASSERT_TRUE(runUntil([serving] { return serving->shelf()->items()[0]->isEnabled(); }, 6.0));
    }
};

struct Chips : chipsplay::ChipsDishTest {
    static constexpr const char* kName = "Chips";
    Chips() { state()->setP011_02Bound({1}); }
    void toLastNext() {
        auto* boxing = enterPage<P011_03>(GAME_CHIPS_3);
        ASSERT_NE(boxing, nullptr);
        pourChips(boxing);
        chooseBox(2);
        endBoxChoice(boxing);
        toGarnish(boxing);
    }
};

struct Tea : teaplay::TeaPlay {
    static constexpr const char* kName = "Tea";
    Tea() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "pickers", "tea"});
        ownEveryItem();
    }
    void toLastNext() {
        auto* serving = enterPage<P012_04>(GAME_TEA_4);
        ASSERT_NE(serving, nullptr);
        // The cast selects GXLayer as the base class whose isEnabled() is read.
        ASSERT_TRUE(runUntil([this] { return static_cast<GXLayer*>(teapot())->isEnabled(); }, 8.0));
        dragTeapotOntoCup();
        ASSERT_TRUE(runUntil([serving] { return serving->isPickerShown(); }, 8.0));
        // The step does not end when the picker reports itself shown; the clock runs on for
        // kPickerIn before NEXT is looked for.
        run(teaplay::kPickerIn);
    }
};

struct Macaroni : testsupport::CookingPageTest {
    static constexpr const char* kName = "Macaroni";
    Macaroni() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "macaroni"}); }
    void toLastNext() {
        ASSERT_NE(enterPage<P013_05>(GAME_MACARONI_5), nullptr);
        ASSERT_TRUE(runUntil([this] { return shelfItem(node("dishshelf"), 1)->isEnabled(); }, 3.0));
        // This page uses NEXT twice. The handler is called directly to get from the dish shelf to
        // the decoration shelf, so the tap made later by tapNext() is the second one, which brings
        // the food photo.
        page->onNextButtonClick(nullptr, nullptr);
        ASSERT_TRUE(runUntil([this] { return shelfItem(node("decoshelf"), 1)->isEnabled(); }, 3.0));
    }
};

struct Bagel : testsupport::CookingPageTest {
    static constexpr const char* kName = "Bagel";
    Bagel() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "bagel"}); }
    void toLastNext() {
        ASSERT_NE(enterPage<P014_05>(GAME_BAGEL_5), nullptr);
        engine::Node* tool = node("cream_tool");
        GXBase* base = GXBase::convertToGXBase(tool);
        // The tool is at rest once its position equals the saved one exactly; pressing earlier
        // would catch it away from its place.
        ASSERT_TRUE(runUntil([&] { return tool->getPosition() == base->getSavedPosition(); }, 5.0));
        // Both creams filled by small strokes over the bagel's middle.
        const Vec2 bagel(static_cast<float>(placeholderart::bagel::kBagel.x),
                         static_cast<float>(placeholderart::bagel::kBagel.y));
        press(tool);
        moveBy(bagel.x - finger().x, bagel.y - finger().y);
        // Even turns move the finger +1 and odd ones -1, so it hops between the bagel's middle and
        // one unit beside it. After 52 moves the net shift is 0, and the filling comes from the
        // number of moves, not from the distance.
        for (int i = 0; i < 52; ++i) moveBy(i % 2 ? -1.0f : 1.0f, 0);
        release();
        ASSERT_TRUE(runUntil([this] { return shelfItem(node("shelf"), 1)->isEnabled(); }, 6.0));
    }
};

struct Brownie : testsupport::CookingPageTest {
    static constexpr const char* kName = "Brownie";
    Brownie() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"}); }
    void toLastNext() {
        state()->setP015_05Bound({1});
        state()->setP015_05Index(3);
        ASSERT_NE(enterPage<P015_07>(GAME_BROWNIE_7), nullptr);
        ASSERT_TRUE(runUntil([this] { return shelfItem(node("shelf"), 1)->isEnabled(); }, 2.0));
    }
};

struct Slush : testsupport::CookingPageTest {
    static constexpr const char* kName = "Slush";
    Slush() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "slush"});
        std::srand(5);
    }
    void toLastNext() {
        state()->setOrderOfFruit(153);
        auto* finish = enterPage<P016_04>(GAME_FRUIT_SLUSH_4);
        ASSERT_NE(finish, nullptr);
        ASSERT_TRUE(runUntil([finish] { return finish->bottle(2)->isEnabled(); }, 6.0));
        run(kFrame);
        press(finish->bottle(2));
        // Taken after press(), because finger() must already be the point where the bottle is
        // held. Ten moves of a tenth each then add up to the whole way to the centre of "down".
        const Vec2 by = centreOf(node("down")) - finger();
        for (int step = 0; step < 10; ++step) moveBy(by.x / 10, by.y / 10);
        release();
        ASSERT_TRUE(runUntil([finish] { return finish->shelf()->items()[0]->isEnabled(); }, 5.0));
    }
};

// ---- the end of the dish ----

template <typename Dish>
class DishEndPhotoTest : public Dish {
protected:
    /// The food photo on the page, or null once it is gone.
    SnapshotLayerJsonEx* foodPhoto() const { return childOfPage<SnapshotLayerJsonEx>(); }

    /// Taps the page's NEXT once it has come in and takes touches.
    void tapNext() {
        // Dish is a template parameter, so members inherited from it are found only through this->
        // or a qualified name such as Dish::toLastNext().
        GXButton* next = this->page->getNextButton();
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(this->runUntil([next] {
            // Visible and enabled are not enough: the position check also waits for the button to
            // reach its saved place, so the tap does not meet it on the way in.
            return next->isVisible() && next->isEnabled() && next->getPosition() == next->getSavedPosition();
        }, 5.0)) << "NEXT did not come in";
        this->app.tapNode(next);
        this->run(kFrame);
    }

    /// The step played to its end (a photo of the page taken and closed there when asked), NEXT tapped for the
    /// food photo, its show animation over.
    void toFoodPhoto(bool photoOfThePageFirst = false) {
        ASSERT_NO_FATAL_FAILURE(Dish::toLastNext());
        if (photoOfThePageFirst) {
            // This has to come before NEXT is tapped, while the step's own page is still what the
            // camera shows.
            ASSERT_NO_FATAL_FAILURE(takeAndClosePhotoOfPage());
        }
        ASSERT_NO_FATAL_FAILURE(tapNext());
        ASSERT_TRUE(this->runUntil([this] { return foodPhoto() != nullptr; }, 1.0)) << "no food photo";
        this->run(1.0);
    }

    /// The food photo's own CLOSE tapped, until the photo has gone.
    void closeFoodPhoto() {
        SnapshotLayerJsonEx* photo = foodPhoto();
        ASSERT_NE(photo, nullptr);
        this->app.tapNode(photo->getLayerJson()->getSubNode("close"));
        // The search is repeated on each check instead of asking the old pointer, which may no
        // longer be valid once the photo has left the page.
        ASSERT_TRUE(this->runUntil([this] { return foodPhoto() == nullptr; }, 2.0)) << "the photo stays";
    }

    /// The page's camera tapped, and the photo view closed with its own button.
    void takeAndClosePhotoOfPage() {
        GXButton* camera = hudButton(this->page, "button/camera.png");
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(this->runUntil([camera] {
            return camera->isVisible() && camera->isEnabled() && camera->getPosition() == camera->getSavedPosition();
        }, 3.0)) << "no camera at rest on the step";
        this->app.tapNode(camera);
        this->run(0.6);
        auto* view = childOfPage<TRSnapshotLayer>();
        ASSERT_TRUE(view && view->isVisible()) << "no photo view";
        this->app.tapNode(view->getChildByTag(TOOLBAR_BUTTON_CLOSE));
        this->run(kFrame);
        // Unlike the food photo, which must leave the page, this view is only expected to be
        // hidden after its close button.
        ASSERT_FALSE(view->isVisible());
    }

    /// NEXT opens the stars dialog, which (offline) hands the stars over to the restaurant.
    void nextOpensTheStars() {
        ASSERT_NO_FATAL_FAILURE(tapNext());
        ASSERT_TRUE(this->starsDialogShown());
        // With the photo closed earlier there is nothing to check here. With it left open it may
        // still be a child of the page, but it must not be visible along with the stars.
        if (SnapshotLayerJsonEx* photo = foodPhoto()) {
            EXPECT_FALSE(photo->isVisible()) << "the stars hide the photo";
        }
        // The change of page starts: the first recording is the entry's 0.
        EXPECT_TRUE(this->runUntil([this] { return this->recorded("pageChange").size() > 1; }, 3.0))
            << "the dish never ends";
        EXPECT_GT(this->state()->getSaveGameHeartCnt(), 0) << "the stars wait for the restaurant";
    }

private:
    // Looks at the page's direct children only and returns the first of the wanted type, or null.
    template <typename Node>
    Node* childOfPage() const {
        for (engine::Node* child : this->page->getChildren())
            if (auto* found = dynamic_cast<Node*>(child)) return found;
        return nullptr;
    }
    // Searches the whole tree below parent, testing each child before its descendants, and returns
    // the first button with that picture. Null means no button at any depth shows it.
    static GXButton* hudButton(engine::Node* parent, const std::string& picture) {
        for (engine::Node* child : parent->getChildren()) {
            auto* button = dynamic_cast<GXButton*>(child);
            if (button && button->getSpriteFileName() == picture) return button;
            if (GXButton* found = hudButton(child, picture)) return found;
        }
        return nullptr;
    }
};

// GoogleTest calls GetName for each type to build the suite's name, giving DishEndPhotoTest/Toast
// instead of DishEndPhotoTest/0. Every struct in Dishes therefore needs a kName.
struct DishNames {
    template <typename Dish>
    static std::string GetName(int) {
        return Dish::kName;
    }
};

using Dishes = ::testing::Types<Toast, IceCream, Chips, Tea, Macaroni, Bagel, Brownie, Slush>;
// Each test below runs once per listed type: 8 dishes and 3 tests make 24 runs. A new dish needs
// its struct and an entry in Dishes.
TYPED_TEST_SUITE(DishEndPhotoTest, Dishes, DishNames);

TYPED_TEST(DishEndPhotoTest, TheFoodPhotoClosedByItsCloseThenNextOpensTheStars) {
    ASSERT_NO_FATAL_FAILURE(this->toFoodPhoto());
    ASSERT_NO_FATAL_FAILURE(this->closeFoodPhoto());
    ASSERT_NO_FATAL_FAILURE(this->nextOpensTheStars());
}

// Here NEXT is tapped while the food photo is still on the page, so the visibility check in
// nextOpensTheStars() has a photo to look at.
TYPED_TEST(DishEndPhotoTest, NextWithTheFoodPhotoOpenOpensTheStars) {
    ASSERT_NO_FATAL_FAILURE(this->toFoodPhoto());
    ASSERT_NO_FATAL_FAILURE(this->nextOpensTheStars());
}

// The camera's view is opened and closed on the same page before the food photo appears, and the
// later CLOSE and NEXT must still work after it.
TYPED_TEST(DishEndPhotoTest, APhotoOfThePageTakenAndClosedBeforeTheFoodPhotoAndItsCloseThenNext) {
    ASSERT_NO_FATAL_FAILURE(this->toFoodPhoto(true));
    ASSERT_NO_FATAL_FAILURE(this->closeFoodPhoto());
    ASSERT_NO_FATAL_FAILURE(this->nextOpensTheStars());
}

}  // namespace
