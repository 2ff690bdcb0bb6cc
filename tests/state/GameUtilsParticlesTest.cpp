// Particles played on nodes and found again by name, slot pictures and the black tint.

#include <functional>
#include <string>
#include <vector>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/render/GLProgramCache.h"
#include "framework/GXSkeletonAnimation.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "skeleton/Attachment.h"
#include "skeleton/Slot.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "state/ParticleSystemQuadEx.h"
#include "support/ImageFixtures.h"
#include "support/ParticleFixtures.h"
#include "support/SkeletonFixture.h"

using engine::Node;
using engine::ParticleSystem;
using engine::Vec2;

namespace {

// Plays emitters on a node that is moved to (100, 100) and doubled in size, so that a point taken
// in the world and the same point taken in the node give different positions. Two emitter files
// are at hand: deco004, which is still there after a second, and puff, which ends early and shows
// self-removal.
class GameUtilsParticlesTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        testsupport::writeEmitterDot(app);
        testsupport::writeEmitter(app, "particles/deco004.plist");
        // Emits for 0.1 s, each particle living 0.1 s: gone well within a second.
        testsupport::writeEmitter(app, "particles/puff.plist", [](engine::ValueMap& e) {
            e["duration"] = engine::Value(0.1);
            e["particleLifespan"] = engine::Value(0.1);
            e["emissionRate"] = engine::Value(60.0);
        });
        node = Node::create();
        node->setPosition(100, 100);
        node->setScale(2.0f);
        scene->addChild(node);
    }

    Node* node = nullptr;
};

TEST_F(GameUtilsParticlesTest, PlayedParticlesJoinTheNodeOnTopAndRemoveThemselves) {
    // playParticleToNode2 takes the point in the node's own space, so (5, 6) comes back unchanged.
    ParticleSystemQuadEx* here = GameUtils::playParticleToNode2(node, "particles/puff.plist", Vec2(5, 6), true, 999999);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->getParent(), node);
    EXPECT_EQ(here->getLocalZOrder(), 999999);
    EXPECT_EQ(here->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(here->isAutoRemoveOnFinish());

    // playParticleToNode takes a world point instead: (300, 300) less the node's (100, 100) is
    // (200, 200), halved by its scale of 2 to (100, 100).
    ParticleSystemQuadEx* fromWorld =
        GameUtils::playParticleToNode(node, "particles/deco004.plist", Vec2(300, 300), true, 7);
    ASSERT_NE(fromWorld, nullptr);
    EXPECT_EQ(fromWorld->getPosition(), Vec2(100, 100)) << "world point in the moved, doubled node";
    // The sound parameters are keyed by the bare file name, without folder or extension, behind
    // the "Effect:" prefix.
    EXPECT_EQ(Common::sound.conParams.count("Effect:deco004"), 1u);

    // A second outlasts the puff's 0.1 s of emission plus 0.1 s of particle life, so deco004 is
    // the one child left.
    app.step(1.0);
    EXPECT_EQ(node->getChildrenCount(), 1) << "the finished puff removed itself";

    // The three calls below ask for a file that was not written; the log is quiet for just that
    // stretch, so errors elsewhere still show.
    engine::setLogToStderr(false);
    EXPECT_EQ(GameUtils::playParticleToNode2(node, "particles/none.plist", Vec2(), true, 1), nullptr);
    EXPECT_EQ(GameUtils::playParticleToNode(node, "particles/none.plist", Vec2(), true, 1), nullptr);
    GameUtils::onPlayParticle2(node, "none", Vec2(), "none", 1, 1.0f);
    engine::setLogToStderr(true);
    EXPECT_EQ(node->getChildrenCount(), 1) << "an unreadable file adds nothing";
}

TEST_F(GameUtilsParticlesTest, ANamedParticleIsMadeOnceMovedAndMadeAgainAfterItFinished) {
    // The holder itself is not rotated; the 30 degrees come from its parent. The particle's
    // expected -30 therefore shows that rotation inherited from further up is cancelled, which
    // keeps the effect upright.
    Node* turned = Node::create();
    turned->setRotation(30);
    scene->addChild(turned);
    Node* holder = Node::create();
    turned->addChild(holder);

    // Here the effect is given by its bare name, "puff", and is found as particles/puff.plist,
    // while the child is named by the separate "hint" argument.
    GameUtils::onPlayParticle2(holder, "puff", Vec2(1, 2), "hint", 9, 0.5f);
    ASSERT_EQ(holder->getChildrenCount(), 1);
    auto* first = holder->getChildByName<ParticleSystem*>("hint");
    // The lookup asks for the base type, so the run-time cast is what shows that the object is a
    // ParticleSystemQuadEx.
    ASSERT_NE(dynamic_cast<ParticleSystemQuadEx*>(first), nullptr);
    EXPECT_FLOAT_EQ(first->getRotation(), -30.0f);
    EXPECT_FLOAT_EQ(first->getScale(), 0.5f);
    EXPECT_EQ(first->getLocalZOrder(), 9);
    EXPECT_TRUE(first->isAutoRemoveOnFinish());

    // A child of that name is already there, so this call moves it and adds nothing: the count
    // stays 1 and the first pointer sees the new position.
    GameUtils::onPlayParticle2(holder, "puff", Vec2(3, 4), "hint", 9, 0.5f);
    EXPECT_EQ(holder->getChildrenCount(), 1);
    EXPECT_EQ(first->getPosition(), Vec2(3, 4));

    // The finished particle takes itself off the holder here, which frees the name again. The
    // first pointer is not read after this step, since the holder no longer keeps the object
    // alive.
    app.step(1.0);
    EXPECT_EQ(holder->getChildrenCount(), 0);
    GameUtils::onPlayParticle2(holder, "puff", Vec2(5, 6), "hint", 9, 0.5f);
    EXPECT_EQ(holder->getChildrenCount(), 1) << "made again once the first removed itself";

    // A null node has to be accepted; there is nothing to compare, so returning at all is the
    // check.
    GameUtils::onPlayParticle2(nullptr, "puff", Vec2(), "hint", 9, 1.0f);
}

