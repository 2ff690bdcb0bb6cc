/*
 * Checks how the renderer groups sprites into batches and how shader programs, their uniforms and
 * raw GL calls act on what is drawn. Tests fill the scene, step one frame, then read the
 * renderer's counters or single pixels. Custom commands run in queue order between the quads,
 * which lets a test change a uniform or GL state for just the sprites queued after it. Programs
 * come from a cache shared by name, and all sprites of one program share one state object, so
 * order matters wherever a uniform differs per sprite.
 */
#include <GLES2/gl2.h>

#include <functional>

#include "base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Texture2D.h"
#include "render/CommandNode.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;
using rendertest::CommandNode;

namespace {

/// A sprite whose tint lives in the shared program state: it binds its own value just before its quad.
class TintedSprite : public Sprite {
public:
    static TintedSprite* create(const std::string& file, const Vec4& tint, GLProgram* program) {
        auto* sprite = new TintedSprite();
        sprite->initWithFile(file);
        sprite->autorelease();
        sprite->tint_ = tint;
        sprite->setGLProgram(program);
        return sprite;
    }
    // Queues the uniform change first and the quad second, at the same global Z, so they run in
    // that order. The function runs only when the renderer works off the queue, so the sprite has
    // to stay alive until then; the command is a member for the same reason.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        bind_.init(globalZOrder_);
        // Writes to the state that other sprites of the program share, so the value holds only
        // until the next sprite's command overwrites it.
        bind_.func = [this] { getGLProgramState()->setUniformVec4("u_tint", tint_); };
        renderer->addCommand(&bind_);
        Sprite::draw(renderer, transform, flags);
    }

private:
    Vec4 tint_;
    CustomCommand bind_;
};

// Multiplies the texel by the tint, so a white picture shows the plain tint colour on screen.
const char* const kTintFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec4 u_tint;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord) * u_tint;
}
)";

// Samples the picture and the mask at the same coordinates, which stretches the mask over the
// whole sprite. It needs two texture units at once.
const char* const kMaskFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform sampler2D u_mask;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord) * texture2D(u_mask, v_texCoord);
}
)";

/// A program of the engine's world-space vertex stage and the fragment source, cached under the name.
GLProgram* programWithFragment(const std::string& name, const char* fragment) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    // A known name returns the earlier program whatever fragment is passed, so different shaders
    // need different names.
    if (GLProgram* cached = cache->getGLProgram(name)) return cached;
    GLProgram* program = GLProgram::createWithByteArrays(shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragment);
    cache->addGLProgram(program, name);
    return program;
}

class Batching : public SceneTest {
protected:
    Sprite* addSprite(const std::string& path, float x, float y) {
        Sprite* sprite = Sprite::create(path);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }
};

}  // namespace

TEST_F(Batching, TwoThousandSpritesOfOneTextureDrawInOneCall) {
    const std::string path = writeQuadrants();
    // Positions wrap to spread the sprites over the screen: i = 200 gives x = 20 + 1400 % 1300 =
    // 120 and y = 20 + 2600 % 720 = 460. They all share texture, program and blending, so nothing
    // splits the batch, and 2000 quads of 4 vertices make 8000.
    for (int i = 0; i < 2000; ++i) addSprite(path, static_cast<float>(20 + (i * 7) % 1300), static_cast<float>(20 + (i * 13) % 720));
    app.stepFrames(1);
    EXPECT_EQ(renderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer()->getDrawnVertices(), 8000u);
}

// Draws two sprites with an empty node between them and lets each case change one thing. The first
// case changes nothing and shows that the empty node alone does not split the batch, so a count of
// 2 in the others comes from the change itself.
TEST_F(Batching, ACustomCommandOrAChangeOfTextureProgramOrBlendEndsTheBatch) {
    const std::string path = writeQuadrants();
    const std::string other = writeQuadrants("other.png");
    const struct {
        const char* name;
        std::function<void(Node* between, Sprite* second)> split;
        size_t batches;
    } cases[] = {
        {"same state", [](Node*, Sprite*) {}, 1},
        {"custom command between", [](Node* between, Sprite*) { between->addChild(CommandNode::create([] {})); }, 2},
        {"other blend", [](Node*, Sprite* s) { s->setBlendFunc(BlendFunc::ADDITIVE); }, 2},
        {"other texture", [&](Node*, Sprite* s) { s->setTexture(TextureCache::getInstance()->addImage(other)); }, 2},
        {"other program",
         [](Node*, Sprite* s) {
             s->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_UI_GRAY_SCALE));
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* group = Node::create();
        scene->addChild(group);
        Sprite* first = Sprite::create(path);
        Node* between = Node::create();
        Sprite* second = Sprite::create(path);
        group->addChild(first);
        group->addChild(between);
        group->addChild(second);
        c.split(between, second);
        app.stepFrames(1);
        EXPECT_EQ(renderer()->getDrawnBatches(), c.batches);
        // Takes the case's sprites out of the scene, so the next count covers only its own group.
        group->removeFromParent();
    }
}

