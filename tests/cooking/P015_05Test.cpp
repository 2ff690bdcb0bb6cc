// The brownie mould step on its stand-ins: the bowl poured only inside its target, the moulds chosen by tap
// or for hearts with the variant list and the wish, and Next's hand-over, refused while a mould flies.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_05.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

// Fills a printf pattern with one number, so "bigmuju%03d" and 3 give "bigmuju003". The buffer
// holds 63 characters and the terminator; snprintf cuts a longer result instead of writing past
// the end.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

class P015_05Test : public BrowniePlay {
protected:
    // The art has to be on disk before a page is entered. GAME_BROWNIE_6 is registered because the
    // hand-over tests wait for its built count to reach 1.
    P015_05Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"});
        pages.add<GAME_BROWNIE_6>();
    }

    /// Opens the page with the guest wishing for mould `wished` (0: no wish).
    P015_05* open(int wished = 0) {
        // The wish goes into the state before the page is entered; with 0 the state is left as it
        // is.
        if (wished) state()->setNeedIconName(numbered(art::kMouldPictureFormat, wished));
        mould = enterPage<P015_05>(GAME_BROWNIE_5);
        return mould;
    }
    // Read from the state again on each call, so a test sees the list as it stands after its
    // latest tap.
    std::vector<int> variants() const { return state()->getIndexBranchRecipeList(GAME_BROWNIE); }

    P015_05* mould = nullptr;
};

// The start positions are measured from the visible rectangle, not from fixed screen coordinates:
// the big mould waits 500 below its lower edge and the shelf 300 beyond its right one.
TEST_F(P015_05Test, IsBuiltWithOnlyTheFirstMouldShownAndALayoutWithoutANodeBuildsNoPage) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(mould->getGameNumber(), GAME_BROWNIE_5);
    const engine::Rect& visible = mould->getVisibleRect();
    EXPECT_FLOAT_EQ(node("bigmuju001")->getPositionY(), visible.getMinY() - 500);
    EXPECT_FLOAT_EQ(node("shelf")->getPositionX(), visible.getMaxX() + 300);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(node(numbered("bigmuju%03d", n))->isVisible(), n == 1) << n;
        EXPECT_FALSE(node(numbered("bigmuju%03d", n))->getChildByName("huhu")->isVisible()) << n;
        // Node names count from 1 and tags from 0, so mould 3 carries tag 2. The chosen mould and
        // the handed-over list use the tag's numbering.
        EXPECT_EQ(shelfMould(n)->getTag(), n - 1);
    }
    EXPECT_FALSE(node("buttonDown")->isVisible());

    // Replaces the layout by a bare root panel and calls the scene selector directly, so the null
    // result itself can be checked along with the log line.
    app.writeAsset(art::kMouldLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE_5)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_05: layout \"game/json/p015_brownie004.json\" has no node"));
}

TEST_F(P015_05Test, TheBowlPoursOnlyInsideItsTargetAndOnlyOnce) {
    open();
    run(kBowlReady);
    engine::Node* bowl = node("bigbowl");
    // Taken before the drag, as the place a refused bowl must return to.
    const Vec2 home = GXBase::convertToGXBase(bowl)->getSavedPosition();
    dragTo(node("bigbowl"), Vec2(1200, 700));
    EXPECT_TRUE(mould->isBowlBusy());
    // The way back takes 0.5 s; the three extra frames let its closing steps run before the
    // position is compared exactly.
    run(0.5 + 3 * kFrame);
    EXPECT_EQ(bowl->getPosition(), home);
    EXPECT_FALSE(mould->isBowlBusy());
    EXPECT_NE(bowl->getActionByTag(3), nullptr) << "the bob comes back";
    EXPECT_FALSE(node("bigmuju001")->getChildByName("huhu")->isVisible());

    // Pouring after a miss also shows that the miss did not use up the one pour.
    pourAndWaitForTheShelf();
    EXPECT_EQ(soundStarts("P015:011").size(), 1u);
    EXPECT_FALSE(Common::sound.isPlaying("P015:011")) << "stopped 1.3 s after it began";
    EXPECT_TRUE(node("bigmuju001")->getChildByName("huhu")->isVisible());
    EXPECT_GT(bowl->getPositionX(), mould->getVisibleRect().getMaxX());
    EXPECT_EQ(soundStarts("Common:006").size(), 1u);
    // After the miss the busy flag was cleared; after a real pour it stays set, and that is what
    // keeps the bowl from a second drag.
    EXPECT_TRUE(mould->isBowlBusy()) << "the bowl cannot be dragged again";
}

