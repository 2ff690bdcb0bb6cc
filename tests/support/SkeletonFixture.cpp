/*
 * Holds one small skeleton as texts and pixels that must agree: the atlas places regions on a
 * page, the pixels colour the same rectangles, and the JSON names the regions in its attachments.
 * Tests either write all three as files or let LoadedFixture read the two texts from memory, with
 * a recording loader in place of real textures. Moving or renaming a region means changing each of
 * the parts that mention it.
 */
#include "support/SkeletonFixture.h"

#include "skeleton/SkeletonJson.h"
#include "support/TestApp.h"

#include <cstdio>

namespace skeletontest {

void RecordingTextureLoader::loadPage(engine::AtlasPage& page, const std::string& path) {
    loaded.push_back(path);
    // The fixture atlas gives no page size, so the loader supplies it. Each side is filled in only
    // while it is 0, which leaves a size already set untouched.
    if (page.width == 0) page.width = width_;
    if (page.height == 0) page.height = height_;
}

void RecordingTextureLoader::unloadPage(engine::AtlasPage& page) { unloaded.push_back(page.path); }

std::string fixtureAtlasText() {
    // The empty first line announces a new page, and the line after it names the picture. A
    // rotated region gives its size upright: "hat_red" is 32 x 16 but takes up 16 x 32 on the
    // page. "arm" and "hat" leave out the optional lines, so the short form gets read too.
    return "\n"
           "fixture.png\n"
           "format: RGBA8888\n"
           "filter: Linear,Linear\n"
           "repeat: none\n"
           "body\n"
           "  rotate: false\n"
           "  xy: 0, 0\n"
           "  size: 64, 32\n"
           "  orig: 64, 32\n"
           "  offset: 0, 0\n"
           "  index: -1\n"
           "arm\n"
           "  xy: 64, 0\n"
           "  size: 16, 16\n"
           "hat\n"
           "  xy: 0, 32\n"
           "  size: 32, 32\n"
           "hat_red\n"
           "  rotate: true\n"
           "  xy: 64, 32\n"
           "  size: 32, 16\n"
           "arm_glow\n"
           "  xy: 96, 0\n"
           "  size: 16, 16\n";
}

std::string fixtureSkeletonJson() {
    // The "hat" slot asks for an attachment that the default skin lacks, so it stays empty until
    // "blue" or "red" is set. In "wave" the deform offset 4 skips two corners of two numbers each,
    // so [5, 0] moves the third corner of "armMesh" from (20, 10) to (25, 10) at 0.5 s.
    return R"({
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 20 }
  ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "body" },
    { "name": "arm", "bone": "arm", "color": "ff000080", "attachment": "armMesh" },
    { "name": "hitbox", "bone": "root", "attachment": "box" },
    { "name": "hat", "bone": "root", "attachment": "hat" }
  ],
  "skins": {
    "default": {
      "body": { "body": { "width": 64, "height": 32 } },
      "arm": { "armMesh": { "type": "mesh", "path": "arm", "width": 20, "height": 10,
                            "uvs": [0, 1, 0, 0, 1, 0, 1, 1],
                            "triangles": [0, 1, 2, 2, 3, 0],
                            "vertices": [0, 0, 0, 10, 20, 10, 20, 0] },
               "glowMesh": { "type": "linkedmesh", "path": "arm_glow", "parent": "armMesh" } },
      "hitbox": { "box": { "type": "boundingbox", "vertexCount": 4,
                           "vertices": [-10, -10, -10, 10, 10, 10, 10, -10] } }
    },
    "blue": { "hat": { "hat": { "path": "hat", "y": 40, "width": 32, "height": 32 } } },
    "red": { "hat": { "hat": { "path": "hat_red", "y": 40, "width": 32, "height": 16 } } }
  },
  "events": { "step": { "int": 1, "string": "left" } },
  "animations": {
    "idle": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 90 },
                                      { "time": 1, "angle": 0 } ] } }
    },
    "jump": {
      "bones": { "root": { "translate": [ { "time": 0, "x": 0, "y": 10 }, { "time": 0.5, "x": 0, "y": 100 } ] } },
      "events": [ { "time": 0.25, "name": "step", "string": "right" } ]
    },
    "wave": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 30, "curve": "stepped" }, { "time": 0.25, "angle": 60 } ] } },
      "slots": { "body": { "color": [ { "time": 0, "color": "ffffffff" }, { "time": 0.5, "color": "ffffff80" } ] } },
      "deform": { "default": { "arm": { "armMesh": [ { "time": 0 },
                                                      { "time": 0.5, "offset": 4, "vertices": [5, 0] } ] } } }
    }
  }
})";
}

testsupport::Pixels fixturePagePixels() {
    testsupport::Pixels pixels = testsupport::Pixels::filled(128, 64, 0, 0, 0, 0);
    pixels.fill(0, 0, 64, 32, 0, 0, 255, 255);      // body
    pixels.fill(64, 0, 16, 16, 255, 255, 255, 255); // arm
    pixels.fill(96, 0, 16, 16, 255, 255, 255, 255); // arm_glow
    pixels.fill(0, 32, 32, 32, 0, 255, 0, 255);     // hat
    // The rotated region covers x 64 to 79 and y 32 to 63. Its two colours let a test tell whether
    // the picture was turned the right way round.
    pixels.fill(64, 32, 8, 32, 255, 0, 0, 255);     // hat_red, its picture's bottom half
    pixels.fill(72, 32, 8, 32, 255, 255, 0, 255);   // hat_red, its picture's top half
    return pixels;
}

void writeFixtureFiles(const testsupport::TestApp& app, const std::string& atlasText) {
    // The atlas names its page without a folder, so the picture lies beside it. Passing another
    // atlas text changes neither the picture nor the JSON.
    app.writeAsset("skeleton/fixture.png", testsupport::encodePng(fixturePagePixels()));
    app.writeAsset(kFixtureAtlasFile, atlasText);
    app.writeAsset(kFixtureSkeletonFile, fixtureSkeletonJson());
}

std::string slotTextureAtlas(float w, float h, bool flip) {
    char text[512] = {};
    // %f prints six decimals: w 64 and h 32 give a size of "64.000000, 32.000000", and with flip
    // an original height of "-32.000000".
    std::snprintf(text, sizeof text,
                  "\n%s\nformat: %s\nfilter: Linear,Linear\nrepeat: none\ngxattachment\n  rotate: false\n"
                  "  xy: 0, 0\n  size: %f, %f\n  orig: %f, %f\n",
                  "_slotTextureKey_", "RGBA8888", w, h, w, flip ? -h : h);
    std::string result = text;
    char offset[64];
    // Only the flipped offset goes through %f; the plain one is the literal "0, 0".
    if (flip) std::snprintf(offset, sizeof offset, "  offset: 0, %f\n", -h);
    else std::snprintf(offset, sizeof offset, "  offset: 0, 0\n");
    return result + offset + "  index: -1\n";
}

// Members are built in the order they are declared: the textures before the atlas that is given
// their address, the atlas before the loader that refers to it. Destruction runs the other way, so
// the textures outlive the atlas. Keep that order in the struct.
LoadedFixture::LoadedFixture()
    : atlas(engine::Atlas::createFromText(fixtureAtlasText(), "", &textures)),
      loader(std::make_unique<engine::AtlasAttachmentLoader>(*atlas)) {
    engine::SkeletonJson reader(*loader);
    // The temporary JSON string lives until the end of this statement, which covers the whole
    // read.
    data = reader.readSkeletonData(fixtureSkeletonJson().c_str());
}

}  // namespace skeletontest
