/*
 * Checks the cache of named sprite shaders and the grey effect built on it. Greying a node swaps
 * its program for the cached grey one and can pass on to its children; turning it off brings back
 * the standard program. Most tests compare program pointers, and the last one draws a frame and
 * reads pixels back. A TestApp is created first in each test, before the engine is used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/Scene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXSpriteShader.h"
#include "framework/GXSpriteShaderGray.h"
#include "framework/GXTestNode.h"
#include "support/TestApp.h"

namespace {

using gxtest::TestGXNode;

// Swaps red and blue. The test needs it only to compile, link and differ from the source offered
// later under the same name.
const char* const kTintFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord).bgra; }
)";

/// An autoreleased sprite of one colour, 4 x 4 pixels.
engine::Sprite* solidSprite(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    auto* texture = new engine::Texture2D();
    EXPECT_TRUE(texture->initWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, 4, 4,
                                      engine::Size(4, 4)));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // The texture starts with the reference from new, which is given up here, so that the sprite's
    // own reference keeps it alive and frees it with the sprite.
    texture->release();
    return sprite;
}

// The program that nodes and sprites are expected to return to when grey is turned off.
engine::GLProgram* standardProgram() {
    return engine::GLProgramCache::getInstance()->getGLProgram(
        engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
}

TEST(GXSpriteShader, ProgramsAreCachedByNameOnly) {
    testsupport::TestApp app;
    EXPECT_EQ(GXSpriteShader::getShader("tint-for-test"), nullptr);
    engine::GLProgram* tint = GXSpriteShader::addShader("tint-for-test", kTintFragment);
    ASSERT_NE(tint, nullptr);
    EXPECT_TRUE(tint->isLinked());
    EXPECT_EQ(GXSpriteShader::getShader("tint-for-test"), tint);
    // The first source under a name stays.
    EXPECT_EQ(GXSpriteShader::addShader("tint-for-test", engine::shader::GRAY_SCALE_FRAG), tint);

    // The next source fails to compile on purpose, so the log is silenced around it. A failed
    // program must not be stored under its name, or later lookups would return it.
    engine::setLogToStderr(false);
    EXPECT_EQ(GXSpriteShader::addShader("broken-for-test", "void main() { nonsense }"), nullptr);
    engine::setLogToStderr(true);
    EXPECT_EQ(GXSpriteShader::getShader("broken-for-test"), nullptr);

    engine::GLProgram* gray = GXSpriteShaderGray::getShader();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(GXSpriteShader::getShader("gray"), gray);
}

TEST(GXGray, GreyingReachesFrameworkAndSpriteChildrenAddedLater) {
    testsupport::TestApp app;
    TestGXNode* node = TestGXNode::create();
    TestGXNode* early = TestGXNode::create();
    node->addChild(early);
    node->setGrayEnabled(true, true);
    EXPECT_TRUE(node->isGrayEnabled());
    EXPECT_TRUE(early->isGrayEnabled());
    EXPECT_EQ(node->getGLProgram(), GXSpriteShaderGray::getShader());

    TestGXNode* late = TestGXNode::create();
    engine::Sprite* sprite = solidSprite(255, 0, 0);
    engine::Node* plain = engine::Node::create();
    node->addChild(late);
    node->addChild(sprite);
    node->addChild(plain);
    // The node is already grey, yet the call must still walk its children: those added since the
    // first call have not been greyed. Returning early because the value is unchanged would leave
    // them in colour.
    node->setGrayEnabled(true, true);
    EXPECT_TRUE(late->isGrayEnabled());
    EXPECT_EQ(late->getGLProgram(), GXSpriteShaderGray::getShader());
    EXPECT_EQ(sprite->getGLProgram(), GXSpriteShaderGray::getShader());
    // A plain node has no program of its own, and greying must not give it one.
    EXPECT_EQ(plain->getGLProgramState(), nullptr);

    node->setGrayEnabled(false, true);
    EXPECT_FALSE(late->isGrayEnabled());
    EXPECT_EQ(node->getGLProgram(), standardProgram());
    EXPECT_EQ(sprite->getGLProgram(), standardProgram());

    // Not recursive: only the node itself.
    node->setGrayEnabled(true, false);
    // Still false from the recursive call that turned grey off, as this call stopped at the node.
    EXPECT_FALSE(early->isGrayEnabled());
    EXPECT_EQ(sprite->getGLProgram(), standardProgram());
}

TEST(GXGray, APureRedTexelDrawsAsItsLuminance) {
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    TestGXNode* holder = TestGXNode::create();
    engine::Sprite* red = solidSprite(255, 0, 0);
    engine::Sprite* untouched = solidSprite(255, 0, 0);
    red->setPosition(200, 200);
    red->setScale(10);
    untouched->setPosition(400, 200);
    untouched->setScale(10);
    holder->addChild(red);
    scene->addChild(holder);
    // Added to the scene and not to the holder, so greying must not reach it; it is the control
    // for the pixel check.
    scene->addChild(untouched);
    holder->setGrayEnabled(true, true);
    app.drawFullFrame();
    app.runScene(scene);
    app.stepFrames(1);

    const auto grey = app.pixelAt(engine::Vec2(200, 200));
    // Red weighs 0.299 in the luminance, so full red gives about 76 in all three channels. One
    // step either way allows for rounding.
    EXPECT_NEAR(grey[0], 0.299 * 255, 1.0);
    EXPECT_NEAR(grey[1], 0.299 * 255, 1.0);
    EXPECT_NEAR(grey[2], 0.299 * 255, 1.0);
    EXPECT_EQ(grey[3], 255);
    const auto stillRed = app.pixelAt(engine::Vec2(400, 200));
    EXPECT_EQ(stillRed[0], 255);
    EXPECT_EQ(stillRed[1], 0);
}

}  // namespace
