// The large variants of the regression inputs, written here rather than stored: each small file that once
// made a reader take gigabytes or minutes is read within the reader's bounds.
#include <gtest/gtest.h>

#include "FuzzEnvironment.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "engine/nodes/three/GltfBounds.h"
#include "engine/nodes/three/GltfReader.h"
#include "engine/nodes/three/Sprite3D.h"
#include "support/ModelFixtures.h"

namespace {

using rapidjson::Value;
using testsupport::GltfWriter;

// Turns stderr output off while large inputs are read, and clears the captured log first so that
// the tests can search and count lines of their own run.
class LargeVariants : public testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        engine::clearCapturedLog();
    }
    void TearDown() override {
        // The sprites made here are autoreleased, and no frame drains the pool in this program.
        engine::AutoreleasePool::getInstance()->clear();
        engine::setLogToStderr(true);
    }

    // Adds 0 or 1 per line, so a line that holds the text twice still counts once.
    static int logLinesWith(const std::string& text) {
        int lines = 0;
        for (const std::string& line : fuzz::app().logLines()) lines += line.find(text) != std::string::npos;
        return lines;
    }
};

/// The triangle with `animations` animations that all key its node through one pair of accessors of `keys`
/// keys, as a binary file.
std::string manyAnimations(int animations, int keys) {
    // Because all animations share the two accessors, the key data is stored once and the file
    // stays small, while the keys to be read multiply: 200 animations of 10000 keys name two
    // million.
    GltfWriter writer = testsupport::triangleModel();
    std::vector<float> times(static_cast<size_t>(keys));
    for (size_t k = 0; k < times.size(); ++k) times[k] = static_cast<float>(k);
    const int input = writer.addFloats(times, "SCALAR");
    // Three floats per key, as each key of a translation is a vector.
    const int output = writer.addFloats(std::vector<float>(times.size() * 3, 1.0f), "VEC3");
    Value list(rapidjson::kArrayType);
    for (int a = 0; a < animations; ++a) {
        Value sampler(rapidjson::kObjectType), target(rapidjson::kObjectType), channel(rapidjson::kObjectType);
        sampler.AddMember("input", input, writer.allocator()).AddMember("output", output, writer.allocator());
        target.AddMember("node", 0, writer.allocator()).AddMember("path", "translation", writer.allocator());
        // AddMember and PushBack move their value and leave the source null, so the parts must be
        // built from the inside out and not used again afterwards. Index 0 refers to the
        // animation's own sampler list.
        channel.AddMember("sampler", 0, writer.allocator()).AddMember("target", target, writer.allocator());
        Value animation(rapidjson::kObjectType), samplers(rapidjson::kArrayType), channels(rapidjson::kArrayType);
        samplers.PushBack(sampler, writer.allocator());
        channels.PushBack(channel, writer.allocator());
        animation.AddMember("samplers", samplers, writer.allocator()).AddMember("channels", channels, writer.allocator());
        list.PushBack(animation, writer.allocator());
    }
    writer.json().AddMember("animations", list, writer.allocator());
    return writer.glb();
}

// The first case breaks the limit on the number of animations. The other two stay within it and
// break the limit on the sum of keys, which has to count a shared accessor once for every
// animation using it.
TEST_F(LargeVariants, ThousandsOfAnimationsOfManyKeysAreRefusedBeforeTheirKeysAreRead) {
    const struct {
        int animations, keys;
        std::string reason;
    } cases[] = {
        {2000, 10000, "more than " + std::to_string(engine::GltfBounds::MAX_ANIMATIONS) + " animations"},
        {200, 10000, "more than " + std::to_string(engine::GltfBounds::MAX_KEYFRAMES) + " keys in all animations"},
        {200, 100000, "more than " + std::to_string(engine::GltfBounds::MAX_KEYFRAMES) + " keys in all animations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.animations) + " x " + std::to_string(c.keys));
        const std::string file = manyAnimations(c.animations, c.keys);
        fuzz::writeInput("models/keys.glb", reinterpret_cast<const uint8_t*>(file.data()), file.size());
        engine::ModelData model;
        // Both ways of reading must refuse the file, the full one and the one for animations
        // alone.
        for (const engine::ModelParts parts : {engine::ModelParts::ALL, engine::ModelParts::ANIMATIONS})
            EXPECT_FALSE(engine::readGltfModel("models/keys.glb", parts, &model));
        EXPECT_TRUE(fuzz::app().logContains(c.reason));
        // Whatever was kept before the refusal must itself lie within the key limit.
        EXPECT_TRUE(model.animations.size() * static_cast<size_t>(c.keys) <= engine::GltfBounds::MAX_KEYFRAMES);
    }
}

TEST_F(LargeVariants, TwentyThousandImagesNamingTheModelFileReadItOnce) {
    GltfWriter writer = testsupport::triangleModel();
    Value images(rapidjson::kArrayType);
    for (int i = 0; i < 20000; ++i) {
        Value image(rapidjson::kObjectType);
        // The model names itself as its image. Being JSON text, it can be read but not decoded, so
        // each image costs a failed decode unless the reader remembers the result.
        image.AddMember("uri", "self.gltf", writer.allocator());
        images.PushBack(image, writer.allocator());
    }
    writer.json().AddMember("images", images, writer.allocator());
    const std::string text = writer.gltf();
    fuzz::writeInput("models/self.gltf", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    engine::ModelData model;
    // Images that cannot be decoded do not make the model fail; they stay in the list as null
    // handles.
    ASSERT_TRUE(engine::readGltfModel("models/self.gltf", engine::ModelParts::ALL, &model));
    EXPECT_EQ(logLinesWith("neither PNG nor JPEG"), 1) << "one read and one decode for all the images";
    for (const engine::ImageHandle& image : model.images) EXPECT_EQ(image, nullptr);
}

TEST_F(LargeVariants, TwentyThousandNodesOnOneMeshBuildOneSpriteOfTwentyThousandMeshes) {
    GltfWriter writer = testsupport::triangleModel();
    // Starts at 1 because the triangle model already brings one node, which makes 20000 in all.
    // Odd copies are shifted by one unit in x and even ones are not, so the joint box is one unit
    // wider than a single mesh: 61 rather than 60.
    for (int i = 1; i < 20000; ++i) writer.addNode("copy", 0, -1, {static_cast<float>(i % 2), 0, 0});
    const std::string text = writer.glb();
    fuzz::writeInput("models/nodes.glb", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    engine::Sprite3D* sprite = engine::Sprite3D::create("models/nodes.glb");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getMeshCount(), 20000);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(61, 40)) << "the box of every mesh";
}

}  // namespace
