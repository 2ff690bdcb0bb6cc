// Label copies and clones, message texts on labels, particles beside a node, sounds unless sounding and the
// count-down.

#include <filesystem>
#include <string>
#include <vector>

#include "app/Common.h"
#include "base/Log.h"
#include "config/ConfigDataTemplate.h"
#include "config/ConfigLanguageSetting.h"
#include "config/MessageTemplate.h"
#include "engine/Layer.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "state/MessageRows.h"
#include "state/ParticleSystemQuadEx.h"
#include "support/ImageFixtures.h"
#include "support/ParticleFixtures.h"
#include "support/SoundLog.h"

using engine::Label;
using engine::Node;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// The path is relative to the assets folder; SetUp puts a font there, and the tests compare copied
// labels with this same string.
constexpr const char* kFont = "fonts/title.ttf";
constexpr int kEnglish = 0;
constexpr int kChinese = 1;

// Gives each test a font, four message rows and a layer inside the running scene, so that actions
// started on the layer's children are stepped with the app.
class GameUtilsLabelsTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        const std::filesystem::path font = app.assetsPath() + kFont;
        // The folder must exist before the link is made. Creating the link does not check its
        // target, so these tests need that font installed on the machine.
        std::filesystem::create_directories(font.parent_path());
        std::filesystem::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", font);
        // The tests also rely on what is absent here: "common:fine" and "usestar:none" must stay
        // without a row.
        statetest::writeMessages(app, {{"common:perfect", "Perfect message"},
                                       {"common:great", "Great message"},
                                       {"common:good", "Good message"},
                                       {"usestar:title003", "Use hearts?"}});
        page = engine::Layer::create();
        scene->addChild(page);
    }

    /// A TrueType label with an outline of 3 and every property the copies take set apart from its default.
    static Label* styledLabel(const std::string& text) {
        // Values that come in pairs differ from each other, such as 1.5 and 0.5 for the scales, so
        // a copy that swaps the axes is caught as well as one that forgets them.
        Label* label = Label::createWithTTF(text, kFont, 30, engine::Size(300, 60), engine::TextHAlignment::RIGHT,
                                            engine::TextVAlignment::BOTTOM);
        label->enableOutline(engine::Color4B::BLACK, 3);
        label->setTextColor(engine::Color4B(10, 20, 30, 255));
        label->setOpacity(120);
        label->setScaleX(1.5f);
        label->setScaleY(0.5f);
        label->setRotationSkewX(10.0f);
        label->setRotationSkewY(-20.0f);
        label->setAnchorPoint(Vec2(0.2f, 0.8f));
        label->setPosition(40, 50);
        label->setLocalZOrder(6);
        // This size is kept apart from the TrueType size of 30: the copy test reads back 22 and
        // the clone test still reads 30.
        label->setSystemFontSize(22);
        return label;
    }

    static bool inMessageTable(const std::string& key) {
        // Counting does not insert, unlike the index operator of a map, so the check itself cannot
        // create the row it looks for.
        return ConfigDataTemplate<MessageTemplate>::getMapData().count(key) > 0;
    }

    engine::Layer* page = nullptr;
};

