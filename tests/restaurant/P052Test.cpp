// The welcome page: the intro's scenes by language, the skip button of the first start, a skip during a scene
// change, the intro's own end, the title screen with its toolbar, play button and store and channel
// differences, and the legal links.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/LoadingFixture.h"
#include "app/PBase.h"
#include "app/PLoader.h"
#include "app/trkit/TRModalDialog.h"
#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "config/BuildSettings.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/files/UserDefault.h"
#include "framework/GXButton.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "support/SoundLog.h"

namespace {

using testsupport::LayoutObject;

constexpr const char* kTitleLayout = "game/json/welcome.json";
constexpr const char* kIntroLayout = "game/json/anime.json";
// skipButton() picks out the button by comparing this whole string with the sprite's file name.
constexpr const char* kSkipPicture = "game/01_common/ui/skip.png";
// Half of a scene change: the black layer takes this long to close and as long again to open. The
// picture is swapped in between, while the screen is black.
constexpr double kFade = 0.3;
/// Narrations outlast their scenes, so a skip finds them sounding.
constexpr double kNarrationSeconds = 12.0;
/// Seconds from the intro's end to the title screen: the fade through black.
constexpr double kToTitle = 2 * kFade;

// Searches depth first: the node itself, then its children in order, so the first match in the
// tree wins. The node must not be null; null comes back when no sprite shows the file.
GXSprite* findSprite(engine::Node* node, const std::string& file) {
    if (auto* sprite = dynamic_cast<GXSprite*>(node); sprite && sprite->getSpriteFileName() == file) return sprite;
    for (engine::Node* child : node->getChildren())
        if (GXSprite* found = findSprite(child, file)) return found;
    return nullptr;
}

// The sound log holds file names, so the key is turned into its file before the search.
bool started(const std::string& key) {
    const std::vector<std::string> files = testsupport::startedSounds();
    return std::find(files.begin(), files.end(), testsupport::soundFileOf(key)) != files.end();
}

// A sound that runs out or is never started gives false here as well; the tests use this to tell a
// skip, which cuts the narration off, from the intro's own end.
bool stopped(const std::string& key) {
    for (const engine::AudioEvent& event : engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::STOP))
        if (event.file == testsupport::soundFileOf(key)) return true;
    return false;
}

// Holds one test app with a recording Java host. A test first sets the language, store or
// FIRST_SKIP it wants, then calls enter(), and from there moves time with app.step(). The lookups
// below search the page afresh at each call and need enter() to have run.
class WelcomeTest : public ::testing::Test {
protected:
    // The body relies on the members: the host is registered by address, and writeArt() needs the
    // app's assets folder. Both exist by now, because members are built before the constructor
    // body runs.
    explicit WelcomeTest(const testsupport::TestApp::Options& options = {}) : app(options) {
        engine::setJavaHost(&host);
        GXUtils::start();
        pages.add<GAME_RESTAURANT>();
        writeArt();
    }
    // Runs before the members are destroyed, so the engine lets go of the host while it still
    // exists. The host is declared after the app and therefore goes first; without this line the
    // app would be torn down with a dangling host pointer registered.
    ~WelcomeTest() override { engine::setJavaHost(nullptr); }

    void writeArt() const {
        placeholderart::writePages(app.assetsPath(), {"welcome"});
        // The longest scene stands for 11 s, so 12 s of sound is still playing when that scene
        // ends.
        testsupport::writeSounds(app, {"Title:001", "Title:002", "Title:003"}, kNarrationSeconds);
        testsupport::writeSounds(app, {"Common:button", "Common:button1", "Common:004", "BGM:005"}, 0.2);
    }

    /// The welcome page on screen, its entry done.
    PBase* enter() {
        // The cast is unchecked, so it depends on the GAME_WELCOME selector making a PBase.
        page = static_cast<PBase*>(PLoader::getLoader(GAME_WELCOME)->getCreateSceneSelector()(nullptr));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        app.runScene(scene);
        return page;
    }

