/*
 * Writes emitter files, loads particle systems from them, steps the scene and checks particle
 * counts, parents and pixels. The fixture seeds the random numbers and writes the particle picture
 * before a test creates its systems. Tests adapt the standard emitter by passing a function that
 * edits its values before the file is written. The base64 and gzip helpers build the embedded form
 * of a texture, so that the loader has to undo both steps.
 */
#include <zlib.h>

#include <functional>
#include <string>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "support/ParticleFixtures.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

// `bits` collects the input and `count` says how many of its low bits are not written yet; each
// digit takes the highest six of those. For "M" (77, binary 01001101) the first digit is 010011 =
// 19, "T". The two bits left, 01, are filled up to 010000 = 16, "Q", and padding gives "TQ==".
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned int bits = 0;
    int count = 0;
    for (unsigned char c : bytes) {
        // Old bits pushed out at the top of the unsigned value have already been written, so long
        // input does no harm to the result.
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) out += digits[(bits >> (count -= 6)) & 63];
    }
    // Two or four bits can be left over; zeros are added below them to make a full digit. Empty
    // input leaves none and gives an empty string.
    if (count > 0) out += digits[(bits << (6 - count)) & 63];
    while (out.size() % 4) out += '=';
    return out;
}

std::string gzip(const std::string& bytes) {
    z_stream stream{};
    // 15 is the largest window size, and adding 16 makes zlib write a gzip header and trailer in
    // place of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // `deflateBound` gives an upper limit for the compressed size, so the single `deflate` call
    // with `Z_FINISH` can complete without a loop that supplies more room.
    std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts off the unused end of the buffer; `total_out` has to be read before `deflateEnd` closes
    // the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class ParticleTest : public NodeSceneTest {
protected:
    void SetUp() override {
        NodeSceneTest::SetUp();
        // A fixed seed makes random choices repeat from run to run, so the count and pixel checks
        // do not vary.
        RandomHelper::seed(7);
        testsupport::writeEmitterDot(app);
    }

    std::string writeEmitter(const std::string& name, const std::function<void(ValueMap&)>& change = nullptr) const {
        return testsupport::writeEmitter(app, "particles/" + name, change);
    }

    /// A system of the file added to the scene at the point.
    ParticleSystemQuad* addSystem(const std::string& file, const Vec2& at = Vec2(300, 300)) {
        ParticleSystemQuad* system = ParticleSystemQuad::create(file);
        EXPECT_NE(system, nullptr);
        system->setPosition(at);
        scene->addChild(system);
        return system;
    }
};

}  // namespace

TEST_F(ParticleTest, EmitsTheConfiguredCountsOverTime) {
    ParticleSystemQuad* system = addSystem(writeEmitter("stars.plist"));
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getTotalParticles(), 10);
    app.step(0.5);
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
    // Five particles in half a second means about ten a second, so 15 would be out after 1.5 s if
    // the total did not hold them at 10.
    app.step(1.0);
    EXPECT_EQ(system->getParticleCount(), 10) << "never more than the total";
    EXPECT_TRUE(system->isFull());

    // Without an explicit rate the file's count over its life is the rate.
    ParticleSystemQuad* derived = addSystem(writeEmitter("smoke.plist", [](ValueMap& e) {
        // With the rate erased it has to be derived: 20 particles / 2.0 s of life = 10 a second.
        e.erase("emissionRate");
        e["maxParticles"] = Value(20);
        e["particleLifespan"] = Value(2.0);
    }));
    EXPECT_FLOAT_EQ(derived->getEmissionRate(), 10.0f);

    // A duration ends the emission; particles out live on.
    ParticleSystemQuad* timed = addSystem(writeEmitter("flour.plist", [](ValueMap& e) { e["duration"] = Value(0.3); }));
    // Ten a second for 0.3 s gives about 3 particles. They are still counted at 1.0 s, well after
    // the emission ended.
    app.step(1.0);
    EXPECT_FALSE(timed->isActive());
    EXPECT_NEAR(timed->getParticleCount(), 3, 1);
}

