/*
 * Draws a sprite with a blurred, coloured copy of its shape behind it. draw only queues work: the
 * renderer later calls onBrightnessCommand, once per initialisation, and onBlurHoriCommand, at
 * each draw with glow, and each renders into its own target. The blur reads the brightness target,
 * so that pass has to be queued first. update moves the pulse that scales the blur radius. If a
 * target or program is missing, hasGlow turns the passes off and the plain sprite remains.
 */
#include "state/CGlow.h"

#include "base/Ref.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/QuadDraw.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "state/ShaderFilePrograms.h"

namespace {

constexpr float kSampleNum = 3.0f;

// Twice the picture's size leaves the glow a margin of half the picture on each side: 100 by 60
// gives a target of 200 by 120, with margins of 50 and 30. Fractions are cut off.
engine::RenderTexture* glowTarget(const engine::Size& picture) {
    return engine::RenderTexture::create(static_cast<int>(2.0f * picture.width),
                                         static_cast<int>(2.0f * picture.height), engine::PixelFormat::RGBA4444);
}

// OpenGL ignores a uniform set at location -1, so a missing name needs no check by the callers.
int uniformOf(const engine::GLProgram* program, const char* name) {
    return program ? program->getUniformLocation(name) : -1;
}

// The passes overwrite the target's pixels instead of mixing with the cleared background.
void disableBlending() { engine::gl::blendFunc(engine::BlendFunc::DISABLE.src, engine::BlendFunc::DISABLE.dst); }

}  // namespace

CGlow* CGlow::create(const std::string& file, bool premultiplied) {
    auto* glow = new CGlow();
    return engine::autoreleaseIfInitialised(glow, glow->initWithFile(file, premultiplied));
}

// Gives back the references taken in initWithFile; each pointer may still be null when
// initialisation stopped early or something could not be made.
CGlow::~CGlow() {
    if (brightnessTarget_) brightnessTarget_->release();
    if (blurTarget_) blurTarget_->release();
    if (brightnessProgram_) brightnessProgram_->release();
    if (blurProgram_) blurProgram_->release();
}

bool CGlow::initWithFile(const std::string& file, bool premultiplied) {
    if (!GXSprite::initWithFile(file, premultiplied)) return false;
    // Read once; the targets and both passes go on using this size even if the content size
    // changes later.
    pictureSize_ = getContentSize();
    // A target the engine cannot make (a picture under half a point, or beyond the texture limit) stays
    // null and the sprite then draws without its glow.
    engine::assignRetained(brightnessTarget_, glowTarget(pictureSize_));
    engine::assignRetained(blurTarget_, glowTarget(pictureSize_));
    // A new initialisation brings a new target, so the brightness pass has to run again for it.
    brightnessDone_ = false;

    // Has to come before the cache look-ups below, which find the programs by their keys.
    loadShaderAll();
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    engine::assignRetained(brightnessProgram_, cache->getGLProgram(kBrightnessProgram));
    engine::assignRetained(blurProgram_, cache->getGLProgram(kBlurProgram));
    resolutionLocation_ = uniformOf(blurProgram_, "resolution");
    blurRadiusLocation_ = uniformOf(blurProgram_, "blurRadius");
    sampleNumLocation_ = uniformOf(blurProgram_, "sampleNum");
    glowColorLocation_ = uniformOf(brightnessProgram_, "glowcolor");

    scheduleUpdate();

    if (brightnessTarget_ && blurTarget_) {
        brightnessTarget_->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        blurTarget_->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        // Puts the doubled target's centre on the picture's centre: for 100 by 60 it sits at (50,
        // 30) and spans -50 to 150 across and -30 to 90 up.
        blurTarget_->getSprite()->setPosition(pictureSize_.width / 2.0f, pictureSize_.height / 2.0f);
    }
    return true;
}

void CGlow::loadShaderAll() {
    programFromShaderFile(kBrightnessProgram, "shader/efx_brightness.fsh");
    programFromShaderFile(kBlurProgram, "shader/efx_blur.fsh");
}

bool CGlow::hasGlow() const { return brightnessTarget_ && blurTarget_ && brightnessProgram_ && blurProgram_; }

// The commands are members because the renderer is given their addresses and runs them after this
// method has returned. The sprite must therefore outlive the frame's rendering.
void CGlow::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (glowEnabled_ && hasGlow()) {
        // The passes and their result sort with the sprite, whatever its global z.
        const float z = getGlobalZOrder();
        // The flag is set when the pass is queued, so a glow colour set afterwards no longer
        // reaches the brightness target.
        if (!brightnessDone_) {
            brightnessDone_ = true;
            brightnessTarget_->setGlobalZOrder(z);
            // Cleared to the glow colour at alpha 0, not to black, so smooth filtering at the
            // shape's edge does not darken it. A colour of (255, 128, 0) clears to about (1, 0.5,
            // 0, 0).
            brightnessTarget_->beginWithClear(glowColor_.r / 255.0f, glowColor_.g / 255.0f, glowColor_.b / 255.0f,
                                              0.0f);
            brightnessCommand_.init(z, transform, flags);
            brightnessCommand_.func = [this] { onBrightnessCommand(); };
            renderer->addCommand(&brightnessCommand_);
            brightnessTarget_->end();
        }
        // Repeated at each draw, since the pulse may have changed the radius.
        blurTarget_->setGlobalZOrder(z);
        blurTarget_->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        blurCommand_.init(z, transform, flags);
        blurCommand_.func = [this] { onBlurHoriCommand(); };
        renderer->addCommand(&blurCommand_);
        blurTarget_->end();

        engine::Sprite* blurred = blurTarget_->getSprite();
        blurred->getTexture()->setAntiAliasTexParameters();
        blurred->setGlobalZOrder(z);
        // Visited with this sprite's own transform, so the glow follows the picture's movement,
        // scale and rotation.
        blurred->visit(renderer, transform, flags);
    }
    // Queued last: at an equal global z the picture is drawn over its glow.
    GXSprite::draw(renderer, transform, flags);
}

