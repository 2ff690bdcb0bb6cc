#pragma once
// Small skeleton and atlas fixtures for the runtime's tests, and a texture loader that only records.

#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/SkeletonData.h"
#include "support/ImageFixtures.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {
class TestApp;
}  // namespace testsupport

namespace skeletontest {

/// Gives every page the size it was told and no texture; remembers what was asked.
class RecordingTextureLoader : public engine::AtlasTextureLoader {
public:
    RecordingTextureLoader(int width = 128, int height = 64) : width_(width), height_(height) {}
    void loadPage(engine::AtlasPage& page, const std::string& path) override;
    void unloadPage(engine::AtlasPage& page) override;

    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;

private:
    int width_, height_;
};

/// One 128 x 64 page "fixture.png": regions "body" (64 x 32 at 0,0), "arm" (16 x 16 at 64,0),
/// "hat" (32 x 32 at 0,32), "hat_red" (32 x 16 at 64,32, stored rotated) and "arm_glow".
std::string fixtureAtlasText();

/// Bones "root" and "arm" (child at x 20); slots "body" (region), "arm" (mesh "armMesh", a 20 x 10
/// quad from the arm bone's origin), "hitbox" (bounding box "box", the square -10..10), "hat"
/// (region "hat" from the skins "blue" and "red" only); the arm slot also has "glowMesh", a linked
/// mesh of "armMesh" on the region "arm_glow". Event "step" (int 1, string "left"). Animations:
///   "idle": loops, 1 s; arm rotates 0 -> 90 at 0.5 -> 0 at 1.
///   "jump": one-shot, 0.5 s; root moves (0,10) -> (0,100); event "step" at 0.25 with string "right".
///   "wave": 0.5 s; arm rotation stepped 30 then 60 at 0.25; body colour to half alpha; arm mesh deformed.
std::string fixtureSkeletonJson();

/// The picture of the fixture page: "body" blue, "arm" and "arm_glow" white, "hat" green, and "hat_red"
/// red in its picture's bottom half and yellow in its top half (stored rotated: left and right half of
/// its page rectangle); the rest transparent.
testsupport::Pixels fixturePagePixels();

/// Writes "skeleton/fixture.png", "skeleton/fixture.atlas" and "skeleton/fixture.json" among the app's
/// assets (the atlas with `atlasText`, the fixture's by default).
void writeFixtureFiles(const testsupport::TestApp& app, const std::string& atlasText = fixtureAtlasText());
/// The names the files are written under.
constexpr const char* kFixtureSkeletonFile = "skeleton/fixture.json";
constexpr const char* kFixtureAtlasFile = "skeleton/fixture.atlas";

/// The atlas text that shows a whole w x h texture in a slot: page "_slotTextureKey_", one region
/// "gxattachment", numbers printed with %f, and with `flip` the original height and offset negated.
std::string slotTextureAtlas(float w, float h, bool flip);

/// The fixture atlas and skeleton, read; `data` is null when the skeleton could not be read.
struct LoadedFixture {
    LoadedFixture();
    RecordingTextureLoader textures;
    std::unique_ptr<engine::Atlas> atlas;
    std::unique_ptr<engine::AtlasAttachmentLoader> loader;
    std::unique_ptr<engine::SkeletonData> data;
};

}  // namespace skeletontest
