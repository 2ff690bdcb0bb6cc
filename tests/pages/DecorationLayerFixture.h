#pragma once
// A running scene with a sticker picture, a sticker skeleton and the throw sound among the assets, and a
// size-form sticker layer over a known rectangle of the world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/Scene.h"
#include "pages/DecorationLayer.h"
#include "support/TestApp.h"

namespace decotest {

/// A 40 x 40 opaque picture.
constexpr const char* kStar = "stickers/star.png";
/// The skeleton fixture's base name.
constexpr const char* kSkeleton = "skeleton/fixture";
/// The size-form layer's area in the world: (300, 250) .. (700, 550).
const engine::Rect kArea(300, 250, 400, 300);

class DecorationLayerTest : public ::testing::Test {
protected:
    DecorationLayerTest();

    /// A size-form layer over kArea in the scene (rotation and zoom on).
    DecorationLayer* addLayer();
    /// The entries of a file in the writable folder; empty when it is missing.
    std::vector<std::string> savedEntries(const std::string& file) const;
    /// Writes the file into the writable folder as a property list with these "decos" strings.
    void writeEntries(const std::string& file, const std::vector<std::string>& entries) const;
    /// Throw sounds started so far.
    static int throwSounds();

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

}  // namespace decotest