    // The intro is the page's direct GXLayerJson child that is not the title layout. It is found
    // while hidden too, which lets tests ask about it after it has ended.
    GXLayerJson* findIntro() const {
        for (engine::Node* child : page->getChildren())
            if (auto* layout = dynamic_cast<GXLayerJson*>(child); layout && layout != page->getSceneJson()) return layout;
        return nullptr;
    }
    GXSprite* skipButton() const { return findSprite(page, kSkipPicture); }
    engine::LayerColor* fadeLayer() const {
        for (engine::Node* child : page->getChildren())
            if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) return layer;
        return nullptr;
    }
    // Recognises the bar by its music button, so a toolbar without one is passed over.
    TRToolbar* toolbar() const {
        for (engine::Node* child : page->getChildren())
            if (auto* bar = dynamic_cast<TRToolbar*>(child); bar && bar->getButtonByTag(TOOLBAR_BUTTON_MUSIC)) return bar;
        return nullptr;
    }
    GXSprite* playButton() const { return page->getSceneJson()->getSubSprite("play"); }
    /// Which intro scenes are visible, as "001", "002", "003" in order.
    std::string visibleScenes() const {
        // Names are joined without a separator: scenes one and two together would read "001002".
        // Comparing with "002" therefore also proves that the other two are hidden.
        std::string shown;
        for (const char* name : {"001", "002", "003"})
            if (findIntro()->getSubNode(name)->isVisible()) shown += name;
        return shown;
    }
    // Payloads stay in the order they were sent, so one comparison checks the events, their number
    // and their order.
    std::vector<std::string> events() const {
        std::vector<std::string> payloads;
        for (const engine::JavaRequest& request : host.requestsFor(ACTION_ANALYTICS_EVENT)) payloads.push_back(request.payload);
        return payloads;
    }
    size_t requests(int action) const { return host.requestsFor(action).size(); }
    /// Skips the intro (a later start's skip button) and waits for the play button's spin-in.
    void toTitleScreen() {
        // The skip button must take taps 0.1 s after the entry. On a first start it does not, so
        // callers set FIRST_SKIP to false before enter().
        app.step(0.1);
        app.tapNode(skipButton());
        // 0.6 s of fading, then the play button's spin-in, which is over 3 s into the title
        // screen, and 0.1 s to spare.
        app.step(kToTitle + 3.1);
    }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    // Set by enter(); null until then.
    PBase* page = nullptr;
};

// ---- the intro ----

struct Language {
    int code;
    // How long each scene stands before its fade to black begins; the fades come on top.
    double seconds[3];
};

// The printed text becomes the test's name suffix, such as "Language1", so it may hold only
// characters allowed in a test name.
void PrintTo(const Language& l, std::ostream* os) { *os << "Language" << l.code; }

class WelcomeIntroTest : public WelcomeTest, public ::testing::WithParamInterface<Language> {};