TEST_F(GameUtilsParticlesTest, RestartPauseMoveAndRemoveActOnlyOnTheNamedParticle) {
    // onPlayParticle works on a child that already carries the name; without one it does nothing,
    // even with a readable file.
    GameUtils::onPlayParticle(node, "particles/deco004.plist", Vec2(), "glow", 1);
    EXPECT_EQ(node->getChildrenCount(), 0) << "never creates";

    GameUtils::onPlayParticle2(node, "deco004", Vec2(), "glow", 1, 1.0f);
    auto* glow = node->getChildByName<ParticleSystem*>("glow");
    ASSERT_NE(glow, nullptr);
    // Pausing stops the emitter but leaves the child in place, which lets onPlayParticle start the
    // same object again below.
    GameUtils::pauseParticle(node, "glow");
    EXPECT_FALSE(glow->isActive());
    // The file argument has no effect once the named child exists: "ignored" names no emitter, yet
    // the particle restarts and moves.
    GameUtils::onPlayParticle(node, "ignored", Vec2(7, 8), "glow", 1);
    EXPECT_TRUE(glow->isActive()) << "a stopped particle restarts";
    EXPECT_EQ(glow->getPosition(), Vec2(7, 8));
    GameUtils::updateParticlePostion(node, Vec2(9, 10), "glow");
    EXPECT_EQ(glow->getPosition(), Vec2(9, 10));

    // Each entry adapts one function to a node and a name, so that the loop can put the same two
    // misses to it: an unknown name on the real node and the right name on a null node. The
    // entries that move would go to (50, 50), which the position check after the loop would
    // notice.
    const std::function<void(Node*, const std::string&)> calls[] = {
        [](Node* n, const std::string& name) { GameUtils::pauseParticle(n, name); },
        [](Node* n, const std::string& name) { GameUtils::updateParticlePostion(n, Vec2(50, 50), name); },
        [](Node* n, const std::string& name) { GameUtils::removeParticle(n, name); },
        [](Node* n, const std::string& name) { GameUtils::onPlayParticle(n, "", Vec2(50, 50), name, 1); },
    };
    for (const auto& call : calls) {
        call(node, "other");
        call(nullptr, "glow");
    }
    EXPECT_EQ(node->getChildrenCount(), 1);
    EXPECT_TRUE(glow->isActive());
    EXPECT_EQ(glow->getPosition(), Vec2(9, 10));

    GameUtils::removeParticle(node, "glow");
    EXPECT_EQ(node->getChildrenCount(), 0);
}

// Swaps pictures in the slots of a skeleton built from fixture files, with a test Java host in
// place to catch the reports that setSlotTexture sends when it cannot find a slot or its
// attachment.
class GameUtilsSlotTextureTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        engine::setJavaHost(&host);
        skeletontest::writeFixtureFiles(app);
        app.writeAsset("pics/flag.png", testsupport::encodePng(testsupport::Pixels::filled(16, 8, 255, 0, 0, 255)));
        skeleton = GXSkeletonAnimation::createWithFile("skeleton/fixture");
        ASSERT_NE(skeleton, nullptr);
        skeleton->setSkeletonDataFile(skeletontest::kFixtureSkeletonFile);
        scene->addChild(skeleton);
    }
    // The host is a member and dies with the fixture, so the global pointer to it is cleared
    // first.
    void TearDown() override { engine::setJavaHost(nullptr); }

    // Collects the payloads of the requests the host holds for 7, where setSlotTexture's reports
    // arrive. An empty result means that nothing was reported.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const engine::JavaRequest& request : host.requestsFor(7)) texts.push_back(request.payload);
        return texts;
    }
    // The slot must exist, as the found slot is used without a check; null means that the slot is
    // there but shows nothing.
    const engine::Attachment* shown(const char* slot) const { return skeleton->findSlot(slot)->getAttachment(); }

    engine::TestJavaHost host;
    GXSkeletonAnimation* skeleton = nullptr;
};

