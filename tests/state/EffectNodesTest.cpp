// The particle system that sounds its file's effect, and the streak holder that follows a node.

#include <string>
#include <vector>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/Scene.h"
#include "state/GameUtilsSceneFixture.h"
#include "state/MotionStreakEx.h"
#include "state/ParticleSystemQuadEx.h"
#include "support/ImageFixtures.h"
#include "support/ParticleFixtures.h"

using engine::Color3B;
using engine::Node;
using engine::Vec2;

namespace {

constexpr const char* kStreakTexture = "game/03_minigames/p012/quad_dot.png";

/// The keys the shared audio controller has played.
std::vector<std::string> playedKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : Common::sound.conParams) keys.push_back(entry.first);
    return keys;
}

using EffectNodesTest = statetest::GameUtilsSceneTest;

TEST_F(EffectNodesTest, AParticleSoundsTheEffectOfItsFileStemOnlyWhenAsked) {
    // One dot picture goes into each folder that a row below uses, so that every emitter finds its
    // texture and only the sound differs.
    for (const char* folder : {"particles/", "", "particles.v2/"}) testsupport::writeEmitterDot(app, folder);
    const struct {
        const char* file;
        bool withSound;
        std::vector<std::string> played;
    } cases[] = {
        {"particles/deco004.plist", true, {"Effect:deco004"}},
        {"particles/deco004.plist", false, {}},
        {"particles/star.plist", true, {}},
        {"deco004.plist", true, {}},
        {"particles.v2/deco004", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.withSound ? " with sound" : " silent"));
        // Drops the keys of the row before; otherwise the first row's "Effect:deco004" would still
        // be listed in the silent second row.
        Common::sound.resetForTesting();
        // In the last row the only dot is in the folder name, so the file has no extension to cut
        // off and no effect is played.
        ParticleSystemQuadEx* particle =
            ParticleSystemQuadEx::create(testsupport::writeEmitter(app, c.file), c.withSound);
        EXPECT_NE(particle, nullptr);
        EXPECT_EQ(playedKeys(), c.played);
    }

    Common::sound.resetForTesting();
    engine::setLogToStderr(false);
    // The emitter file itself exists here and only its texture is missing, which separates this
    // failure from the missing file below. Both ask for sound, so an effect started before the
    // particle is known to be usable would show up in the played keys.
    const std::string bare = testsupport::writeEmitter(
        app, "particles/deco005.plist", [](engine::ValueMap& e) { e["textureFileName"] = engine::Value("gone.png"); });
    EXPECT_EQ(ParticleSystemQuadEx::create(bare, true), nullptr) << "no usable texture";
    EXPECT_EQ(ParticleSystemQuadEx::create("particles/deco006.plist", true), nullptr) << "no file";
    engine::setLogToStderr(true);
    EXPECT_TRUE(playedKeys().empty()) << "a particle that cannot be made is silent";
}

/// A holder that counts its frame updates.
class CountingHolder : public MotionStreakEx {
public:
    static CountingHolder* create(const std::string& texture) {
        auto* holder = new CountingHolder();
        return autoreleaseIfInitialised(holder, holder->init(0.5f, 10, 16, Color3B::WHITE, texture));
    }
    void update(float dt) override {
        // The count rises only when the engine calls the per-frame update, so it shows whether the
        // holder is scheduled at the moment. The base update still runs, since it moves the
        // streak.
        ++updates;
        MotionStreakEx::update(dt);
    }
    int updates = 0;
};

class MotionStreakExTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        // Put among the assets for each test, so that a streak made with the default texture name
        // finds its picture.
        app.writeAsset(kStreakTexture, testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 255, 255, 255)));
    }

    CountingHolder* addHolder(Node* parent, const std::string& texture = kStreakTexture) {
        CountingHolder* holder = CountingHolder::create(texture);
        EXPECT_NE(holder, nullptr);
        parent->addChild(holder);
        return holder;
    }
};

TEST_F(MotionStreakExTest, FollowsANodeAtItsScreenPositionUntilEnded) {
    EXPECT_NE(MotionStreakEx::createStreak(0.5f, 10, 16, Color3B::WHITE, kStreakTexture), nullptr);

    // The two branches have different transforms, so a plain copy of the finger's position would
    // fail. The finger is at 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70 in the world; less the holder
    // parent's (20, 20), that is (100, 50) for the streak.
    Node* moved = Node::create();
    moved->setPosition(100, 50);
    moved->setScale(2.0f);
    scene->addChild(moved);
    Node* finger = Node::create();
    finger->setPosition(10, 10);
    moved->addChild(finger);
    Node* holderParent = Node::create();
    holderParent->setPosition(20, 20);
    scene->addChild(holderParent);

    CountingHolder* holder = addHolder(holderParent);
    // Naming the node to follow neither makes a streak nor schedules updates; both wait for
    // start().
    holder->followNode(finger);
    app.stepFrames(2);
    EXPECT_EQ(holder->streak, nullptr);
    EXPECT_EQ(holder->updates, 0) << "idle until started";

    holder->start();
    ASSERT_NE(holder->streak, nullptr);
    EXPECT_EQ(holder->streak->getParent(), holder);
    EXPECT_FALSE(holder->streak->isFastMode());
    app.stepFrames(1);
    // One stepped frame gives exactly one update, so start() schedules the holder once.
    EXPECT_EQ(holder->updates, 1);
    EXPECT_EQ(holder->streak->getPosition(), Vec2(100, 50)) << "world (120, 70) in the holder's space";

    // end() must undo both halves of start(): it takes the streak out of the children and clears
    // the pointer, and it stops the updates, so the count stays at 1 over the next three frames.
    holder->end();
    EXPECT_EQ(holder->streak, nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0);
    app.stepFrames(3);
    EXPECT_EQ(holder->updates, 1) << "no frame update after the end";

    holder->start();
    ASSERT_NE(holder->streak, nullptr) << "a holder can start again";
    holder->end();
}

TEST_F(MotionStreakExTest, AMissingTextureLeavesTheHolderIdle) {
    CountingHolder* holder = addHolder(scene, "game/none.png");
    // A node to follow is set, so the missing texture is the only reason left for the holder to
    // stay idle.
    holder->followNode(scene);
    engine::setLogToStderr(false);
    holder->start();
    engine::setLogToStderr(true);
    EXPECT_EQ(holder->streak, nullptr);
    EXPECT_TRUE(app.logContains("MotionStreakEx: no streak of \"game/none.png\""));
    app.stepFrames(2);
    EXPECT_EQ(holder->updates, 0) << "nothing scheduled";
    // end() may be called even when start() made no streak.
    holder->end();
    EXPECT_EQ(holder->getChildrenCount(), 0);
}

}  // namespace
