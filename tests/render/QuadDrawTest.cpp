/*
 * Draws a single quad by hand inside a custom command and checks it in an 8 x 8 render target.
 * Commands are queued between the target's begin and end, carried out by one render call, and the
 * result is read back as an image. A normal sprite queued after the quad shows that the direct
 * drawing leaves the engine's batching intact.
 */
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/textures/Image.h"
#include "engine/render/QuadDraw.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

using QuadDraw = SceneTest;

/// An autoreleased texture of the pixels (RGBA rows), nearest filtering.
Texture2D* textureOf(const std::vector<uint8_t>& rgba, int width, int height) {
    auto* texture = new Texture2D();
    EXPECT_TRUE(texture->initWithData(rgba.data(), rgba.size(), PixelFormat::RGBA8888, width, height,
                                      Size(static_cast<float>(width), static_cast<float>(height))));
    // Nearest filtering keeps the two texels of the test picture apart; blending them would give
    // mixed colours near the middle of the quad.
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

V3F_C4B_T2F corner(float x, float y, float u, float v, const Color4B& colour) {
    V3F_C4B_T2F vertex;
    vertex.vertices = Vec3(x, y, 0);
    vertex.colors = colour;
    vertex.texCoords = {u, v};
    return vertex;
}

TEST_F(QuadDraw, DrawsPositionsColoursAndTextureCoordinatesAsAStrip) {
    RenderTexture* target = RenderTexture::create(8, 8);
    // White left, green right.
    Texture2D* halves = textureOf({255, 255, 255, 255, 0, 255, 0, 255}, 2, 1);
    const Color4B yellow(255, 255, 0, 255);
    V3F_C4B_T2F_Quad quad;
    quad.tl = corner(0, 8, 0, 0, yellow);
    quad.bl = corner(0, 0, 0, 1, yellow);
    quad.tr = corner(4, 8, 1, 0, yellow);
    quad.br = corner(4, 0, 1, 1, yellow);

    // A batched sprite drawn after the quad in the same pass still finds its own state.
    Sprite* blue = Sprite::createWithTexture(textureOf({0, 0, 255, 255}, 1, 1));
    blue->setScale(2);
    blue->setPosition(6, 4);

    // Lives on the stack and its function refers to local variables, so the render call has to
    // come before the test ends.
    CustomCommand command;
    command.init(0);
    command.func = [&] {
        GLProgram* program =
            GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
        program->use();
        program->setUniformsForBuiltins();
        // With blending off the quad's colours replace what is in the target, so the pixels can be
        // compared directly.
        gl::blendFunc(BlendFunc::DISABLE.src, BlendFunc::DISABLE.dst);
        gl::bindTexture2D(halves->getName());
        drawQuad(quad);
    };
    target->begin();
    renderer()->addCommand(&command);
    blue->visit();
    target->end();
    renderer()->render();

    Image* image = target->newImage(false);
    // Reads the quad's four corner pixels. White times yellow gives yellow at column 0, and green
    // times yellow stays green at column 3, where u = 3.5 / 4 is in the second texel.
    for (int y : {0, 7}) {
        EXPECT_TRUE(near(pixelOf(image->getData(), 8, 0, y), Rgba{255, 255, 0, 255})) << y;
        EXPECT_TRUE(near(pixelOf(image->getData(), 8, 3, y), kGreen)) << y;
    }
    // Column 4 is the first one right of the quad, which ends at x = 4, and the sprite covers only
    // 5 to 7, so the target stays empty here.
    EXPECT_TRUE(near(pixelOf(image->getData(), 8, 4, 0), kTransparent));
    EXPECT_TRUE(near(pixelOf(image->getData(), 8, 6, 4), kBlue));
    image->release();
}

}  // namespace