TEST_F(ParticleTest, StopKeepsLiveParticlesAndResetStartsAgain) {
    ParticleSystemQuad* system = addSystem(writeEmitter("magic.plist"));
    app.step(0.5);
    const int out = system->getParticleCount();
    system->stopSystem();
    app.step(0.5);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), out) << "no more emission, no deaths before their time";
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 300)), texturetest::kWhite)) << "they are still drawn";

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // A single frame separates the two effects: a count of at most 1 is possible only if the
    // earlier particles are gone, since about five were out before.
    app.stepFrames(1);
    EXPECT_LE(system->getParticleCount(), 1) << "the old particles died, emission begins anew";
    app.step(0.5);
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
}

TEST_F(ParticleTest, AutoRemoveWaitsForTheLastParticleAfterTheStop) {
    ParticleSystemQuad* system = addSystem(writeEmitter("pop.plist", [](ValueMap& e) {
        // The short life sets the times below. Emission stops at 0.3 s, so at 0.6 s the particles
        // born after 0.1 s still live, and by 0.9 s even the last one, which ends near 0.8 s, is
        // gone.
        e["particleLifespan"] = Value(0.5);
    }));
    system->setAutoRemoveOnFinish(true);
    // The scene's reference goes away with the removal; this one keeps the system readable until
    // `release`.
    system->retain();
    app.step(0.3);
    EXPECT_EQ(system->getParent(), scene) << "an active system stays";
    system->stopSystem();
    app.step(0.3);
    EXPECT_EQ(system->getParent(), scene) << "its particles still live";
    app.step(0.3);
    EXPECT_EQ(system->getParent(), nullptr) << "removed once the last one died";
    EXPECT_EQ(system->getParticleCount(), 0);
    system->release();

    // Without auto-remove a finished system stays.
    ParticleSystemQuad* kept = addSystem(writeEmitter("pop.plist"));
    // Stopped before a frame was stepped, this system is finished from the start, so only the
    // auto-remove setting can decide whether it stays.
    kept->stopSystem();
    app.step(0.2);
    EXPECT_EQ(kept->getParent(), scene);
}

// One still particle emitted at (200, 200) inside a parent that then moves to (400, 200).
TEST_F(ParticleTest, FreeParticlesStayInTheWorldRelativeOnesTravelWithTheParent) {
    // `shown` is where the particle must appear after the parent's move and `empty` is the other
    // of the two places, so a particle that went the wrong way fails both checks.
    const struct {
        const char* name;
        ParticleSystem::PositionType type;
        Vec2 shown;
        Vec2 empty;
    } cases[] = {
        {"free", ParticleSystem::PositionType::FREE, Vec2(200, 200), Vec2(400, 200)},
        {"relative", ParticleSystem::PositionType::RELATIVE, Vec2(400, 200), Vec2(200, 200)},
    };
    // With a total of one, a second particle emitted after the move cannot light the place that
    // must be empty.
    const std::string file = writeEmitter("bgparticle001.plist", [](ValueMap& e) { e["maxParticles"] = Value(1); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* strip = Node::create();
        strip->setPosition(200, 200);
        scene->addChild(strip);
        ParticleSystemQuad* system = ParticleSystemQuad::create(file);
        system->setPositionType(c.type);
        system->setPosition(Vec2::ZERO);
        strip->addChild(system);
        app.step(0.2);
        ASSERT_EQ(system->getParticleCount(), 1);
        strip->setPosition(400, 200);
        system->setPosition(60, 0);  // moves of the system itself are not followed by either type
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(c.shown), texturetest::kWhite));
        EXPECT_TRUE(near(app.pixelAt(c.empty), kBlack));
        // The free case leaves a white particle at (200, 200), exactly where the relative case
        // expects black, so the first strip must go before the next is added.
        strip->removeFromParent();
    }
}