// The times add up along the whole intro. In language 1 the second scene appears at 11.3 s and its
// narration at 11.6, the third at 18.9 and 19.2, and the intro ends at 30.2. Each check stands
// close to one of these moments, so a changed fade or scene length moves all later ones.
TEST_P(WelcomeIntroTest, ScenesLastByLanguageAndTheIntroEndsByItselfWithoutCountingASkip) {
    ConfigLanguageSetting::instance()->setCurLanguage(GetParam().code);
    const double* d = GetParam().seconds;
    enter();
    EXPECT_TRUE(started("Title:001"));
    EXPECT_EQ(visibleScenes(), "001");

    // 0.05 s before the first scene's time is up, the fade must not have begun. The next step
    // lands where the screen is fully black and the pictures have been swapped.
    app.step(d[0] - 0.05);
    EXPECT_EQ(fadeLayer()->getOpacity(), 0);
    app.step(kFade + 0.05);
    EXPECT_EQ(visibleScenes(), "002");
    EXPECT_EQ(findIntro()->getSubSkeleton("TRSpine_2")->getAnimationName(0), "animation");
    // The picture changes under black, but the narration waits until the screen is clear again,
    // one more kFade later.
    EXPECT_FALSE(started("Title:002"));
    app.step(kFade);
    EXPECT_TRUE(started("Title:002"));
    EXPECT_EQ(fadeLayer()->getOpacity(), 0);

    // The second scene's time counts from the end of the fade that revealed it: 11.6 + 7 + 0.3 =
    // 18.9 s in language 1, and this step stops at 18.95.
    app.step(d[1] + kFade + 0.05);
    EXPECT_EQ(visibleScenes(), "003");
    app.step(kFade);
    EXPECT_TRUE(started("Title:003"));
    EXPECT_GT(findIntro()->getSubNode("cloud")->getPositionX(), 0.0f) << "\"003cloud\" plays";

    // Stops 0.05 s short of the end, as the step before overshot the fade by 0.05. The following
    // 0.15 s goes 0.1 s past it.
    app.step(d[2] - 0.1);
    EXPECT_TRUE(events().empty());
    app.step(0.15);
    EXPECT_EQ(events(), std::vector<std::string>{"animation"});
    // The button is switched off as the closing fade begins, so a late tap cannot turn a finished
    // intro into a skipped one.
    EXPECT_FALSE(skipButton()->isEnabled());
    app.step(kToTitle);
    EXPECT_FALSE(findIntro()->isVisible());
    EXPECT_EQ(fadeLayer()->getOpacity(), 0);
    EXPECT_EQ(GameSaveData::getInstance()->getSkipTimes(), 0);
    // The third narration lasts 12 s and in language 1 has played for about 11.7 s here. The
    // intro's own end leaves it sounding, where a skip would have stopped it.
    EXPECT_FALSE(stopped("Title:003"));
    EXPECT_EQ(requests(ACTION_SHOW_MORE_GAME_BUTTON), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, WelcomeIntroTest,
                         ::testing::Values(Language{1, {11, 7, 11}}, Language{0, {6, 6, 8}}),
                         ::testing::PrintToStringParamName());

/// Whether this is the first start ever.
class WelcomeSkipButtonTest : public WelcomeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WelcomeSkipButtonTest, OnTheFirstStartItComesIn2_6SecondsAfterTheEntryElseItIsThereAtOnce) {
    const bool firstStart = GetParam();
    // A missing key stands for the first start, so that case writes nothing.
    if (!firstStart) engine::UserDefault::getInstance()->setBoolForKey("FIRST_SKIP", false);
    enter();
    // Read with true as the default, so false proves that the entry itself stored the value, and
    // the next start will count as a later one.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("FIRST_SKIP", true));
    GXSprite* skip = skipButton();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getParent(), findIntro());
    EXPECT_EQ(skip->getOpacity(), firstStart ? 0 : 255);
    EXPECT_EQ(skip->isEnabled(), !firstStart);

    // Just before the 2.6 s mark. On a first start the tap must be ignored, while on a later start
    // the same tap is the skip.
    app.step(2.55);
    app.tapNode(skip);
    EXPECT_EQ(GameSaveData::getInstance()->getSkipTimes(), firstStart ? 0 : 1);
    if (!firstStart) return;
    EXPECT_EQ(skip->getOpacity(), 0);
    // At 2.7 s the button is part way through its fade-in and still takes no taps; by 2.85 s it is
    // opaque and enabled.
    app.step(0.15);
    EXPECT_GT(skip->getOpacity(), 0);
    EXPECT_FALSE(skip->isEnabled());
    app.step(0.15);
    EXPECT_EQ(skip->getOpacity(), 255);
    EXPECT_TRUE(skip->isEnabled());
    app.tapNode(skip);
    EXPECT_EQ(GameSaveData::getInstance()->getSkipTimes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, WelcomeSkipButtonTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "First" : "Later"; });

TEST_F(WelcomeTest, ASkipDuringASceneChangeFadesOnFromWhereItIsAndNoFurtherSceneStarts) {
    ConfigLanguageSetting::instance()->setCurLanguage(0);
    engine::UserDefault::getInstance()->setBoolForKey("FIRST_SKIP", false);
    enter();
    // The first scene lasts 6 s in language 0, so this is the middle of the 0.3 s fade to black.
    app.step(6.0 + 0.15);
    const uint8_t halfway = fadeLayer()->getOpacity();
    // Unless the fade is really under way, the comparison after the tap would prove nothing.
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 255);
    app.tapNode(skipButton());
    // The skip carries on from the darkness already reached; starting again from clear would show
    // as a flash.
    EXPECT_GE(fadeLayer()->getOpacity(), halfway);
    EXPECT_TRUE(stopped("Title:001"));
    EXPECT_TRUE(started("Common:button"));
    EXPECT_EQ(GameSaveData::getInstance()->getSkipTimes(), 1);
    EXPECT_EQ(events(), std::vector<std::string>{"animation"});

    // Longer than the closing fade and the second scene's 6 s together, so a scene timer that
    // survived the skip would show up in the checks below.
    app.step(10.0);
    EXPECT_FALSE(started("Title:002"));
    EXPECT_FALSE(findIntro()->isVisible());
    // The swap due at 6.3 s never took place. The scenes keep their own visible flags although the
    // intro around them is hidden.
    EXPECT_EQ(visibleScenes(), "001");
    EXPECT_EQ(events().size(), 1u);
    EXPECT_EQ(fadeLayer()->getOpacity(), 0);
}