// Two sprites share one program state; each binds its own tint in a custom command before its quad.
TEST_F(Batching, PerSpriteUniformsOfASharedStateShowOnScreen) {
    const std::string white = writePng("white.png", testsupport::Pixels::filled(20, 20, 255, 255, 255, 255));
    GLProgram* program = programWithFragment("test tint", kTintFragment);
    ASSERT_NE(program, nullptr);
    TintedSprite* red = TintedSprite::create(white, Vec4{1, 0, 0, 1}, program);
    TintedSprite* green = TintedSprite::create(white, Vec4{0, 1, 0, 1}, program);
    // Shows why the custom commands are needed: with one shared state, setting both tints ahead of
    // rendering would leave only the last one, and both sprites would be green.
    EXPECT_EQ(red->getGLProgramState(), green->getGLProgramState()) << "one state per program";
    red->setPosition(100, 100);
    green->setPosition(200, 100);
    scene->addChild(red);
    scene->addChild(green);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), kRed));
    EXPECT_TRUE(near(app.pixelAt(Vec2(200, 100)), kGreen));
}

// Gives a sprite a second texture through a uniform. If the mask were read from the unit of the
// sprite's own white picture, both sampled points would be white; the red one proves that the mask
// has a unit of its own.
TEST_F(Batching, TextureUniformsGetTheirOwnUnit) {
    const std::string white = writePng("white.png", testsupport::Pixels::filled(40, 20, 255, 255, 255, 255));
    Texture2D* mask = TextureCache::getInstance()->addImage(writeQuadrants("mask.png"));
    GLProgram* program = programWithFragment("test mask", kMaskFragment);
    Sprite* sprite = addSprite(white, 300, 300);
    sprite->setGLProgram(program);
    sprite->getGLProgramState()->setUniformTexture("u_mask", mask);
    // A name the shader does not declare must be tolerated and must not disturb the mask set
    // before it.
    sprite->getGLProgramState()->setUniformFloat("no such uniform", 1.0f);
    app.stepFrames(1);
    // The 40 x 20 sprite centred at (300, 300) covers x 280 to 320 and y 290 to 310. This point is
    // in its top left quarter and the next in its bottom right, so they read different quadrants
    // of the mask.
    EXPECT_TRUE(near(app.pixelAt(Vec2(290, 305)), kRed));
    EXPECT_TRUE(near(app.pixelAt(Vec2(310, 295)), kWhite));
}

// Covers both ways to build a program from bad source: the static function returns null, while an
// object made by hand stays around in a failed state. That object must still answer queries and
// take part in a frame without drawing.
TEST_F(Batching, AProgramThatFailsDrawsNothingAndIsReadable) {
    setLogToStderr(false);
    clearCapturedLog();
    EXPECT_EQ(GLProgram::createWithByteArrays(shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT, "void main() { oops }"),
              nullptr);
    EXPECT_TRUE(app.logContains("shader compile error"));

    auto* broken = new GLProgram();
    EXPECT_FALSE(broken->initWithByteArrays(shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT, "not glsl"));
    // Linking and updating uniforms are called even though initialisation failed, since callers
    // may go through all the steps without looking at each result.
    EXPECT_FALSE(broken->link());
    broken->updateUniforms();
    EXPECT_FALSE(broken->isLinked());
    EXPECT_FALSE(broken->getErrorLog().empty());
    EXPECT_EQ(broken->getUniformLocation("u_tint"), -1);

    Sprite* sprite = addSprite(writeQuadrants(), 200, 200);
    sprite->setGLProgram(broken);
    // Setting a uniform on the state of an unlinked program must do no harm, although the program
    // has no location for it.
    sprite->getGLProgramState()->setUniformFloat("u_tint", 1.0f);
    app.stepFrames(1);
    // The point is inside the sprite's area, x 180 to 220 and y 190 to 210, so the black
    // background there means that the quad was skipped. The zero batch count below confirms it.
    EXPECT_TRUE(near(app.pixelAt(Vec2(190, 205)), Rgba{0, 0, 0, 255})) << "nothing drawn";
    EXPECT_EQ(renderer()->getDrawnBatches(), 0u);
    // Gives up the reference that new created; this program was never put into the cache or
    // autoreleased.
    broken->release();
    setLogToStderr(true);
}