TEST_F(GameUtilsLabelsTest, ClonesTakeTheLookAndARatingTextWithItsOutline) {
    struct Case {
        const char* word;
        bool fromTable;
        const char* text;
        int outline;
    };
    // The word is looked up as "common:" plus the word. Each rating has its own outline, and a
    // word without a row keeps the source's text but still gets an outline of 4. With the table
    // off there is no outline at all; the source's 3 is not taken over in any case.
    const Case cases[] = {
        {"perfect", true, "Perfect message", 8},
        {"great", true, "Great message", 6},
        {"good", true, "Good message", 5},
        {"fine", true, "own text", 4},
        {"perfect", false, "own text", 0},
    };
    Label* source = styledLabel("own text");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.word << (c.fromTable ? " from the table" : ""));
        Label* clone = GameUtils::cloneTTFLabel(source, c.word, c.fromTable);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->getString(), c.text);
        EXPECT_EQ(clone->getOutlineSize(), c.outline);
        EXPECT_EQ(clone->getTTFConfig().fontFilePath, kFont);
        EXPECT_EQ(clone->getTTFConfig().fontSize, 30.0f);
        EXPECT_EQ(clone->getDimensions(), engine::Size(300, 60));
        EXPECT_EQ(clone->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
        EXPECT_EQ(clone->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
        EXPECT_EQ(clone->getTextColor(), engine::Color4B(10, 20, 30, 255));
        EXPECT_EQ(clone->getOpacity(), 120);
        EXPECT_EQ(clone->getScaleX(), 1.5f);
        EXPECT_EQ(clone->getScaleY(), 0.5f);
        EXPECT_EQ(clone->getRotationSkewX(), 10.0f);
        EXPECT_EQ(clone->getRotationSkewY(), -20.0f);
        EXPECT_EQ(clone->getParent(), nullptr) << "the caller places it";
    }
    EXPECT_FALSE(inMessageTable("common:fine")) << "a word without message adds no row";
    // A null source gives null even for a word that has a message.
    EXPECT_EQ(GameUtils::cloneTTFLabel(nullptr, "good", true), nullptr);
}

