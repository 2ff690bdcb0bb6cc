/*
 * Checks glTF models from file to screen: reading text and binary forms, textures and depth,
 * animation, skinning, and refusal of broken files. The tests build model files in memory with a
 * writer, save them as assets and load them through the same call a game would use. Animated tests
 * run an action on the model and step the app to a chosen time, then read node transforms or
 * pixels. Expected failures are told apart by the text in the captured log, so that log is cleared
 * before the load whose lines matter.
 */
#include <GLES2/gl2.h>

#include <cmath>
#include <functional>

#include "base/Log.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/three/Animation3D.h"
#include "engine/nodes/three/Mesh.h"
#include "engine/nodes/three/Sprite3D.h"
#include "engine/textures/Texture2D.h"
#include "NodesFixture.h"
#include "support/ModelFixtures.h"

using namespace engine;
using namespace nodetest;
using testsupport::GltfWriter;

namespace {

class Sprite3DTest : public NodeSceneTest {
protected:
    /// A picture 4 x 4: green on top, white below.
    static std::string picture() {
        testsupport::Pixels pixels = testsupport::Pixels::filled(4, 4, 255, 255, 255, 255);
        // Picture rows count from the top, so rows 0 and 1 are the green ones. Two different
        // halves make a picture drawn upside down visible.
        pixels.fill(0, 0, 4, 2, 0, 255, 0, 255);
        return testsupport::encodePng(pixels);
    }

    Sprite3D* load(const std::string& file, const std::string& content) {
        // The file has to exist before create reads it. A model that cannot be loaded comes back
        // as null, which the tests for bad files rely on.
        app.writeAsset(file, content);
        return Sprite3D::create(file);
    }

    /// The strip posed by its animation at the time, through an animate action stepped that far.
    Sprite3D* stripPosedAt(const std::string& animation, double seconds) {
        Sprite3D* strip = load("models/strip.gltf", testsupport::skinnedStripModel().gltf());
        scene->addChild(strip);
        strip->runAction(Animate3D::create(Animation3D::create("models/strip.gltf", animation), 0, 1));
        // One step carries the action to the wanted time, so a pose at 0.5 needs no run of small
        // frames and gathers no rounding from them.
        app.step(seconds);
        return strip;
    }
};

/// The angle of a transform's x axis about z, in degrees.
float turnOf(const Mat4& m) { return std::atan2(m.m[1], m.m[0]) * 180.0f / 3.14159265f; }

TEST_F(Sprite3DTest, ReadsTextAndBinaryFilesWithTheirBuffersBesideOrWithin) {
    struct Form {
        const char* file;
        std::function<std::string(GltfWriter&)> write;
    };
    const Form forms[] = {
        {"models/embedded.gltf", [](GltfWriter& w) { return w.gltf(); }},
        {"models/beside.gltf", [this](GltfWriter& w) {
             // The buffer file is written while the model text is being made, so it is in place
             // before load opens the model that names it. The name is given relative to the
             // model's own folder.
             app.writeAsset("models/triangle.bin", w.binary());
             return w.gltf("triangle.bin");
         }},
        {"models/binary.glb", [](GltfWriter& w) { return w.glb(); }},
    };
    for (const Form& form : forms) {
        // Each form gets a fresh writer, so nothing one form changes can reach the next, and the
        // same checks hold for all three.
        GltfWriter writer = testsupport::triangleModel();
        Sprite3D* model = load(form.file, form.write(writer));
        ASSERT_NE(model, nullptr) << form.file;
        ASSERT_EQ(model->getMeshCount(), 1);
        Mesh* mesh = model->getMeshByIndex(0);
        EXPECT_EQ(mesh->getName(), "triangle") << "named after its node";
        EXPECT_TRUE(mesh->isVisible());
        EXPECT_EQ(mesh->getAABB().min, Vec3(0, 0, 0));
        EXPECT_EQ(mesh->getAABB().max, Vec3(60, 40, 0));
        EXPECT_EQ(model->getContentSize(), Size(60, 40));
    }
}

TEST_F(Sprite3DTest, TheTexturedQuadDrawsWithDepthOverTheSpriteBehindIt) {
    Sprite* behind = Sprite::createWithTexture(TextureCache::getInstance()->addImage(
        writePng("blue.png", testsupport::Pixels::filled(200, 200, 0, 0, 255, 255))));
    behind->setAnchorPoint(Vec2(0, 0));
    behind->setPosition(300, 200);
    scene->addChild(behind);
    // The model lies over the sprite, which covers (300, 200) to (500, 400). The samples below are
    // picked so that front quad, back quad and sprite each show somewhere.
    Sprite3D* model = load("models/quad.glb", testsupport::texturedQuadModel(picture()).glb());
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getMeshByIndex(0)->getTexture(), nullptr) << "the picture through the engine's decoder";
    EXPECT_EQ(model->getMeshByIndex(0)->getTexture()->getPixelsWide(), 4);
    model->setPosition(350, 250);
    scene->addChild(model);
    app.stepFrames(1);