TEST_F(Batching, BuiltinProgramsAreCachedByNameAndTheFirstRegistrationWins) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    for (const char* name :
         {GLProgramCache::SHADER_POSITION_COLOR, GLProgramCache::SHADER_POSITION_TEXTURE_COLOR,
          GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP, GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST,
          GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MV, GLProgramCache::SHADER_POSITION_U_COLOR,
          GLProgramCache::SHADER_UI_GRAY_SCALE, GLProgramCache::SHADER_LABEL_NORMAL}) {
        GLProgram* program = cache->getGLProgram(name);
        ASSERT_NE(program, nullptr) << name;
        EXPECT_TRUE(program->isLinked()) << name;
        EXPECT_EQ(cache->getGLProgram(name), program) << name;
    }
    // GL reports -1 for a uniform that is not active in the linked program, so a location of 0 or
    // more shows that the shader really uses it.
    EXPECT_GE(cache->getGLProgram(GLProgramCache::SHADER_POSITION_U_COLOR)->getUniformLocation("u_color"), 0);
    EXPECT_GE(cache->getGLProgram(GLProgramCache::SHADER_POSITION_U_COLOR)->getUniformLocation("u_pointSize"), 0);
    EXPECT_EQ(cache->getGLProgram("unknown"), nullptr);

    GLProgram* first = programWithFragment("test first wins", kTintFragment);
    // Offers a different program under a name already taken. The cache must keep the first,
    // otherwise sprites made before and after would draw with different programs of one name.
    cache->addGLProgram(GLProgram::createWithByteArrays(shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT, kMaskFragment),
                        "test first wins");
    EXPECT_EQ(cache->getGLProgram("test first wins"), first);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(first), GLProgramState::getOrCreateWithGLProgram(first));
}

// Raw GL in custom commands (blend equations, texture updates on other units, scissor) must not leak into
// the engine's own drawing after them.
TEST_F(Batching, RawGlInCustomCommandsDoesNotLeak) {
    scene->addChild(LayerColor::create(Color4B(128, 128, 128, 255)));
    const std::string white = writePng("white.png", testsupport::Pixels::filled(20, 20, 255, 255, 255, 255));
    const std::string red = writePng("red.png", testsupport::Pixels::filled(20, 20, 255, 0, 0, 255));

    // Only the white sprite queued between this command and the next is subtracted. Grey minus
    // opaque white falls below zero in every channel and is clamped to 0, alpha included. A quad
    // held back past the second command would be added and show white instead.
    scene->addChild(CommandNode::create([] { glBlendEquation(GL_FUNC_REVERSE_SUBTRACT); }));
    addSprite(white, 100, 100);
    scene->addChild(CommandNode::create([] { glBlendEquation(GL_FUNC_ADD); }));

    Sprite* patched = Sprite::create(red);
    Texture2D* texture = patched->getTexture();
    // Changes the texture during rendering, just ahead of the sprite that shows it. It leaves unit
    // 1 active with nothing bound, so the engine has to select its own unit and texture again for
    // the next quad.
    scene->addChild(CommandNode::create([texture] {
        const unsigned char green[4 * 4 * 4] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255,
                                                0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255,
                                                0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255,
                                                0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, texture->getName());
        // Replaces texels 8 to 11 in both directions, the middle of the 20 x 20 picture. With the
        // sprite centred at (200, 100) that is about x 198 to 202 and y 98 to 102, so (200, 100)
        // turns green and (195, 95) stays red.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 8, 8, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, green);
        glBindTexture(GL_TEXTURE_2D, 0);
    }));
    patched->setPosition(200, 100);
    scene->addChild(patched);

    scene->addChild(CommandNode::create([] {
        glEnable(GL_SCISSOR_TEST);
        // Lets through x 300 to 309 only, while the next sprite covers 295 to 315. Pixel 304 is
        // therefore white, and 312 keeps the grey backdrop although the sprite reaches it.
        glScissor(300, 0, 10, 768);
    }));
    addSprite(white, 305, 100);
    scene->addChild(CommandNode::create([] { glDisable(GL_SCISSOR_TEST); }));
    addSprite(white, 400, 100);
    app.stepFrames(1);

    EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), kTransparent)) << "reverse subtraction: black (alpha too)";
    EXPECT_TRUE(near(app.pixelAt(Vec2(200, 100)), kGreen)) << "patched texel";
    EXPECT_TRUE(near(app.pixelAt(Vec2(195, 95)), kRed)) << "the rest of the page";
    EXPECT_TRUE(near(app.pixelAt(Vec2(304, 100)), kWhite)) << "inside the scissor box";
    EXPECT_TRUE(near(app.pixelAt(Vec2(312, 100)), Rgba{128, 128, 128, 255})) << "outside the scissor box";
    EXPECT_TRUE(near(app.pixelAt(Vec2(400, 100)), kWhite)) << "later drawing adds again";
}
