/*
 * Follows a daily bonus from the drawn reward list to the final callback: the day strip, opening a
 * box, paying hearts, flying won items to their places and offering one more box for a video.
 * Tests open a bonus with a scripted reward, tap a gift and step the clock to points just before
 * or after a stage ends, so their step lengths depend on the dialog's timings. Saves are checked
 * right after the tap and visible effects later. Video results are supplied by hand, since the
 * test host only records the request.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "characters/DailybonusFixture.h"
#include "characters/Heart.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

namespace dailybonustest {
namespace {

using engine::Vec2;
using Strings = std::vector<std::string>;

constexpr int kPlayRewardVideo = 51;
const Strings kSpecials = {"p002_deco_7", "mirra_hair_11", "mirra_dress_14", "mirra_apron_8"};
const Strings kBags = {"star01", "star02", "star03", "star04"};

GameSaveData* save() { return GameSaveData::getInstance(); }

bool isBag(const std::string& reward) { return std::find(kBags.begin(), kBags.end(), reward) != kBags.end(); }

Strings sorted(Strings list) {
    std::sort(list.begin(), list.end());
    return list;
}

/// The grant the Java side reports at the end of a watched video, then the page's report of the close.
void watchVideo(Dailybonus* bonus, bool granted) {
    // The grant has to be stored before the close is reported, because the bonus looks it up
    // during that report. A close without a grant counts as a refusal.
    if (granted) GXUtils::setRewardVideoGranted(Dailybonus::kOneMoreVideoKey, true);
    bonus->onRewardVideoClosed(Dailybonus::kOneMoreVideoKey);
}

TEST_F(DailybonusTest, TheRewardListHoldsTheSpecialsNotOwnedAndBagsUpToSeven) {
    struct Case {
        Strings owned;
        /// The entries every list holds; the rest are random bags.
        Strings fixed;
    };
    // The fixed entries of the first case already make seven. The second has two specials and four
    // bags, leaving one random bag, and the third has four bags, leaving three.
    const Case cases[] = {
        {{}, {"mirra_apron_8", "mirra_dress_14", "mirra_hair_11", "p002_deco_7", "star01", "star02", "star03"}},
        {{"p002_deco_7", "mirra_dress_14"}, {"mirra_apron_8", "mirra_hair_11", "star01", "star02", "star03", "star04"}},
        {kSpecials, kBags},
    };
    // Each case owns more than the one before.
    for (const Case& c : cases) {
        for (const std::string& item : c.owned) save()->setItemGetted(item);
        std::vector<std::string> firsts;
        // Repeated because the bags that fill the list and its order are random; a single draw
        // could pass by luck.
        for (int draw = 0; draw < 30; ++draw) {
            const Strings list = Dailybonus::rewardList();
            ASSERT_EQ(list.size(), 7u);
            Strings rest = sorted(list);
            for (const std::string& entry : c.fixed) {
                const auto found = std::find(rest.begin(), rest.end(), entry);
                ASSERT_NE(found, rest.end()) << entry << " missing with " << c.owned.size() << " owned";
                // Erases one copy only, so a bag that appears twice stays in `rest` once and is
                // checked as a filler.
                rest.erase(found);
            }
            EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), isBag)) << "only bags fill the list up";
            firsts.push_back(list.front());
        }
        // One draw with a different first entry is enough. Thirty equal ones in a row are
        // practically impossible for a shuffled list.
        EXPECT_GT(std::count_if(firsts.begin(), firsts.end(), [&](const std::string& f) { return f != firsts[0]; }), 0)
            << "the list is shuffled";
    }
}

TEST_F(DailybonusTest, TheDayStripStartsAtTheLoginDayAndHidesDaysAbove99) {
    struct Case {
        int loginDay;
        int visibleLabels;
    };
    // Label n shows the login day plus n - 1. From day 93 the seventh label shows 99 and the
    // eighth would show 100, so it is hidden; from day 99 only the first is left.
    for (const Case& c : {Case{1, 8}, Case{93, 7}, Case{99, 1}}) {
        // Set before the bonus is opened, as the strip is laid out from the saved day.
        save()->setLoginDays(c.loginDay);
        Dailybonus* bonus = openBonus({});
        ASSERT_NE(bonus, nullptr);
        for (int number = 1; number <= 8; ++number) {
            engine::Label* label = labelOf(bonus, number);
            const bool visible = number <= c.visibleLabels;
            EXPECT_EQ(label->isVisible(), visible) << "day " << c.loginDay << " label " << number;
            if (!visible) continue;
            EXPECT_EQ(label->getString(), std::to_string(c.loginDay + number - 1));
            // Labels stand 66 apart, starting from the first one's place in the layout, so the
            // eighth is at x = 100 + 66 * 7 = 562.
            EXPECT_EQ(label->getPosition(), Vec2(100.0f + 66.0f * (number - 1), 100.0f)) << number;
        }
        bonus->removeFromParent();
    }
}

TEST_F(DailybonusTest, AHeartBagSavesTheDayAtTheTapAndTheHeartsWhenTheyStartFlying) {
    save()->setGameHeartCnt(20, false);
    save()->setLoginDays(5);
    ScriptedBonus* bonus = openBonus({"star02"});
    // Held past the dialog's removal.
    GXSprite* oneMore = spriteOf(bonus, "onemore");
    // The button goes away with the modal dialog, yet its visibility is read after that. The extra
    // reference keeps it alive until the matching release().
    oneMore->retain();
    // Tapped directly instead of through openBox(), so that the checks below see the state before
    // any time has passed.
    app.tapNode(giftOf(bonus, 3));
    EXPECT_EQ(save()->getDailybonusDate(), "20260101");
    EXPECT_EQ(loginDays(), 6);
    EXPECT_FALSE(giftOf(bonus, 3)->isVisible());
    EXPECT_EQ(savedHearts(), 20) << "a bag pays after the strip's shift";
    ASSERT_EQ(bonus->lists.size(), 1u);

    // Further taps open nothing: the other boxes are disabled.
    app.tapNode(giftOf(bonus, 5));
    EXPECT_TRUE(giftOf(bonus, 5)->isVisible());
    EXPECT_EQ(loginDays(), 6);
    EXPECT_EQ(bonus->lists.size(), 1u);

    // "animation0" (0.2 s), then the strip moves a day in 0.5 s and waits 0.5 s.
    app.step(0.9);
    // At 0.9 s the shift, which ends at 0.7 s, is done and the pause until 1.2 s is still running.
    // The first label has moved one day to the left: 100 - 66 = 34.
    EXPECT_EQ(labelOf(bonus, 1)->getPosition(), Vec2(34.0f, 100.0f));
    EXPECT_EQ(savedHearts(), 20);
    EXPECT_EQ(heart->getParent(), page);
    app.step(0.4);
    // At 1.3 s the pause is over. The bag's 10 hearts are saved as they set off, not when they
    // arrive.
    EXPECT_EQ(savedHearts(), 30);
    EXPECT_EQ(heart->getParent(), scene) << "lifted above the dialog while the hearts fly";
    EXPECT_EQ(closes, 0);

    // Offline the dialog finishes once the hearts are in: no offer, the counter back, nothing won to fly.
    app.step(2.5);
    EXPECT_FALSE(oneMore->isVisible());
    oneMore->release();
    EXPECT_EQ(heart->getParent(), page);
    EXPECT_EQ(heart->getLocalZOrder(), kHeartZOrder);
    EXPECT_EQ(worldOf(heart), page->convertToWorldSpace(kHeartPosition));
    EXPECT_EQ(getNewLayout(), nullptr);
    EXPECT_EQ(closes, 1);
    app.step(1.0);
    EXPECT_TRUE(bonus->getChildren().empty()) << "the modal dialog removed itself";
    // Only the modal dialog inside goes. The bonus node stays on the page until its owner removes
    // it.
    EXPECT_EQ(bonus->getParent(), page);
}

TEST_F(DailybonusTest, AWonItemIsOwnedAtTheTapAndFliesToItsPlaceBeforeTheCallback) {
    struct Case {
        const char* item;
        bool toDecorationSpot;
    };
    for (const Case& c : {Case{"p002_deco_7", true}, Case{"mirra_dress_14", false}}) {
        ScriptedBonus* bonus = openBonus({c.item});
        app.tapNode(giftOf(bonus, 1));
        // Ownership is saved with the tap, before any animation, so it does not depend on the
        // item's flight.
        EXPECT_TRUE(save()->isItemGetted(c.item)) << c.item;
        EXPECT_EQ(loginDays(), 2);

        // The strip's shift (0.5 s, 0.6 s), then offline the get-new dialog at once.
        app.step(1.4);
        GXLayerJson* getNew = getNewLayout();
        ASSERT_NE(getNew, nullptr) << c.item;
        GXSprite* icon = getNew->getSubSprite("icon_0");
        EXPECT_TRUE(icon->isVisible());
        EXPECT_FALSE(getNew->getSubSprite("icon_1")->isVisible());
        EXPECT_EQ(icon->getSpriteFileName(), std::string("game/01_common/dailybonus/") + c.item + ".png");

        // Reaches 2.5 s. The icon waits 1 s from 1.3 s, so it left the dialog at 2.3 s and is now
        // in flight; the next step passes its landing at 2.8 s.
        app.step(1.1);
        EXPECT_EQ(icon->getParent(), page) << "moved out of the get-new dialog after 1 s";
        EXPECT_EQ(icon->getLocalZOrder(), kBonusZOrder + 999);
        EXPECT_EQ(closes, 0);
        app.step(0.5);
        // The decoration spot is given in page coordinates, so the icon's own position is
        // compared. The heart node belongs to the scene layout, so there both sides are converted
        // to world space.
        if (c.toDecorationSpot)
            EXPECT_EQ(icon->getPosition(), kDecoEndPos);
        else
            EXPECT_EQ(worldOf(icon), worldOf(mainScene->getSubNode(kHeartNode)));
        EXPECT_FALSE(icon->isVisible());
        EXPECT_EQ(closes, 1) << c.item;

        app.step(1.0);
        EXPECT_EQ(getNewLayout(), nullptr) << "the get-new dialog removed itself";
        // The icon now belongs to the page and did not go with the get-new dialog, so it is
        // removed by hand.
        icon->removeFromParent();
        bonus->removeFromParent();
        closes = 0;
        // Both items expect the tap to move the login day from 1 to 2, so the day is set back.
        // Ownership needs no reset, as the items differ.
        save()->setLoginDays(1);
    }
}

TEST_F(DailybonusTest, AGrantedVideoOpensOneMoreBoxOnceAndBothItemsFlyInTurn) {
    host.setNetworkAvailable(true);
    ScriptedBonus* bonus = openBonus({"mirra_hair_11", "p002_deco_7"});
    GXSprite* oneMore = spriteOf(bonus, "onemore");
    GXSprite* close = spriteOf(bonus, "close");
    openBox(bonus, 2);
    // Together with the 0.3 s in openBox() this is 1.5 s, just after the offer appears at 1.3 s.
    // The close button follows at 3.3 s, and the next step reaches 3.6 s.
    app.step(1.2);
    EXPECT_TRUE(oneMore->isVisible());
    EXPECT_FALSE(close->isVisible());
    app.step(2.1);
    EXPECT_TRUE(close->isVisible()) << "the way out comes 2 s after the offer";

    app.tapNode(oneMore);
    EXPECT_EQ(host.requestsFor(kPlayRewardVideo).size(), 1u);
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), Dailybonus::kOneMoreVideoKey);
    watchVideo(bonus, true);
    EXPECT_FALSE(GXUtils::isRewardVideoGranted(Dailybonus::kOneMoreVideoKey)) << "the grant is used up";
    EXPECT_FALSE(oneMore->isVisible());
    EXPECT_FALSE(close->isVisible());
    // The second round starts with all seven boxes closed and enabled again, including box 2,
    // which was opened in the first.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_TRUE(giftOf(bonus, day)->isVisible()) << day;
        EXPECT_TRUE(spriteOf(bonus, "day00" + std::to_string(day))->isEnabled()) << day;
    }
    // The first box moved the login day from 1 to 2, so the strip is numbered from 2 and stands at
    // its starting place again.
    EXPECT_EQ(labelOf(bonus, 1)->getString(), "2");
    EXPECT_EQ(labelOf(bonus, 1)->getPosition(), Vec2(100.0f, 100.0f));

    // The next day's date proves the second save.
    engine::Clock::setWallMilliseconds(1767225600000 + 86400000);
    openBox(bonus, 6);
    EXPECT_EQ(loginDays(), 3) << "one showing, two boxes";
    EXPECT_EQ(save()->getDailybonusDate(), "20260102");
    EXPECT_TRUE(save()->isItemGetted("p002_deco_7"));

    // No second offer: the get-new dialog follows the strip's shift at once, with both items.
    app.step(1.2);
    EXPECT_FALSE(oneMore->isVisible());
    GXLayerJson* getNew = getNewLayout();
    ASSERT_NE(getNew, nullptr);
    // Two items use "icon_1" and "icon_2" at 0.8 of their size, while the single item of the test
    // above uses "icon_0".
    GXSprite* first = getNew->getSubSprite("icon_1");
    GXSprite* second = getNew->getSubSprite("icon_2");
    EXPECT_FALSE(getNew->getSubSprite("icon_0")->isVisible());
    EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(second->getScale(), 0.8f);

    app.step(1.6);  // the first: 1 s waiting, 0.5 s flying
    // This is 3.1 s after the second tap. The first item flew from 2.3 s to 2.8 s, and the second
    // waits for it to land, so the callback has not come yet.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(worldOf(first), worldOf(mainScene->getSubNode(kHeartNode)));
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getParent(), page) << "both leave the get-new dialog together";
    EXPECT_EQ(closes, 0);
    app.step(1.0);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->getPosition(), kDecoEndPos);
    EXPECT_EQ(closes, 1);

    // A later report changes nothing.
    watchVideo(bonus, true);
    app.step(1.0);
    EXPECT_EQ(closes, 1);
}

TEST_F(DailybonusTest, ARefusedVideoShowsTheOfferAgainAndCloseFinishesIt) {
    host.setNetworkAvailable(true);
    ScriptedBonus* bonus = openBonus({"star04"});
    openBox(bonus, 1);
    app.step(5.0);
    GXSprite* oneMore = spriteOf(bonus, "onemore");
    GXSprite* close = spriteOf(bonus, "close");
    app.tapNode(oneMore);
    // Hidden by hand, so that seeing them again can only come from the refused report. The report
    // with another key in between must leave them hidden.
    oneMore->setVisible(false);
    close->setVisible(false);
    bonus->onRewardVideoClosed("MainWatchAdsGetHeart");
    EXPECT_FALSE(oneMore->isVisible()) << "another video's report";
    watchVideo(bonus, false);
    EXPECT_TRUE(oneMore->isVisible());
    EXPECT_TRUE(close->isVisible());
    app.tapNode(giftOf(bonus, 2));
    EXPECT_EQ(bonus->lists.size(), 1u) << "the boxes stay closed";

    app.tapNode(close);
    // The second tap checks that closing twice still calls back once.
    app.tapNode(close);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(heart->getParent(), page);
    // The counter's user reference is empty when nothing keeps it lifted above the dialog.
    EXPECT_EQ(heart->getUserRef(), nullptr);
}

TEST_F(DailybonusTest, TwoHeartRewardsAroundAGrantedVideoLeaveTheCounterWhereItWas) {
    host.setNetworkAvailable(true);
    save()->setGameHeartCnt(0, false);
    ScriptedBonus* bonus = openBonus({"star01", "star03"});
    openBox(bonus, 4);
    app.step(4.0);
    EXPECT_EQ(heart->getParent(), scene) << "lifted through the offer";
    app.tapNode(spriteOf(bonus, "onemore"));
    watchVideo(bonus, true);
    openBox(bonus, 7);
    // The second bag arrives while the counter is still lifted from the first. Its home must be
    // the one remembered from the first lift; taking the place again here would leave it in the
    // scene instead of on the page.
    app.step(4.0);
    // The sum of both bags, starting from 0, so neither was lost or paid twice.
    EXPECT_EQ(savedHearts(), 12);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(heart->getParent(), page);
    EXPECT_EQ(heart->getLocalZOrder(), kHeartZOrder);
    EXPECT_EQ(worldOf(heart), page->convertToWorldSpace(kHeartPosition));
    EXPECT_EQ(heart->getUserRef(), nullptr) << "nothing holds it lifted";
}

TEST_F(DailybonusTest, TheOfferNeedsTheNetworkAndAWayOut) {
    struct Case {
        const char* name;
        bool online;
        BonusLayoutParts parts;
        bool offered;
    };
    // The parts are the one-more button, the close button and a missing node. Without a close
    // button the player could not decline, so no offer is made and the dialog finishes by itself;
    // without the one-more button the offer stage still comes, with close alone.
    const Case cases[] = {
        {"offline", false, {}, false},
        {"without close", true, {true, false, ""}, false},
        {"without onemore", true, {false, true, ""}, true},
    };
    for (const Case& c : cases) {
        // The network state and the layout are both set before the bonus is created, since it
        // loads the layout at that point.
        host.setNetworkAvailable(c.online);
        writeBonusLayout(c.parts);
        ScriptedBonus* bonus = openBonus({"star04"});
        ASSERT_NE(bonus, nullptr) << c.name;
        openBox(bonus, 1);
        app.step(5.0);
        EXPECT_EQ(closes, c.offered ? 0 : 1) << c.name;
        if (c.offered) {
            GXSprite* close = spriteOf(bonus, "close");
            EXPECT_TRUE(close->isVisible()) << c.name;
            app.tapNode(close);
            EXPECT_EQ(closes, 1) << c.name;
        }
        EXPECT_EQ(heart->getParent(), page) << c.name;
        app.step(1.0);
        bonus->removeFromParent();
        closes = 0;
    }
    // Checked after the loop, as only the case without a close button logs this line.
    EXPECT_TRUE(app.logContains("has no \"close\""));
}

TEST_F(DailybonusTest, ALayoutWithoutAPartGivesNoDialog) {
    for (const char* missing : {"day004", "day006_gift", "reward", "reward_s", "Text_8"}) {
        writeBonusLayout({true, true, missing});
        EXPECT_EQ(Dailybonus::create(), nullptr) << missing;
        // The closing quote is part of the search, so a line about "reward_s" cannot pass for one
        // about "reward".
        EXPECT_TRUE(app.logContains(std::string("no \"") + missing + "\"")) << missing;
    }
    // Last, the file itself is deleted: a layout that is not there must give null just like an
    // incomplete one.
    std::remove((app.assetsPath() + "game/json/dailybonus02.json").c_str());
    EXPECT_EQ(Dailybonus::create(), nullptr);
}

}  // namespace
}  // namespace dailybonustest