// ---- the title screen ----

TEST_F(WelcomeTest, TheTitleScreenBringsTheToolbarTheLogoAndThePlayButtonWhichOpensTheRestaurant) {
    engine::UserDefault::getInstance()->setBoolForKey("FIRST_SKIP", false);
    enter();
    TRToolbar* bar = toolbar();
    ASSERT_NE(bar, nullptr);
    // The bar waits 80 units from its place until the title screen slides it in, so its resting
    // point is worked out before anything moves.
    const engine::Vec2 rest = bar->getPosition() + engine::Vec2(0, 80);
    GXSprite* play = playButton();
    EXPECT_FLOAT_EQ(play->getScale(), 0.0f);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("songshenCN")->isVisible());
    GXSkeletonAnimation* logo = page->getSceneJson()->getSubSkeleton("logo");

    app.step(0.1);
    app.tapNode(skipButton());
    // From here the title screen's clock runs at 0.05 s, then 0.15, 0.65 and 1.15. The logo has
    // changed from entering to idling by 0.65, when the bar is still moving, and the bar is at
    // rest by 1.15.
    app.step(kToTitle + 0.05);
    EXPECT_TRUE(started("Common:004"));
    app.step(0.1);
    EXPECT_EQ(logo->getAnimationName(0), "aniEnter");
    EXPECT_FALSE(play->isEnabled());
    app.step(0.5);
    EXPECT_EQ(logo->getAnimationName(0), "aniIdle");
    EXPECT_TRUE(logo->isAnimationLoop(0));
    EXPECT_GT(bar->getPosition().distance(rest), 1.0f);
    app.step(0.5);
    EXPECT_LT(bar->getPosition().distance(rest), 0.01f);

    // The play button spins in from 1.5 s to 3 s and takes taps only then.
    app.tapNode(play);
    EXPECT_FALSE(started("Common:button1"));
    // Reaches 3.15 s, past the end of the spin-in. The button is already breathing, so its scale
    // may be anywhere from 0.95 to 1.
    app.step(2.0);
    EXPECT_TRUE(play->isEnabled());
    EXPECT_FLOAT_EQ(play->getRotation(), 0.0f);
    EXPECT_NEAR(play->getScale(), 1.0f, 0.06f) << "breathing by 0.95";

    app.tapNode(play);
    EXPECT_TRUE(started("Common:button1"));
    EXPECT_FALSE(play->isEnabled());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("start_animation_times", 0), 1);
    // Loading starts about 1 s after the tap: not yet at 0.95 s, but by 1.05 s.
    app.step(0.95);
    EXPECT_FALSE(Loading::s_isLoading);
    app.step(0.1);
    EXPECT_TRUE(Loading::s_isLoading);
    app.step(5.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

// One build to imitate: the store and channel names given to the host, and the buttons expected
// for them. The name is also the test's name suffix.
struct Distribution {
    const char* name;
    const char* store;
    const char* channel;
    bool info;
    bool forParents;
    bool more;
};

void PrintTo(const Distribution& d, std::ostream* os) { *os << d.name; }

class WelcomeDistributionTest : public WelcomeTest, public ::testing::WithParamInterface<Distribution> {};

TEST_P(WelcomeDistributionTest, StoresAndChannelsChangeTheInfoForParentsAndMoreButtons) {
    const Distribution& d = GetParam();
    // The toolbar's buttons are already checked right after enter(), so the host must know both
    // names before the page is built.
    host.setStoreName(d.store);
    host.setChannelName(d.channel);
    engine::UserDefault::getInstance()->setBoolForKey("FIRST_SKIP", false);
    enter();
    EXPECT_EQ(toolbar()->getButtonByTag(126) != nullptr, d.info);
    GXSprite* more = findSprite(page, "button/more.png");
    ASSERT_EQ(more != nullptr, d.more);
    if (more) {
        EXPECT_FALSE(more->isVisible());
    }

    toTitleScreen();
    GXSprite* forParents = findSprite(page, "button/forParents.png");
    // A button that is missing and one that is merely hidden both count as not shown.
    EXPECT_EQ(forParents && forParents->isVisible(), d.forParents);
    if (!more) return;
    EXPECT_TRUE(more->isVisible());
    app.tapNode(more);
    const std::vector<engine::JavaRequest> sent = host.requestsFor(ACTION_MORE_BUTTON);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, "");
}