TEST_F(P015_05Test, AMixEndingWhileTheBowlPoursLetsThePourFinishAndTheShelfCome) {
    open();
    run(kBowlReady);
    // The centre of layerNode lies inside the target, so this drop starts the pour.
    dragTo(node("bigbowl"), centreOf(node("layerNode")));
    run(0.5 + 2 * kFrame);
    auto* bowl = dynamic_cast<GXSkeletonAnimation*>(node("spinebigbowl"));
    ASSERT_NE(bowl, nullptr);
    // Makes sure the pour is running on track 1 before the mix is started on track 2; otherwise
    // the two would not overlap and the test would prove nothing.
    ASSERT_EQ(bowl->getPlayingAnimationName(1), "aniPour");
    // The mix plays again, shorter than the rest of the pour.
    bowl->playAnimation("aniMix", false, 2);
    // The first shelf mould taking touches is the sign that the pour ran to its end. If the mix's
    // ending were taken for the pour's, the shelf might not come and the 8 s would run out.
    ASSERT_TRUE(runUntil([this] { return GXBase::convertToGXBase(shelfMould(1))->isEnabled(); }, 8.0));
    tapMould(3);
    run(0.5 + 2 * kFrame);
    mould->onNextButtonClick(nullptr, nullptr);
    // Mould 3 was tapped, so index 2 is handed over.
    EXPECT_EQ(state()->getP015_05Bound(), std::vector<int>{2});
    EXPECT_TRUE(runUntil([] { return built(GAME_BROWNIE_6) == 1; }, 3.0));
}

TEST_F(P015_05Test, TheLastChoiceCountsForTheVariantListTheWishAndTheHandOver) {
    open(2);
    run(kBowlReady);
    pourAndWaitForTheShelf();
    tapMould(2);
    EXPECT_TRUE(mould->isRightMould());
    EXPECT_TRUE(mould->isShelfBusy());
    // The variant is stored at the tap, while the mould is still flying; the current mould is
    // checked after the flight.
    EXPECT_EQ(variants(), std::vector<int>{1});
    // The number of pick-up sounds so far is the baseline: a refused tap must leave it unchanged.
    const size_t picks = soundStarts("Common:010").size();
    tapMould(3);
    EXPECT_EQ(soundStarts("Common:010").size(), picks) << "refused while the mould flies";
    mould->onNextButtonClick(nullptr, nullptr);
    EXPECT_TRUE(state()->getP015_05Bound().empty()) << "no Next while a mould flies";
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(mould->getCurrentMould(), 1);
    EXPECT_TRUE(node("bigmuju002")->isVisible());
    EXPECT_FALSE(node("bigmuju001")->isVisible());
    EXPECT_EQ(soundStarts("P015:010").size(), 1u);

    tapMould(1);
    EXPECT_FALSE(mould->isRightMould());
    // The list goes from {1} to {-1, 0}: the dropped variant leaves -1 in its place, and the new
    // index is appended behind it.
    EXPECT_EQ(variants(), (std::vector<int>{-1, 0})) << "the old variant dropped, the new one added";
    run(0.5 + 2 * kFrame);
    mould->onNextButtonClick(nullptr, nullptr);
    EXPECT_EQ(state()->getP015_05Bound(), std::vector<int>{0});
    // Two stars, because the last choice, mould 1, is not the wished mould 2. The earlier right
    // choice earns nothing.
    EXPECT_EQ(state()->getP015_05Index(), 2);
    EXPECT_EQ(litStars(), 2);
    EXPECT_TRUE(runUntil([] { return built(GAME_BROWNIE_6) == 1; }, 3.0));
}

TEST_F(P015_05Test, APaidMouldIsChosenQuietlyAndTheWishLightsTheThirdStar) {
    open(art::kLockedMould);
    run(kBowlReady);
    pourAndWaitForTheShelf();
    // A declined unlock must start no flight and must not add the locked mould's variant.
    mould->enableItemClicked(UNLOCK_DECLINED, "", -1);
    EXPECT_FALSE(mould->isShelfBusy());
    EXPECT_TRUE(variants().empty() || variants() == std::vector<int>{0});
    // The unlock call takes the mould's number counted from 1, while the current mould and the
    // handed-over list hold that number less one.
    mould->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "", art::kLockedMould);
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(mould->getCurrentMould(), art::kLockedMould - 1);
    EXPECT_TRUE(soundStarts("P015:010").empty());
    mould->onNextButtonClick(nullptr, nullptr);
    EXPECT_EQ(state()->getP015_05Bound(), std::vector<int>{art::kLockedMould - 1});
    EXPECT_EQ(state()->getP015_05Index(), 3);
    // The result 3 is in the state right after Next; the bar is given another 1.5 s before its lit
    // stars are counted.
    run(1.5);
    EXPECT_EQ(litStars(), 3);
}

}  // namespace