TEST_F(GameUtilsLabelsTest, CopiesTakeOnlyALabelChildOfTheName) {
    Node* source = Node::create();
    Label* original = styledLabel("score");
    original->setName("score");
    source->addChild(original, 6);
    // A child whose name matches but which is no label, to show that the type is checked as well
    // as the name.
    GXSprite* picture = GXSprite::create();
    picture->setName("picture");
    source->addChild(picture);
    const engine::Color3B red(255, 0, 0);

    // These four calls must each do nothing: wrong type, unknown name, no source, no target. The
    // page is still empty afterwards.
    GameUtils::copyLabel(source, page, "picture", red);
    GameUtils::copyLabel(source, page, "missing", red);
    GameUtils::copyLabel(nullptr, page, "score", red);
    GameUtils::copyLabel(source, nullptr, "score", red);
    EXPECT_EQ(page->getChildrenCount(), 0);

    GameUtils::copyLabel(source, page, "score", red);
    ASSERT_EQ(page->getChildrenCount(), 1);
    // Finding the copy by name also proves that the name was carried over.
    auto* copy = dynamic_cast<Label*>(page->getChildByName("score"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->getString(), "score");
    // The colour comes from the argument and not from the original, whose text colour is (10, 20,
    // 30).
    EXPECT_EQ(copy->getColor(), red);
    EXPECT_EQ(copy->getAnchorPoint(), Vec2(0.2f, 0.8f));
    EXPECT_EQ(copy->getScaleX(), 1.5f);
    EXPECT_EQ(copy->getScaleY(), 0.5f);
    EXPECT_EQ(copy->getPosition(), Vec2(40, 50));
    EXPECT_EQ(copy->getLocalZOrder(), 6);
    EXPECT_EQ(copy->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(copy->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(copy->getTTFConfig().fontFilePath, kFont);
    // Unlike a clone, a copy keeps the outline of its original.
    EXPECT_EQ(copy->getOutlineSize(), 3);
    EXPECT_EQ(copy->getSystemFontSize(), 22.0f);
    EXPECT_EQ(original->getParent(), source) << "the original stays";
}

TEST_F(GameUtilsLabelsTest, MessageTextsChangeTheLabelOnlyForAKnownKey) {
    struct Case {
        const char* name;
        int language;
        bool viaTxt;
        const char* key;
        const char* text;
        const char* systemFont;
    };
    // A fresh label supplies the default font name, the reference for the cases in which the font
    // must stay as it is.
    const std::string ownFont = Label::create()->getSystemFontName();
    // An empty last column means that the font does not change. Only setLabelTxt with a known key
    // in Chinese switches it; with the empty key both text and font stay.
    const Case cases[] = {
        {"set string", kEnglish, false, "usestar:title003", "Use hearts?", ""},
        {"set string, unknown key", kEnglish, false, "usestar:none", "before", ""},
        {"text in English", kEnglish, true, "usestar:title003", "Use hearts?", ""},
        {"text in Chinese", kChinese, true, "usestar:title003", "Use hearts?", "fonts/system.ttf"},
        {"text, empty key", kChinese, true, "", "before", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language lives in a shared instance and outlasts a case, so every case sets it
        // before making the call.
        ConfigLanguageSetting::instance()->setCurLanguage(c.language);
        Label* label = Label::create();
        label->setString("before");
        if (c.viaTxt) {
            GameUtils::setLabelTxt(label, c.key);
        } else {
            GameUtils::setLableString(label, c.key);
        }
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getSystemFontName(), *c.systemFont ? std::string(c.systemFont) : ownFont);
    }
    // Looking up an unknown key must leave the table as it was, or a later lookup would find an
    // empty row.
    EXPECT_FALSE(inMessageTable("usestar:none")) << "a lookup adds no row";
    GameUtils::setLabelTxt(nullptr, "usestar:title003");
    GameUtils::setLableString(nullptr, "usestar:title003");
}

TEST_F(GameUtilsLabelsTest, AParticleJoinsTheParentAtTheNodeKeepingItsSizeOnScreen) {
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, "particles/deco004.plist");
    testsupport::writeSounds(app, {"Effect:deco004"}, 0.1);
    Node* parent = Node::create();
    // The particle has to undo this scale: 2 * 0.5 = 1, its own size on screen.
    parent->setScale(2.0f);
    page->addChild(parent);
    Node* node = Node::create();
    node->setPosition(30, 40);
    parent->addChild(node);

    for (const bool withSound : {false, true}) {
        SCOPED_TRACE(withSound ? "with sound" : "silent");
        // Cleared in each round so that the key can only come from the call below.
        Common::sound.conParams.clear();
        ParticleSystemQuadEx* particle =
            GameUtils::playParticle(node, "particles/deco004.plist", Vec2(5, -10), 42, withSound);
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->getParent(), parent);
        EXPECT_EQ(particle->getLocalZOrder(), 42);
        // The offset is added in the parent's coordinates without regard to its scale: (30 + 5, 40
        // - 10) = (35, 30).
        EXPECT_EQ(particle->getPosition(), Vec2(35, 30));
        EXPECT_FLOAT_EQ(particle->getScale(), 0.5f);
        EXPECT_TRUE(particle->isAutoRemoveOnFinish());
        // The call gets only the path of the particle file, so the sound key is derived from its
        // name: deco004 gives "Effect:deco004".
        EXPECT_EQ(Common::sound.conParams.count("Effect:deco004"), withSound ? 1u : 0u);
    }

    // The missing file is expected here, so logging is switched off for this one call and then
    // back on.
    engine::setLogToStderr(false);
    EXPECT_EQ(GameUtils::playParticle(node, "particles/none.plist", Vec2(), 1, false), nullptr);
    engine::setLogToStderr(true);
    EXPECT_EQ(GameUtils::playParticle(Node::create(), "particles/deco004.plist", Vec2(), 1, false), nullptr)
        << "no parent";
    EXPECT_EQ(GameUtils::playParticle(nullptr, "particles/deco004.plist", Vec2(), 1, false), nullptr);
    // The node itself and one particle from each of the two rounds; the refused calls added
    // nothing. No time has passed, so no particle has finished and removed itself.
    EXPECT_EQ(parent->getChildrenCount(), 3);
}

TEST_F(GameUtilsLabelsTest, ASoundingKeyIsNotStartedAgain) {
    testsupport::writeSounds(app, {"Common:005"}, 0.5);
    testsupport::clearStartedSounds();
    GameUtils::playSound("Common:005");
    // The sound lasts 0.5 s, so the second call at 0.2 s meets it still sounding and is dropped.
    // By 0.8 s it has ended and the third call starts it anew.
    app.step(0.2);
    GameUtils::playSound("Common:005");
    EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({"Common:005"}));
    app.step(0.6);
    GameUtils::playSound("Common:005");
    EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({"Common:005", "Common:005"})) << "ended: again";

    GameUtils::playSound("Common:none");
    EXPECT_EQ(testsupport::startedSounds().size(), 2u) << "a key without row plays nothing";
}