    EXPECT_TRUE(near(app.pixelAt(Vec2(360, 340)), texturetest::kGreen)) << "the picture's top on the quad's top";
    EXPECT_TRUE(near(app.pixelAt(Vec2(360, 260)), texturetest::kWhite));
    EXPECT_TRUE(near(app.pixelAt(Vec2(440, 330)), texturetest::kGreen)) << "the front quad, though drawn first";
    EXPECT_TRUE(near(app.pixelAt(Vec2(480, 380)), texturetest::kRed)) << "the back quad where nothing is before it";
    EXPECT_TRUE(near(app.pixelAt(Vec2(320, 220)), texturetest::kBlue)) << "the sprite beside the model";
    // Depth testing is global GL state. Left on, it would also apply to whatever is drawn after
    // the model.
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << "the depth test goes off after the model";
    EXPECT_EQ(renderer()->getDrawnBatches(), 3u) << "the sprite and one draw per mesh";
    // The sprite brings 4 vertices and the two meshes 12 together.
    EXPECT_EQ(renderer()->getDrawnVertices(), 4u + 12u);

    // Both changes are read from one frame. The pixels turn blue in either case, so the batch
    // count is what shows the difference: the hidden mesh issues no draw, while the fully faded
    // one still does, giving sprite + one mesh = 2.
    model->getMeshByIndex(1)->setVisible(false);
    model->setOpacity(0);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(480, 380)), texturetest::kBlue)) << "a hidden mesh is not drawn";
    EXPECT_TRUE(near(app.pixelAt(Vec2(360, 340)), texturetest::kBlue)) << "the node's opacity fades the meshes";
    EXPECT_EQ(renderer()->getDrawnBatches(), 2u);
}

TEST_F(Sprite3DTest, PicturesBesideTheModelComeThroughTheSearchPaths) {
    // The picture is stored beside the model under the bare name the model uses, before the model
    // is loaded.
    app.writeAsset("models/quad.png", picture());
    Sprite3D* model = load("models/quad.gltf", testsupport::texturedQuadModel("", "quad.png").gltf());
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getMeshByIndex(0)->getTexture(), nullptr);
    EXPECT_EQ(model->getMeshByIndex(0)->getTexture()->getPixelsHigh(), 4);

    clearCapturedLog();
    setLogToStderr(false);
    model = load("models/unreadable.gltf", testsupport::texturedQuadModel("not a picture").gltf());
    setLogToStderr(true);
    ASSERT_NE(model, nullptr) << "a picture that cannot be decoded is left out, not the model";
    EXPECT_EQ(model->getMeshByIndex(0)->getTexture(), nullptr);
    EXPECT_TRUE(app.logContains("models/unreadable.gltf image 0"));

    // However many pictures a file holds, a model decodes a bounded number of them.
    GltfWriter many = testsupport::triangleModel();
    // The 17 pictures have indices 0 to 16. Index 15 is the sixteenth and last to be decoded, and
    // 16 is the first to be left out, so the two log checks pin the limit from both sides.
    for (int i = 0; i < 17; ++i) many.addMaterial({1, 1, 1, 1}, picture());
    clearCapturedLog();
    setLogToStderr(false);
    EXPECT_NE(load("models/many.glb", many.glb()), nullptr);
    setLogToStderr(true);
    EXPECT_TRUE(app.logContains("models/many.glb image 16 left out: a model decodes at most 16 pictures"));
    EXPECT_FALSE(app.logContains("models/many.glb image 15 left out"));
}