TEST_F(GameUtilsSlotTextureTest, AMissingSlotOrSetupAttachmentIsReportedAndChangesNothing) {
    const engine::Attachment* hat = shown("hat");
    GameUtils::setSlotTexture(skeleton, "nose", "pics/flag.png");
    // The cast picks the texture overload, since a bare nullptr would also fit a string. The hat
    // slot exists, so the report is about its region attachment this time, not the slot.
    GameUtils::setSlotTexture(skeleton, "hat", static_cast<engine::Texture2D*>(nullptr));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "skeleton : [skeleton/fixture.json] \nslot: [nose] \nnot found!",
                              "skeleton : [skeleton/fixture.json] \nspRegionAttachment : [hat] \nnot found!",
                          }));
    EXPECT_EQ(shown("hat"), hat);
}

TEST_F(GameUtilsSlotTextureTest, TheOldPictureIsClearedBeforeTheNewOneIsSet) {
    GameUtils::setSlotTexture(skeleton, "body", "pics/flag.png");
    ASSERT_NE(shown("body"), nullptr);
    EXPECT_EQ(shown("body")->getName(), "gxattachment");

    engine::setLogToStderr(false);
    // The slot is emptied before the new picture is set, so a file that cannot be read leaves it
    // showing nothing rather than the flag. The host hears nothing of this, as slot and attachment
    // were both found.
    GameUtils::setSlotTexture(skeleton, "body", "pics/none.png");
    engine::setLogToStderr(true);
    EXPECT_EQ(shown("body"), nullptr) << "cleared, then nothing could be set";
    EXPECT_TRUE(messages().empty());
}

// Draws white sprites over a white layer, so the darkness of a pixel comes from the tint alone and
// its opacity can be read from the screen.
class GameUtilsBlackTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        app.writeAsset("pics/white.png",
                       testsupport::encodePng(testsupport::Pixels::filled(20, 20, 255, 255, 255, 255)));
        scene->addChild(engine::LayerColor::create(engine::Color4B::WHITE));
    }

    GXSprite* addWhite(const Vec2& at) const {
        GXSprite* sprite = GXSprite::create("pics/white.png", true);
        // ASSERT_NE needs a function that returns void, so a failed load is recorded here without
        // ending the test.
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(GameUtilsBlackTest, SpritesShareOneBlackProgramAndKeepTheirOpacity) {
    app.drawFullFrame();
    GXSprite* half = addWhite(Vec2(100, 100));
    GXSprite* full = addWhite(Vec2(200, 100));
    EXPECT_EQ(GameUtils::changeSpriteToBlack(half, 128), half);
    GameUtils::changeSpriteToBlack(full, 255);
    // The shader's asset path doubles as the key in the program cache; both sprites must end up
    // with the one object stored there.
    engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(GameUtils::kBlackShader);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(half->getGLProgram(), program);
    EXPECT_EQ(full->getGLProgram(), program);
    EXPECT_EQ(half->getOpacity(), 128);

    app.stepFrames(1);
    const auto halfPixel = app.pixelAt(Vec2(100, 100));
    const auto fullPixel = app.pixelAt(Vec2(200, 100));
    for (int channel = 0; channel < 3; ++channel) {
        // Black at opacity 128 leaves 255 * (1 - 128 / 255) = 127 of the white below; the 2 allows
        // for rounding.
        EXPECT_NEAR(halfPixel[channel], 127, 2) << "white under black at half opacity";
        EXPECT_EQ(fullPixel[channel], 0);
    }
    EXPECT_EQ(GameUtils::changeSpriteToBlack(nullptr, 255), nullptr);
}

TEST_F(GameUtilsBlackTest, AStageThatDoesNotBuildLeavesTheSpriteAsItWasAndIsTriedAgain) {
    // This text does not compile, so no program can be built from it.
    app.writeAsset(GameUtils::kBlackShader, "void main() { broken }");
    GXSprite* sprite = addWhite(Vec2(100, 100));
    engine::GLProgram* plain = sprite->getGLProgram();
    engine::setLogToStderr(false);
    GameUtils::changeSpriteToBlack(sprite, 200);
    engine::setLogToStderr(true);
    EXPECT_EQ(sprite->getGLProgram(), plain);
    // The opacity is applied even though the program could not be.
    EXPECT_EQ(sprite->getOpacity(), 200);
    // A failure must leave no cache entry: that is what lets the next call read the asset again
    // and pick up the working shader written below.
    EXPECT_EQ(engine::GLProgramCache::getInstance()->getGLProgram(GameUtils::kBlackShader), nullptr);

    app.writeAsset(GameUtils::kBlackShader,
                   "varying vec2 v_texCoord;\nuniform sampler2D u_texture0;\n"
                   "void main() { gl_FragColor = vec4(0.0, 0.0, 0.0, texture2D(u_texture0, v_texCoord).a); }\n");
    GameUtils::changeSpriteToBlack(sprite, 200);
    EXPECT_NE(sprite->getGLProgram(), plain);
}

}  // namespace
