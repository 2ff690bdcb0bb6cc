#pragma once
// Skeleton, picture and table fixtures of the characters at the paths their rows name, and a running scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "characters/Model.h"
#include "config/ModelConfig.h"
#include "engine/Scene.h"
#include "support/CharacterSkeletons.h"
#include "support/TestApp.h"
#include "support/TexturesFixture.h"

namespace modeltest {

using texturetest::near;
using texturetest::Rgba;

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