TEST_F(Sprite3DTest, TheStripIsPosedByTheAnimationAtChosenTimes) {
    struct Pose {
        const char* animation;
        double seconds;
        float tipTurn;
        Vec3 root;
        float rootScale;
    };
    // Bend turns the tip by 90 degrees in one second, so 0.5 s gives 45 and 0.25 s gives 22.5. The
    // root's shift is a step: x stays 0 until the second key at 1.0 s and then jumps to 30, with
    // no values between.
    const Pose poses[] = {
        {"bend", 0.5, 45.0f, Vec3(0, 0, 0), 1.0f},    // spherical half way; the step holds its first key
        {"bend", 0.25, 22.5f, Vec3(0, 0, 0), 1.0f},
        {"bend", 1.0, 90.0f, Vec3(30, 0, 0), 1.0f},   // the step's second key at its time
        {"grow", 0.5, 0.0f, Vec3(0, 0, 0), 2.0f},     // the cubic spline's values, linearly
    };
    for (const Pose& pose : poses) {
        Sprite3D* strip = stripPosedAt(pose.animation, pose.seconds);
        const Mat4 root = strip->getNodeToModelTransform(strip->getNodeIndex("root"));
        const Mat4 tip = strip->getNodeToModelTransform(strip->getNodeIndex("tip"));
        EXPECT_NEAR(turnOf(tip), pose.tipTurn, 0.01f) << pose.animation << " at " << pose.seconds;
        // Matrices are stored by columns, so m[12] is the shift in x. The root is not turned in
        // these poses, which lets m[0] be read directly as its scale.
        EXPECT_NEAR(root.m[12], pose.root.x, 1e-4f) << pose.animation << " at " << pose.seconds;
        EXPECT_NEAR(root.m[0], pose.rootScale, 1e-4f) << pose.animation << " at " << pose.seconds;
        strip->removeFromParent();
    }
    EXPECT_TRUE(app.logContains("3D animation: models/strip.gltf: \"grow\" is a cubic spline, played as linear"));
}

TEST_F(Sprite3DTest, TheSkinBendsTheDrawnStrip) {
    // Offsets are counted from the model's position (400, 300). The red channel is enough to tell
    // the strip from the dark background.
    const auto lit = [this](float x, float y) { return app.pixelAt(Vec2(400 + x, 300 + y))[0] > 200; };
    Sprite3D* strip = stripPosedAt("bend", 0);
    strip->setPosition(400, 300);
    app.stepFrames(1);
    EXPECT_TRUE(lit(10, 25) && lit(10, 90)) << "at rest: upright";
    EXPECT_FALSE(lit(-25, 55));

    app.step(1.0);
    // The root has moved by 30, so the lower sample (10, 25) is now found at (40, 25).
    EXPECT_TRUE(lit(40, 25)) << "the lower half follows the root";
    EXPECT_TRUE(lit(5, 55)) << "the top turned left about the tip";
    // If the top had only moved along with the root, its rest sample (10, 90) would now be lit at
    // (40, 90). Dark there means that the skin really turned it.
    EXPECT_FALSE(lit(40, 90));
}

