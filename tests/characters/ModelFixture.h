#pragma once
// Skeleton, picture and table fixtures of the characters at the paths their rows name, and a running scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "characters/Model.h"
#include "config/ModelConfig.h"
#include "engine/Scene.h"
#include "support/SkeletonWriter.h"
#include "support/TestApp.h"
#include "support/TexturesFixture.h"

namespace modeltest {

using texturetest::near;
using texturetest::Rgba;

using testsupport::SkeletonWriter;

constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kYellow = 0xffff00ff;

/// Writes an 8 x 8 picture of one colour.
void writePicture(const testsupport::TestApp& app, const std::string& file, uint32_t rgba, int size = 8);

/// The think bubble: bones "root" and "air" (0, 60), a cloud 80 x 60 around (0, 30); "aniStart" 0.3 s,
/// "aniIdle" 1 s, "aniEnd" 0.3 s.
void writeBubble(const testsupport::TestApp& app);
/// The heroine: a blue body 180 x 700 from the root up, bone "zui" at (0, 500), skins "mirra01" (red hair)
/// and "mirra02" (green hair), dress slots "crown" (at (0, 720)), "mask" and "maskh" of 8 x 8 regions named
/// as the dress expects; "aniIdle" 2 s and every animation her row names, 1 s each.
void writeHeroine(const testsupport::TestApp& app);
/// A plain character of the row: a blue body of its touch size from the root up, bone "zui" at (0, 500),
/// the row's skin and animations ("aniIdle" 2 s, the others 1 s).
void writePerson(const testsupport::TestApp& app, const std::string& modelName);
/// The female guests' shared skeleton on its four pages, skins "fguesta" .. "fguestc", body blue, bone "zui";
/// and their walking skeleton with skins "a" .. "c".
void writeFemaleGuests(const testsupport::TestApp& app);
/// The fox: a body 330 x 390, bone "zui", its row's animations.
void writeFox(const testsupport::TestApp& app);

/// The name of the skin the character's skeleton wears; "" for none.
std::string skinOf(Model* model);

/// A running scene with the bubble written; characters are made by the test.
class ModelScene : public ::testing::Test {
protected:
    void SetUp() override;
    /// The character of the number, standing, added to the scene at the position (its feet).
    Model* addModel(int number, const engine::Vec2& position = engine::Vec2(400, 50), bool useSavedDress = false);
    /// Replaces the character table by one row of the name built from the real row with the edit applied.
    template <typename Edit>
    static void replaceRow(const std::string& name, Edit edit) {
        ModelConfig row = *ConfigDataTemplate<ModelConfig>::find(name);
        edit(row);
        ConfigDataTemplate<ModelConfig>::Release();
        ASSERT_TRUE(ConfigDataTemplate<ModelConfig>::needsBuild());
        ConfigDataTemplate<ModelConfig>::add(row);
    }
    /// World centre of the bubble's drawn cloud.
    static engine::Vec2 bubbleCentre(Model* model);
    /// Writes the sound files of the keys as short tones.
    void writeSounds(const std::vector<std::string>& keys) const;
    /// How many times a file of the key's row started playing.
    static int plays(const std::string& key);

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

}  // namespace modeltest