void CGlow::onBrightnessCommand() {
    disableBlending();
    // Shifts the picture by half its size. A quad from (0, 0) to (100, 60) lands at (50, 30) to
    // (150, 90), the middle of the 200 by 120 target.
    const engine::Mat4 modelView =
        engine::Mat4::createTranslation(pictureSize_.width / 2.0f, pictureSize_.height / 2.0f, 0.0f);
    brightnessProgram_->use();
    brightnessProgram_->setUniformsForBuiltins(modelView);
    brightnessProgram_->setUniformLocationWith3f(glowColorLocation_, glowColor_.r / 255.0f, glowColor_.g / 255.0f,
                                                 glowColor_.b / 255.0f);
    engine::gl::bindTexture2D(getTexture() ? getTexture()->getName() : 0);

    // A copy, so moving the corners leaves the sprite's own quad alone for its normal draw.
    engine::V3F_C4B_T2F_Quad quad = getQuad();
    for (engine::V3F_C4B_T2F* vertex : {&quad.tl, &quad.bl, &quad.tr, &quad.br})
        _translateVertex(modelView, vertex->vertices, &vertex->vertices);
    _drawQuad(quad);
}

void CGlow::onBlurHoriCommand() {
    const engine::Sprite* source = brightnessTarget_->getSprite();
    engine::Texture2D* texture = source->getTexture();
    // The blur samples between texels and needs smooth filtering; the last line of the method
    // switches the texture back.
    texture->setAntiAliasTexParameters();
    disableBlending();
    blurProgram_->use();
    blurProgram_->setUniformsForBuiltins(blurCommand_.getTransform());
    blurProgram_->setUniformLocationWith2f(resolutionLocation_, pictureSize_.width, pictureSize_.height);
    // With the default range of 4, a pulse of 0.5 gives a radius of 2, and a pulse of 0 gives no
    // blur at all.
    blurProgram_->setUniformLocationWith1f(blurRadiusLocation_, glowRange_ * pulse_);
    blurProgram_->setUniformLocationWith1f(sampleNumLocation_, kSampleNum);
    engine::gl::bindTexture2D(texture->getName());

    // The picture's quad doubled covers the target; the texture coordinates are those of the brightness
    // target's display sprite, which reads the rendered texture upright.
    engine::V3F_C4B_T2F_Quad quad = getQuad();
    const engine::V3F_C4B_T2F_Quad& upright = source->getQuad();
    quad.tl.texCoords = upright.tl.texCoords;
    quad.bl.texCoords = upright.bl.texCoords;
    quad.tr.texCoords = upright.tr.texCoords;
    quad.br.texCoords = upright.br.texCoords;
    for (engine::V3F_C4B_T2F* vertex : {&quad.tl, &quad.bl, &quad.tr, &quad.br})
        _scaleVertex(vertex->vertices, &vertex->vertices);
    _drawQuad(quad);
    texture->setAliasTexParameters();
}

void CGlow::update(float dt) {
    // Switching the animation off keeps the pulse where it stands, so the glow holds its last
    // radius rather than going back to 0.
    if (!pulseAnimated_) return;
    // Not clamped: the pulse may pass 1 or 0 by one frame's time before it turns.
    pulse_ += static_cast<float>(pulseDirection_) * dt;
    // Only the direction changes here: from 0.99, a frame of 0.02 s leads to 1.01, and the next
    // such frame back to 0.99.
    if (pulse_ > 1.0f) {
        pulseDirection_ = -1;
    } else if (pulse_ < 0.0f) {
        pulseDirection_ = 1;
    }
}

void CGlow::_translateVertex(const engine::Mat4& matrix, const engine::Vec3& in, engine::Vec3* out) {
    *out = matrix.transformPoint(in);
}

// Scales from the origin, the quad's lower left corner when it starts at (0, 0): 100 by 60 becomes
// 200 by 120. The caller passes one vertex as both input and output, which works because the
// product is complete before it is stored.
void CGlow::_scaleVertex(const engine::Vec3& in, engine::Vec3* out) {
    *out = in * 2.0f;
}

void CGlow::_drawQuad(const engine::V3F_C4B_T2F_Quad& quad) { engine::drawQuad(quad); }