TEST_F(GameUtilsLabelsTest, TheCountDownShowsFourPicturesASecondApartAndEndsAtFiveSeconds) {
    const Strings pictures = {"game/k01_ui/count/num3.png", "game/k01_ui/count/num2.png",
                              "game/k01_ui/count/num1.png", "game/k01_ui/count/go.png"};
    // In the order of the pictures; each sound belongs to the picture at the same index.
    const Strings sounds = {"Common:020", "Common:019", "Common:018", "Common:021"};
    for (size_t i = 0; i < pictures.size(); ++i)
        app.writeAsset(pictures[i], testsupport::encodePng(testsupport::Pixels::filled(20 + 10 * static_cast<int>(i),
                                                                                        20, 255, 255, 0, 255)));
    testsupport::writeSounds(app, sounds, 0.3);

    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "with callback" : "without callback");
        testsupport::clearStartedSounds();
        int calls = 0;
        // The lambda is wrapped because a bare lambda and nullptr have no common type for the
        // conditional. It refers to the local counter, so the count-down must end within this
        // round of the loop.
        GameUtils::playBeginNum(page, withCallback ? std::function<void()>([&calls]() { ++calls; }) : nullptr);
        ASSERT_EQ(page->getChildrenCount(), 1);
        // A raw pointer to the page's only child. The sprite is removed at 5 s, so it is not read
        // after the last step.
        auto* number = dynamic_cast<GXSprite*>(page->getChildren().front());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getLocalZOrder(), 999);
        EXPECT_EQ(number->getPosition(), Vec2(681.5f, 384.0f)) << "the middle of the visible area";
        EXPECT_FLOAT_EQ(number->getScale(), 0.01f);
        EXPECT_EQ(number->getSpriteFileName(), pictures[0]);

        Strings shown;
        app.step(0.9);
        EXPECT_TRUE(testsupport::startedSounds().empty()) << "the first second is silent";
        for (size_t i = 0; i < pictures.size(); ++i) {
            // The samples fall at 1.1, 2.1, 3.1 and 4.1 s, each shortly after a sound has started.
            // The same sprite changes its picture, so one pointer serves for all four.
            app.step(i == 0 ? 0.2 : 1.0);
            shown.push_back(number->getSpriteFileName());
        }
        EXPECT_EQ(shown, pictures);
        EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf(sounds));
        EXPECT_LT(number->getScale(), 1.1f) << "popping in";
        app.step(0.35);  // 4.45 s
        EXPECT_FLOAT_EQ(number->getScale(), 1.0f);

        app.step(0.5);  // 4.95 s
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(page->getChildrenCount(), 1);
        // Now at 5.05 s. The checks on both sides of the five seconds pin down the end, and the
        // sprite goes whether or not there is a callback.
        app.step(0.1);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_EQ(page->getChildrenCount(), 0) << "removed at 5 s";
    }
    GameUtils::playBeginNum(nullptr, nullptr);
}

// None of the pictures is written here. The callback matters most in this case, since whatever
// waits for the count-down would otherwise not go on.
TEST_F(GameUtilsLabelsTest, MissingCountDownPicturesStillCallBackAtFiveSeconds) {
    int calls = 0;
    // Logging stays off during the steps too, as the later pictures are only needed while the
    // count-down runs.
    engine::setLogToStderr(false);
    GameUtils::playBeginNum(page, [&calls]() { ++calls; });
    // The same two moments as with pictures, 4.95 and 5.05 s, so missing files neither shorten nor
    // lengthen the count-down.
    app.step(4.95);
    EXPECT_EQ(calls, 0);
    app.step(0.1);
    engine::setLogToStderr(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(page->getChildrenCount(), 0);
}

}  // namespace
