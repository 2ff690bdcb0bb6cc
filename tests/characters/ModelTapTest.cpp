// The tap reaction: the click list in turn, the tap sound by role and number, the particle and its place.

#include "characters/ModelFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSkeletonAnimation.h"
#include "support/ParticleFixtures.h"

using modeltest::ModelScene;

namespace {

// Inside both bodies tapped here when they stand at addModel's default (400, 50): the heroine's
// reaches from y = 50 to 750 and the fox's from 50 to 440.
const engine::Vec2 kBody(400, 300);

class ModelTapTest : public ModelScene {
protected:
    // Makes a character that answers taps at once: the click list is taken from its row, then
    // clicking is enabled with no delay, and two frames pass before the first tap. The skeleton
    // files must be written and any row replaced before this is called.
    Model* tapReady(int number) {
        Model* model = addModel(number);
        if (!model) return nullptr;
        model->setClickAnimationFromConfig();
        model->setClickAnimationEnable(true, 0.0f);
        app.stepFrames(2);
        return model;
    }
    static std::string current(Model* model) { return model->getSkeleton()->getAnimationName(0); }
    /// The particles the character holds.
    static std::vector<engine::ParticleSystemQuad*> particlesOf(Model* model) {
        std::vector<engine::ParticleSystemQuad*> found;
        for (engine::Node* child : model->getChildren())
            if (auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child)) found.push_back(particle);
        return found;
    }
    // Counts every sound started, whatever its file, so a case that expects silence fails on any
    // sound at all.
    static size_t allPlays() {
        return engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY).size();
    }
};

TEST_F(ModelTapTest, ClickListPlaysInTurnOnlyFromIdle) {
    struct Case {
        const char* list;
        std::vector<std::string> played;
    };
    // The list is entered at its second name and wraps round: three names give aniHair, aniWand,
    // aniSmile and then aniHair again. A list of one name wraps onto itself, so aniNod plays every
    // time.
    const Case cases[] = {
        {"aniSmile#aniHair#aniWand", {"aniHair", "aniWand", "aniSmile", "aniHair"}},
        {"aniNod", {"aniNod", "aniNod"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Must come before the skeleton is written and the character made, since both go by the
        // row. The table holds only this row afterwards, which is enough for the second case to
        // find it again.
        replaceRow("mirra", [&c](ModelConfig& row) { row.clickAnimations = c.list; });
        modeltest::writeHeroine(app);
        Model* model = tapReady(0);
        ASSERT_NE(model, nullptr);
        for (const std::string& expected : c.played) {
            app.tap(kBody);
            app.stepFrames(1);
            EXPECT_EQ(current(model), expected);
            // A tap while the click animation plays changes nothing.
            app.tap(kBody);
            app.stepFrames(1);
            EXPECT_EQ(current(model), expected);
            EXPECT_EQ(model->getClickAnimationName(), "");
            // Outlasts the 1 s click animation, so the character is idle again and accepts the
            // next tap of the list.
            app.step(1.1);
            EXPECT_EQ(current(model), "aniIdle");
        }
        model->removeFromParent();
    }
}

TEST_F(ModelTapTest, TapSoundOnlyForWaitingGuestsAndPets) {
    struct Case {
        int number;
        BubbleType role;
        bool sounds;
    };
    // Number 0 stays silent even while waiting for a seat. Number 1 shows that the role matters:
    // silent once ordered, heard while waiting. Number 8 is the fox, with a sound of its own.
    const Case cases[] = {
        {0, BUBBLE_WAIT_SEAT, false},
        {1, BUBBLE_ORDERED, false},
        {1, BUBBLE_WAIT_SEAT, true},
        {8, BUBBLE_WAIT_SEAT, true},
    };
    modeltest::writeHeroine(app);
    modeltest::writePerson(app, "fguest_a");
    modeltest::writeFox(app);
    writeSounds({"Common:040", "Common:028"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Model* model = tapReady(c.number);
        ASSERT_NE(model, nullptr);
        model->setRoleBubbleType(c.role);
        // Taken after the character is ready, so that only sounds started by the taps are
        // compared.
        const size_t before = allPlays();
        for (int tap = 0; tap < 8; ++tap) {
            app.tap(kBody);
            // Longer than the 1 s click animation, so each of the eight taps finds the character
            // idle. The check below asks for at least one sound among them, not one per tap.
            app.step(1.05);
        }
        EXPECT_EQ(allPlays() > before, c.sounds);
        model->removeFromParent();
    }
    EXPECT_GT(plays("Common:040"), 0);
    EXPECT_GT(plays("Common:028"), 0);
}

TEST_F(ModelTapTest, ParticleNeedsALongerNameAndStandsAtTheReactionPlace) {
    struct Case {
        int number;
        engine::Vec2 place;
    };
    // The heroine's mouth bone (0, 500) on a skeleton standing at (90, 0), 80 to the right; the fox's bone is
    // passed over: its middle, 80 to the right and 30 lower.
    const Case cases[] = {
        {0, engine::Vec2(170, 500)},
        {8, engine::Vec2(245, 165)},
    };
    modeltest::writeHeroine(app);
    modeltest::writeFox(app);
    testsupport::writeEmitterDot(app);
    // The file for the short name exists as well, so the missing particle below is due to the
    // name's length and not to a missing file.
    testsupport::writeEmitter(app, "particles/heart.plist");
    testsupport::writeEmitter(app, "particles/hearts.plist");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Model* model = tapReady(c.number);
        ASSERT_NE(model, nullptr);
        model->clickParticleFile = "heart";
        app.tap(kBody);
        EXPECT_TRUE(particlesOf(model).empty());
        // Lets the first click animation end; a tap during it would be ignored and the longer name
        // would show no particle either.
        app.step(1.2);

        model->clickParticleFile = "hearts";
        app.tap(kBody);
        const std::vector<engine::ParticleSystemQuad*> particles = particlesOf(model);
        ASSERT_EQ(particles.size(), 1u);
        EXPECT_NEAR(particles[0]->getPosition().x, c.place.x, 0.01f);
        EXPECT_NEAR(particles[0]->getPosition().y, c.place.y, 0.01f);
        EXPECT_EQ(particles[0]->getGlobalZOrder(), 5.0f);

        engine::Node* heartPlace = model->getHeartPosNode();
        EXPECT_EQ(heartPlace->getParent(), model);
        EXPECT_EQ(heartPlace->getLocalZOrder(), 999);
        EXPECT_NEAR(heartPlace->getPosition().x, c.place.x, 0.01f);
        EXPECT_NEAR(heartPlace->getPosition().y, c.place.y, 0.01f);
        // Each call makes a new node, so a caller that needs one place node has to keep the one it
        // got.
        EXPECT_NE(model->getHeartPosNode(), heartPlace);
        model->removeFromParent();
    }
}

}  // namespace
