// The tutorial overlay of the side pages: its build from a panel, its touch gate, the voice line with the
// talk, the way on when no talk can follow, and a voice that ends after the overlay has gone.

#include <memory>
#include <tuple>

#include "app/Common.h"
#include "audio/SoundTemplate.h"
#include "characters/GameTech.h"
#include "characters/ModelFixture.h"
#include "config/ConfigDataTemplate.h"
#include "engine/Layer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/AnimationState.h"
#include "support/SoundFixtures.h"

using modeltest::ModelScene;

namespace {

constexpr const char* kIconFile = "tech/icon.png";
constexpr float kBubbleOpening = 0.3f;  // the fixture bubble's "aniStart"
// The tests look at the talk 0.4 and 0.5 s into the voice and again after its end, so this length
// must stay above 0.5 s for those looks to fall inside it.
constexpr float kVoiceSeconds = 1.0f;
// The two positions add up to (600, 160), where the character is expected to stand.
const engine::Vec2 kPanelPosition(100, 40);
const engine::Vec2 kPlaceholderPosition(500, 120);

/// A character of the row with a body, its idle, automatic and click animations and "aniTalk".
void writeTalkingCharacter(const testsupport::TestApp& app, const std::string& modelName) {
    // The row is dereferenced unchecked, so the name must be a key of the model table. Taking the
    // skeleton path and animation names from that row keeps the written file in step with what the
    // model asks for.
    const ModelConfig& row = *ConfigDataTemplate<ModelConfig>::find(modelName);
    modeltest::SkeletonWriter()
        .bone("zui", 0, 300)
        .page(modelName + ".png")
        .region("body", modeltest::kBlue)
        .attachment("body", "body", "body", 0, 200, 160, 400)
        .animation("aniIdle", 2.0f)
        .animation("aniTalk", 0.5f)
        .animations(row.autoAnimations, 1.0f)
        .animations(row.clickAnimations, 1.0f)
        .write(app, row.skeletonFile);
}

/// Rebuilds the sound table from its rows as the edit leaves them; an edit returning false drops the row.
template <typename Edit>
void editSoundTable(Edit edit) {
    // The rows are copied by value before Release, so the edit works on data that does not depend
    // on the table being emptied.
    std::vector<SoundTemplate> rows;
    for (const auto& entry : ConfigDataTemplate<SoundTemplate>::getMapData()) rows.push_back(*entry.second);
    ConfigDataTemplate<SoundTemplate>::Release();
    // A failed assertion returns only from this helper, not from the calling test. It guards the
    // adds below against mixing with rows that are still in the table.
    ASSERT_TRUE(ConfigDataTemplate<SoundTemplate>::needsBuild());
    // The edit takes the row by reference, so what it changes is in place before the row is added
    // back.
    for (SoundTemplate& row : rows)
        if (edit(row)) ConfigDataTemplate<SoundTemplate>::add(row);
}

// Puts a tap-counting page on the scene and, on it, a panel whose placeholder holds an icon. The
// nodes form one chain from scene to icon, while the overlay under test is added to the page by
// each test.
class GameTechTest : public ModelScene {
protected:
    void SetUp() override {
        ModelScene::SetUp();
        writeTalkingCharacter(app, "mirra");
        writeTalkingCharacter(app, "fox");
        modeltest::writePicture(app, kIconFile, modeltest::kRed);

        page = engine::createAutoreleased<GXLayer>();
        page->setClickAble(true);
        page->setCustomizeTouchRect(engine::Rect(0, 0, 1363, 768), false);
        // Only taps that get past the overlay reach this handler, so pageTaps measures what the
        // overlay lets through.
        page->setOnClick([this](engine::Node*, GXTouchEvent*) { ++pageTaps; });
        scene->addChild(page);

        panel = engine::createAutoreleased<GXLayer>();
        panel->setPosition(kPanelPosition);
        placeholder = engine::Node::create();
        placeholder->setName("ph");
        placeholder->setPosition(kPlaceholderPosition);
        // The four scales, 0.5 and 0.6 here and 0.7 and 0.8 on the icon, all differ, so a swapped
        // axis or a mix-up of placeholder and icon shows up in the checks.
        placeholder->setScaleX(0.5f);
        placeholder->setScaleY(0.6f);
        icon = GXSprite::create(kIconFile, true);
        icon->setName("icon");
        icon->setScaleX(0.7f);
        icon->setScaleY(0.8f);
        placeholder->addChild(icon);
        panel->addChild(placeholder);
        page->addChild(panel);
    }