INSTANTIATE_TEST_SUITE_P(
    Distributions, WelcomeDistributionTest,
    ::testing::Values(Distribution{"GooglePlay", "GOOGLE_PLAY", "", true, true, false},
                      Distribution{"ChinaTelecom", "China_Telecom", "", false, false, false},
                      Distribution{"Vivo", "VIVO", "", false, true, false},
                      Distribution{"Oppo", "OPPO", "OPPO", true, true, true}),
    ::testing::PrintToStringParamName());

TEST_F(WelcomeTest, TheLegalLinksOpenTheMakersPagesInTheLanguage) {
    struct Case {
        int language;
        int tag;
        const char* path;  // null: nothing opens
    };
    const Case cases[] = {
        {0, 133, "/privacy_policy.html"}, {1, 133, "/privacy_policy_zh.html"}, {0, 134, "/terms_of_use.html"},
        {1, 134, "/terms_of_use_zh.html"}, {0, 135, nullptr},
    };
    engine::UserDefault::getInstance()->setBoolForKey("FIRST_SKIP", false);
    enter();
    toTitleScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + " in language " + std::to_string(c.language));
        // The language changes while the page stays open, so the address has to be chosen at the
        // tap and not when the toolbar is built.
        ConfigLanguageSetting::instance()->setCurLanguage(c.language);
        // Drops the requests of the case before, so the count below belongs to this tap alone.
        host.clearRequests();
        app.tapNode(toolbar()->getButtonByTag(c.tag));
        const std::vector<engine::JavaRequest> opened = host.requestsFor(ACTION_OPEN_URL);
        ASSERT_EQ(opened.size(), c.path ? 1u : 0u);
        if (c.path) {
            EXPECT_EQ(opened[0].payload, std::string(buildsettings::kWebSiteUrl) + c.path + "|||1");
        }
    }
}

TEST_F(WelcomeTest, TheInfoButtonOpensTheInfoDialogOverThePage) {
    // A minimal layout for the dialog, in place before the tap that opens it. The close sprite
    // borrows the play button's picture.
    app.writeAsset("game/json/infoDialog02.json",
                   testsupport::layoutFile(testsupport::panel("root").size(600, 400).child(
                       testsupport::sprite("close", "button/play.png"))));
    engine::UserDefault::getInstance()->setBoolForKey("FIRST_SKIP", false);
    enter();
    toTitleScreen();
    app.tapNode(toolbar()->getButtonByTag(126));
    // The dialog is added to the running scene beside the page, so a search below the page would
    // miss it.
    const auto& children = engine::Director::getInstance()->getRunningScene()->getChildren();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                            [](const engine::Node* child) { return dynamic_cast<const TRModalDialog*>(child); }));
}

class WelcomeWideTest : public WelcomeTest {
protected:
    WelcomeWideTest() : WelcomeTest(wideScreen()) {}
    // Static, because it is called for the base class's argument, before this object is built.
    static testsupport::TestApp::Options wideScreen() {
        testsupport::TestApp::Options options;
        options.frameWidth = 2340;
        options.frameHeight = 1080;
        return options;
    }
};

TEST_F(WelcomeWideTest, ScalesTheIntroUpAndTheTitleSkeletonDown) {
    // On a narrower screen the two scales below would not apply, so the test stops here if the
    // frame is not taken for a wide one.
    ASSERT_TRUE(Common::isWideScreenDevice());
    enter();
    EXPECT_FLOAT_EQ(findIntro()->getScale(), 1.2f);
    // The title layout has a TRSpine_2 of its own, apart from the one the intro shows in its
    // second scene.
    EXPECT_FLOAT_EQ(page->getSceneJson()->getSubSkeleton("TRSpine_2")->getScale(), 0.8f);
}

}  // namespace