TEST_F(Sprite3DTest, AnimationsAreFoundByNameAndStopWithTheNodesActions) {
    app.writeAsset("models/strip.gltf", testsupport::skinnedStripModel().gltf());
    Animation3D* first = Animation3D::create("models/strip.gltf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "idle") << "no name: the first";
    EXPECT_FLOAT_EQ(first->getDuration(), 2.0f);
    Animation3D* bend = Animation3D::create("models/strip.gltf", "bend");
    ASSERT_NE(bend, nullptr);
    EXPECT_FLOAT_EQ(bend->getDuration(), 1.0f);
    // Only failures from here on should be in the log when the missing name is looked for.
    clearCapturedLog();
    setLogToStderr(false);
    EXPECT_EQ(Animation3D::create("models/strip.gltf", "run"), nullptr);
    EXPECT_TRUE(app.logContains("models/strip.gltf has no animation \"run\""));
    EXPECT_EQ(Animation3D::create("models/none.gltf", "bend"), nullptr);
    setLogToStderr(true);

    Sprite3D* strip = Sprite3D::create("models/strip.gltf");
    scene->addChild(strip);
    strip->runAction(RepeatForever::create(Animate3D::create(bend, 0, 1)));
    // Bend lasts 1 s, so 1.5 s is 0.5 s into the second pass, which is 45 degrees again.
    app.step(1.5);
    const int tip = strip->getNodeIndex("tip");
    EXPECT_NEAR(turnOf(strip->getNodeToModelTransform(tip)), 45.0f, 0.01f) << "half way through the second pass";
    strip->stopAllActions();
    // Still running, the animation would reach 67.5 degrees after this quarter second. Stopping
    // must neither go on nor fall back to the rest pose.
    app.step(0.25);
    EXPECT_NEAR(turnOf(strip->getNodeToModelTransform(tip)), 45.0f, 0.01f) << "stopped where it was";

    // Anywhere but on a model an animate does nothing.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(Animate3D::create(Animation3D::create("models/strip.gltf", "bend"), 0, 1));
    app.step(0.5);
    EXPECT_EQ(Animate3D::create(nullptr, 0, 1), nullptr);
}

/// Each case breaks the triangle (or writes other bytes); every one fails with a line naming the file and
/// the reason.
TEST_F(Sprite3DTest, BadFilesFailWithALineNamingTheFile) {
    using rapidjson::Value;
    // The reason is text expected in the log, and write turns a good triangle into the bytes of
    // the broken file, storing side files itself where it needs them.
    struct Case {
        const char* reason;
        std::function<std::string(GltfWriter&)> write;
    };
    const Case cases[] = {
        {"not glTF JSON", [](GltfWriter&) { return std::string("solid triangle\nendsolid\n"); }},
        {"binary header or JSON chunk does not fit the file",
         [](GltfWriter& w) { return w.glb().substr(0, w.glb().size() - 8); }},
        {"is not of its declared length", [this](GltfWriter& w) {
             // Three vertices of three floats take 36 bytes, so 20 are too few for the length the
             // model declares.
             app.writeAsset("models/short.bin", w.binary().substr(0, 20));
             return w.gltf("short.bin");
         }},
        {"accessor 7 out of range", [](GltfWriter& w) {
             w.json()["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = 7;
             return w.gltf();
         }},
        {"accessor 0 reaches past its buffer", [](GltfWriter& w) {
             // The buffer holds three positions, so a fourth would be read from beyond its end.
             w.json()["accessors"][0]["count"] = 4;
             return w.gltf();
         }},
        {"an index past the vertex count", [](GltfWriter& w) {
             // With three vertices the valid indices are 0 to 2, which makes 3 the smallest wrong
             // one.
             const int indices = w.addShorts({0, 1, 3}, "SCALAR");
             w.json()["meshes"][0]["primitives"][0].AddMember("indices", indices, w.allocator());
             return w.gltf();
         }},
        {"more than 1000000 vertices", [](GltfWriter& w) {
             // One accessor of 10001 vertices, drawn by 100 primitives.
             w.json()["meshes"][0]["primitives"][0]["attributes"]["POSITION"] =
                 w.addFloats(std::vector<float>(3 * 10001, 0.0f), "VEC3");
             Value& primitives = w.json()["meshes"][0]["primitives"];
             // The limit counts vertices per primitive, not per accessor: 100 x 10001 = 1000100,
             // from a file that stores them once. Each copy is a deep one, because rapidjson moves
             // a pushed value and would otherwise empty the first primitive.
             for (int i = 1; i < 100; ++i) primitives.PushBack(Value(primitives[0], w.allocator()), w.allocator());
             return w.glb();
         }},
        {"buffers larger than 64 MB", [](GltfWriter& w) {
             // No big.bin is written, so the declared size has to be refused before the file is
             // looked for, or the log would give another reason.
             w.json()["buffers"][0]["byteLength"] = 70000000;
             return w.gltf("big.bin");
         }},
        // The reader itself would index the first byte of an empty binary buffer.
        {"a buffer declares no bytes", [](GltfWriter& w) {
             w.json()["buffers"][0]["byteLength"] = 0;
             return w.glb();
         }},
        // The reader itself would hand the picture hook bytes past the buffer.
        {"a picture's buffer view reaches past its buffer", [](GltfWriter& w) {
             w.addMaterial({1, 1, 1, 1}, "0123");
             w.json()["bufferViews"][1]["byteLength"] = 4000;
             return w.glb();
         }},
        {"the node tree has a cycle", [](GltfWriter& w) {
             // The triangle's node is 0, so these become 1 and 2, each the child of the other.
             // Following children without a check would never end.
             w.addNode("loop", -1, -1, {}, {2});
             w.addNode("back", -1, -1, {}, {1});
             return w.gltf();
         }},
        {"nested too deeply", [](GltfWriter& w) {
             std::string text = w.gltf();
             // The brackets go in just before the closing brace, as one more member of the root
             // object. The JSON stays well formed, and only its depth of 200 is wrong.
             text.insert(text.size() - 1, ",\"extras\":" + std::string(200, '[') + std::string(200, ']'));
             return text;
         }},
    };
    setLogToStderr(false);
    int n = 0;
    for (const Case& c : cases) {
        // The name ends in .gltf even where the content is binary, so those cases reach their
        // reason only if the form is told from the bytes.
        const std::string file = "models/bad" + std::to_string(n++) + ".gltf";
        GltfWriter writer = testsupport::triangleModel();
        const std::string content = c.write(writer);
        // Cleared for each case, since a reason logged by an earlier file could otherwise satisfy
        // a later check.
        clearCapturedLog();
        EXPECT_EQ(load(file, content), nullptr) << c.reason;
        EXPECT_TRUE(app.logContains("3D model: " + file + " not loaded")) << c.reason;
        EXPECT_TRUE(app.logContains(c.reason)) << c.reason;
    }
    setLogToStderr(true);
}

}  // namespace