    /// The overlay of the character over the page, as the pages add it.
    GameTech* addOverlay(int character) {
        // A null from create is handed on unchanged, so callers assert on the result before using
        // it. The overlay joins the page after the panel.
        GameTech* overlay = GameTech::create(panel, "ph", character, "icon");
        if (overlay) page->addChild(overlay);
        return overlay;
    }
    /// Writes the voice of the key at the test's length.
    void writeVoice(const std::string& key) const {
        // Only the first of the colon-separated files is written: "a:b" gives "a". Without a
        // colon, find returns npos and substr takes the whole string.
        const std::string files = ConfigDataTemplate<SoundTemplate>::find(key)->files;
        app.writeAsset(files.substr(0, files.find(':')), testsupport::wavBytes(kVoiceSeconds));
    }
    // The counter lives in the fixture and not in the overlay, so a late call after the overlay
    // has gone would still be counted and not touch freed memory.
    std::function<void()> countDone() {
        return [this] { ++dones; };
    }
    // The talk runs on track 1, apart from the idle and click animations on track 0. Tests check
    // the entry for null before they read it.
    static engine::TrackEntry* talkOf(GameTech* overlay) {
        return overlay->getCharacter()->getSkeleton()->getState()->getCurrent(1);
    }

    GXLayer* page = nullptr;
    GXLayer* panel = nullptr;
    engine::Node* placeholder = nullptr;
    GXSprite* icon = nullptr;
    int pageTaps = 0;
    int dones = 0;
};

// The placeholder lends the character its place and scale and the icon lends the bubble its
// picture and scale, after which panel and placeholder are hidden.
TEST_F(GameTechTest, StandsTheCharacterAtThePlaceholderOverADimmedHiddenPanel) {
    GameTech* overlay = addOverlay(MODEL_MIRRA);
    ASSERT_NE(overlay, nullptr);
    app.stepFrames(1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(placeholder->isVisible());

    Model* character = overlay->getCharacter();
    EXPECT_EQ(character->getParent(), overlay);
    EXPECT_EQ(character->getLocalZOrder(), 999);
    // The character hangs on the overlay and not on the panel, so its position must include the
    // panel's own: 100 + 500 = 600 across and 40 + 120 = 160 up.
    EXPECT_FLOAT_EQ(character->getPosition().x, kPanelPosition.x + kPlaceholderPosition.x);
    EXPECT_FLOAT_EQ(character->getPosition().y, kPanelPosition.y + kPlaceholderPosition.y);
    EXPECT_FLOAT_EQ(character->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(character->getScaleY(), 0.6f);
    EXPECT_EQ(character->getSkeleton()->getAnimationName(0), "aniIdle");

    // The unchecked cast relies on the icon sprite being the first child of the bubble.
    auto* bubbleIcon = static_cast<GXSprite*>(character->getIdealBubble()->getChildren().front());
    EXPECT_EQ(bubbleIcon->getSpriteFileName(), kIconFile);
    EXPECT_FLOAT_EQ(bubbleIcon->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(bubbleIcon->getScaleY(), 0.8f);

    // The dimming layer is searched for by its type, since its place among the overlay's children
    // is not fixed here.
    engine::LayerColor* dim = nullptr;
    for (engine::Node* child : overlay->getChildren())
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) dim = layer;
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(dim->getOpacity(), 150);
    EXPECT_EQ(dim->getContentSize(), overlay->getContentSize());
}

TEST_F(GameTechTest, WithoutPanelPlaceholderIconOrCharacterThereIsNoOverlay) {
    struct Case {
        const char* what;
        bool withPanel;
        const char* placeholderName;
        const char* iconName;
        int character;
    };
    // Each case spoils one argument and keeps the other three valid, so a null result can be put
    // down to that argument.
    const Case cases[] = {
        {"no panel", false, "ph", "icon", MODEL_MIRRA},
        {"no placeholder", true, "other", "icon", MODEL_MIRRA},
        {"no icon", true, "ph", "other", MODEL_MIRRA},
        {"no character", true, "ph", "icon", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GameTech::create(c.withPanel ? panel : nullptr, c.placeholderName, c.character, c.iconName),
                  nullptr);
    }
}

TEST_F(GameTechTest, SwallowsEveryTapUntilFadedOutThenLetsThemThrough) {
    GameTech* overlay = addOverlay(MODEL_MIRRA);
    ASSERT_NE(overlay, nullptr);
    // Three points near the corners and one near the middle, all inside the page's 1363 by 768
    // touch area, so an uncounted tap means the overlay took it.
    const engine::Vec2 points[] = {{5, 5}, {1350, 760}, {680, 380}, {5, 760}};
    for (const engine::Vec2& point : points) {
        app.tap(point);
        app.stepFrames(1);
    }
    EXPECT_EQ(pageTaps, 0);

    overlay->FadeOut();
    app.step(0.3);
    // The faded overlay is still a child of the page, so the taps below pass through a present but
    // invisible node.
    EXPECT_EQ(overlay->getParent(), page);
    EXPECT_EQ(overlay->getOpacity(), 0);
    for (const engine::Vec2& point : points) {
        app.tap(point);
        app.stepFrames(1);
    }
    // One tap for each of the four points; the four swallowed earlier are not delivered late.
    EXPECT_EQ(pageTaps, 4);
}

TEST_F(GameTechTest, ThePhotoAlbumVoiceIsTalkedToItsEndAndThenDoneRunsOnce) {
    // The file must exist before showBubble, which starts the voice within the call, as the play
    // count right after it shows.
    writeVoice("P004:002");
    GameTech* overlay = addOverlay(MODEL_MIRRA);
    ASSERT_NE(overlay, nullptr);
    overlay->showBubble(GAME_PHOTO_ALBUM, countDone());
    EXPECT_EQ(plays("P004:002"), 1);
    app.step(0.5);
    ASSERT_NE(talkOf(overlay), nullptr);
    EXPECT_EQ(overlay->getCharacter()->getSkeleton()->getAnimationName(1), "aniTalk");
    EXPECT_TRUE(overlay->getCharacter()->getSkeleton()->isAnimationLoop(1));
    EXPECT_EQ(dones, 0);

    // Brings the time since the start to 0.5 + 0.6 = 1.1 s, just past the end of the 1 s voice.
    app.step(kVoiceSeconds - 0.5 + 0.1);
    EXPECT_EQ(dones, 1);
    // The talk entry stays on its track after the voice, but is no longer looped, is rewound to 0
    // and has time scale 0, so the mouth rests on the first frame.
    engine::TrackEntry* talk = talkOf(overlay);
    ASSERT_NE(talk, nullptr);
    EXPECT_FALSE(overlay->getCharacter()->getSkeleton()->isAnimationLoop(1));
    EXPECT_FLOAT_EQ(talk->getTrackTime(), 0.0f);
    EXPECT_FLOAT_EQ(talk->getTimeScale(), 0.0f);
    app.step(3);
    EXPECT_EQ(dones, 1);
}

TEST_F(GameTechTest, TheSortFoodPagePopsTheBubbleAndPlaysTheClickAnimationOnly) {
    // The voices used by the other pages are all given files, so the silence checked below cannot
    // come from a missing one.
    for (const char* key : {"P004:002", "P006:003", "P007:001", "P008:002"}) writeVoice(key);
    GameTech* overlay = addOverlay(MODEL_MIRRA);
    ASSERT_NE(overlay, nullptr);
    Model* character = overlay->getCharacter();
    app.stepFrames(1);
    const std::string clickAnimation = character->getClickAnimationName();
    ASSERT_FALSE(clickAnimation.empty());

    overlay->showBubble(GAME_NONE, countDone());
    // At 0.3 + 0.2 = 0.5 s the bubble is open, and the fixture's 1 s click animation is still on
    // track 0.
    app.step(kBubbleOpening + 0.2);
    EXPECT_EQ(character->getSkeleton()->getAnimationName(0), clickAnimation);
    EXPECT_TRUE(character->isPopIdeaVisible());
    EXPECT_TRUE(character->getIdealBubble()->getChildren().front()->isVisible());
    EXPECT_TRUE(engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY).empty());
    EXPECT_EQ(character->getSkeleton()->getAnimationName(1), "");
    app.step(5);
    // With GAME_NONE the callback is not run even long after the bubble and the click animation,
    // unlike on the pages that have a voice.
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(character->getSkeleton()->getAnimationName(0), "aniIdle");
}

// ---- no voice end to wait for ----

enum class NoTalk { RowMissing, FileMissing, IdNotPlaying, Pet };
// Indexed by the enum's value, so the names must keep the order of NoTalk.
const char* const kNoTalkNames[] = {"RowMissing", "FileMissing", "IdNotPlaying", "Pet"};

// Pairs a page with the sound key of its voice, so that a case can break exactly that voice.
struct PageOfTest {
    GameNumber page;
    const char* voice;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. The text also becomes part of a test name, which allows only letters, digits and
// underscores.
void PrintTo(NoTalk noTalk, std::ostream* os) { *os << kNoTalkNames[static_cast<int>(noTalk)]; }
void PrintTo(const PageOfTest& p, std::ostream* os) { *os << "Page" << p.page; }

class GameTechNoTalkTest : public GameTechTest, public ::testing::WithParamInterface<std::tuple<NoTalk, PageOfTest>> {};

// Whatever keeps the talk from running, the caller must still get its callback once, or the page
// would wait forever. The switch sets up one such reason for the given page.
TEST_P(GameTechNoTalkTest, DoneRunsOnceWhenTheBubbleHasOpenedAndNothingTalks) {
    const NoTalk reason = std::get<0>(GetParam());
    const PageOfTest side = std::get<1>(GetParam());
    const std::string voice = side.voice;
    int character = MODEL_MIRRA;
    switch (reason) {
        case NoTalk::RowMissing:
            // The file is written while the row still exists, because writeVoice looks up the path
            // in that row.
            writeVoice(voice);
            editSoundTable([&](SoundTemplate& row) { return row.soundKey != voice; });
            break;
        // The row stays but no file is written for it.
        case NoTalk::FileMissing:
            break;
        case NoTalk::IdNotPlaying:
            // A delayed start hands back the key's previous id, long finished here.
            writeVoice(voice);
            // This first play runs out: 1.2 s of steps pass its 1 s length. The delay is set only
            // afterwards, since this play has to start at once to give the key an id.
            Common::sound.play(voice);
            app.step(kVoiceSeconds + 0.2);
            editSoundTable([&](SoundTemplate& row) {
                if (row.soundKey == voice) row.delay = 0.5f;
                return true;
            });
            break;
        case NoTalk::Pet:
            // Row and file are both in order here; the character alone is the reason for no talk.
            writeVoice(voice);
            character = MODEL_FOX;
            break;
    }
    GameTech* overlay = addOverlay(character);
    ASSERT_NE(overlay, nullptr);
    overlay->showBubble(side.page, countDone());

    // Stops at 0.2 s, before the bubble has opened at 0.3 s; the next step reaches 0.4 s. Together
    // they tie the callback to the opening and not to the call itself.
    app.step(kBubbleOpening - 0.1);
    EXPECT_EQ(dones, 0);
    app.step(0.2);
    EXPECT_EQ(dones, 1);
    // Runs on for 2 s, longer than a voice lasts, to catch a second call from a voice end.
    app.step(kVoiceSeconds + 1);
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(overlay->getCharacter()->getSkeleton()->getAnimationName(1), "");
    EXPECT_TRUE(app.logContains("GameTech:"));
}

// Four reasons times four pages give 16 tests.
INSTANTIATE_TEST_SUITE_P(
    SidePages, GameTechNoTalkTest,
    ::testing::Combine(::testing::Values(NoTalk::RowMissing, NoTalk::FileMissing, NoTalk::IdNotPlaying, NoTalk::Pet),
                       ::testing::Values(PageOfTest{GAME_PHOTO_ALBUM, "P004:002"},
                                         PageOfTest{GAME_WASH_DISHES, "P006:003"},
                                         PageOfTest{GAME_REWARD_ROOM, "P007:001"},
                                         PageOfTest{GAME_RECIPE_BOOK, "P008:002"})),
    [](const ::testing::TestParamInfo<GameTechNoTalkTest::ParamType>& param) {
        // Joins both printed parts, as in "Pet_Page" followed by the page, which keeps each test
        // name unique.
        return ::testing::PrintToString(std::get<0>(param.param)) + "_" +
               ::testing::PrintToString(std::get<1>(param.param));
    });

// ---- a voice that outlives its overlay ----

TEST_F(GameTechTest, AVoiceEndingAfterItsOverlayLeftThePageChangesNothing) {
    writeVoice("P004:002");
    GameTech* overlay = addOverlay(MODEL_MIRRA);
    ASSERT_NE(overlay, nullptr);
    // The extra reference keeps the overlay alive after it leaves the page, so its talk can still
    // be read; the release at the end balances it.
    overlay->retain();
    overlay->showBubble(GAME_PHOTO_ALBUM, countDone());
    app.step(0.4);
    overlay->removeFromParent();
    // Reaches 1.4 s, past the voice's end at 1 s, with the overlay off the page since 0.4 s.
    app.step(kVoiceSeconds);
    EXPECT_EQ(dones, 0);
    // A handled voice end would have switched the loop off, so a loop still set shows that the end
    // was ignored.
    EXPECT_TRUE(overlay->getCharacter()->getSkeleton()->isAnimationLoop(1));
    overlay->release();
}

TEST_F(GameTechTest, AVoiceEndingAfterItsOverlayWasFreedChangesNothing) {
    writeVoice("P004:002");
    {
        // Never added to a page: it goes with the frame's autorelease pool, its voice still sounding.
        GameTech* overlay = GameTech::create(panel, "ph", MODEL_MIRRA, "icon");
        ASSERT_NE(overlay, nullptr);
        overlay->showBubble(GAME_PHOTO_ALBUM, countDone());
    }
    // The first frames free the overlay and the voice ends later within these 1.2 s, so its end
    // arrives with no overlay left to receive it.
    app.step(kVoiceSeconds + 0.2);
    EXPECT_EQ(plays("P004:002"), 1);
    EXPECT_EQ(dones, 0);
}

}  // namespace