TEST_F(ParticleTest, RadiusModeCirclesTheSource) {
    ParticleSystemQuad* system = addSystem(writeEmitter("ring.plist", [](ValueMap& e) {
        // Type 1 selects radius mode. Equal radii keep the particle 50 points from the source and
        // zero rotation keeps it at its angle, so it rests at x = 300 - 50 = 250, where a single
        // pixel can be checked.
        e["maxParticles"] = Value(1);
        e["emitterType"] = Value(1);
        e["angle"] = Value(0.0);
        e["maxRadius"] = Value(50.0);
        e["minRadius"] = Value(50.0);
        e["rotatePerSecond"] = Value(0.0);
    }));
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    app.step(0.2);
    EXPECT_TRUE(near(app.pixelAt(Vec2(250, 300)), texturetest::kWhite)) << "angle 0 sits left of the source";
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 300)), kBlack));
}

TEST_F(ParticleTest, TextureMayBeEmbeddedAsBase64OfGzip) {
    const std::string png = testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 0, 0, 255));
    ParticleSystemQuad* system = addSystem(writeEmitter("deco001.plist", [&](ValueMap& e) {
        // No file of this name is written, so the red pixel can come only from the embedded data.
        e["textureFileName"] = Value("not-shipped.png");
        e["textureImageData"] = Value(base64(gzip(png)));
    }));
    ASSERT_NE(system, nullptr);
    app.step(0.3);
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 300)), texturetest::kRed));
}

TEST_F(ParticleTest, FilesThatDoNotLoadGiveNullAndALogLine) {
    setLogToStderr(false);
    // The text breaks off after a key, with no value and no closing tags.
    app.writeAsset("particles/broken.plist", "<plist><dict><key>maxParticles</key>");
    // The emitter files are written while this table is being built, before the loop clears the
    // log for its first case. `logged` is a part of the line expected from that case's own load.
    const struct {
        const char* name;
        std::string file;
        const char* logged;
    } cases[] = {
        {"missing file", "particles/none.plist", "particles/none.plist"},
        {"malformed", "particles/broken.plist", "broken.plist"},
        {"no emitter", writeEmitter("empty.plist", [](ValueMap& e) { e.erase("maxParticles"); }), "no emitter"},
        {"missing texture", writeEmitter("bare.plist", [](ValueMap& e) { e["textureFileName"] = Value("gone.png"); }),
         "no usable texture"},
        {"embedded data that is not gzip",
         writeEmitter("junk.plist", [](ValueMap& e) {
             e["textureFileName"] = Value("");
             e["textureImageData"] = Value("!!not base64!!");
         }),
         "no usable texture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearCapturedLog();
        EXPECT_EQ(ParticleSystemQuad::create(c.file), nullptr);
        EXPECT_TRUE(app.logContains(c.logged));
    }
    setLogToStderr(true);
}

namespace {

/// A game subclass made the way the effect nodes make theirs.
class SoundParticle : public ParticleSystemQuad {
public:
    // Hides the base class's `create`, so the caller gets a `SoundParticle` while loading still
    // goes through the inherited `initWithFile`.
    static SoundParticle* create(const std::string& file) {
        auto* system = new SoundParticle();
        return autoreleaseIfInitialised(system, system->initWithFile(file));
    }
};

}  // namespace

TEST_F(ParticleTest, SubclassesAreParticleSystemsAmongChildren) {
    SoundParticle* system = SoundParticle::create(writeEmitter("deco004.plist"));
    ASSERT_NE(system, nullptr);
    system->setBlendFunc(BlendFunc::ADDITIVE);
    system->setName("particles/deco004.plist");
    system->setGlobalZOrder(5);
    scene->addChild(system, 499);
    int found = 0;
    // The cast picks particle systems by their type, subclasses included; other children of the
    // scene, such as its camera, add 0.
    for (Node* child : scene->getChildren()) found += dynamic_cast<ParticleSystem*>(child) ? 1 : 0;
    EXPECT_EQ(found, 1);
    app.step(0.2);
    EXPECT_GT(system->getParticleCount(), 0) << "updates once in the running scene";
    // Read again after the frames, to show that updating and drawing leave the chosen blend
    // function in place.
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
}
