/*
 * Provides window-sized nodes that are plain, filled with one colour, or filled with a gradient.
 * Both filled kinds share one drawing path: `draw` queues a custom command that, when the renderer
 * runs it, asks the virtual `cornerColors` for four colours and draws a quad, leaving the GPU to
 * blend between the corners. The gradient therefore changes only the corner colours. Size and
 * colours are read when the command runs, while the transform is captured when it is queued.
 */
#include "engine/Layer.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    // With the anchor ignored, the position places the bottom-left corner, while the anchor at the
    // centre still serves as the pivot for rotation and scale.
    ignoreAnchorPointForPosition_ = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return autoreleaseIfInitialised(new LayerColor(),
                                    [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base call comes first because it sets the window size, which the requested size then
    // replaces.
    if (!Layer::init()) return false;
    // Real and displayed values start equal; a parent that cascades colour or opacity recomputes
    // the displayed ones in `addChild`.
    realColor_ = displayedColor_ = Color3B(color.r, color.g, color.b);
    realOpacity_ = displayedOpacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::cornerColors(Color4F out[4]) const {
    const Color4F color(displayedColor_, displayedOpacity_ / 255.0f);
    for (int i = 0; i < 4; ++i) out[i] = color;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    command_.init(globalZOrder_, transform, flags);
    // The lambda runs later, so the layer must outlive the queued command. `command_` is a member
    // because the renderer is handed its address.
    command_.func = [this, transform]() {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_COLOR);
        if (!program) return;
        const float w = contentSize_.width, h = contentSize_.height;
        // Triangle strip order: bottom left, bottom right, top left, top right. `cornerColors`
        // must fill its array in the same order.
        const float positions[] = {0, 0, 0, w, 0, 0, 0, h, 0, w, h, 0};
        Color4F colors[4];
        cornerColors(colors);
        program->use();
        program->setUniformsForBuiltins(transform);
        gl::blendFunc(blendFunc_.src, blendFunc_.dst);
        // With no buffer bound, GL takes the attribute pointers as client memory. The arrays are
        // locals, which is enough because `glDrawArrays` reads them before it returns.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(gl::VERTEX_ATTRIB_POSITION);
        glEnableVertexAttribArray(gl::VERTEX_ATTRIB_COLOR);
        // An array left enabled by earlier drawing would keep its old pointer and could be read
        // here.
        glDisableVertexAttribArray(gl::VERTEX_ATTRIB_TEX_COORD);
        glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, 0, positions);
        glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_FLOAT, GL_FALSE, 0, colors);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Director::getInstance()->getRenderer()->addDrawnBatches(1);
        Director::getInstance()->getRenderer()->addDrawnVertices(4);
    };
    renderer->addCommand(&command_);
}

LayerGradient* LayerGradient::create() { return createAutoreleased<LayerGradient>(); }

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    return autoreleaseIfInitialised(new LayerGradient(),
                                    [&](LayerGradient* layer) { return layer->initWithColor(start, end, vector); });
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255), Vec2(0, -1)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    startColor_ = Color3B(start.r, start.g, start.b);
    endColor_ = Color3B(end.r, end.g, end.b);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    vector_ = vector;
    // The base opacity starts at 255 so that it acts as a neutral factor; the alphas of the two
    // ends are kept apart in their own fields.
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

void LayerGradient::cornerColors(Color4F out[4]) const {
    const float length = vector_.length();
    const float opacity = displayedOpacity_ / 255.0f;
    // Each end's alpha is scaled by the layer's displayed opacity: 128 at both gives 128 / 255 *
    // 128 / 255, about 0.25.
    const Color4F start(startColor_, startOpacity_ * opacity / 255.0f);
    const Color4F end(endColor_, endOpacity_ * opacity / 255.0f);
    // A zero vector has no direction and would divide by zero below, so the start colour fills the
    // layer.
    if (length == 0.0f) {
        for (int i = 0; i < 4; ++i) out[i] = start;
        return;
    }
    // Project each corner onto the gradient direction; the square's diagonal spans the full range.
    const float c = std::sqrt(2.0f);
    Vec2 u = vector_ / length;
    // Stretches the direction until its components add up to the diagonal, so that some corner
    // reaches each pure end colour. For (0, -1) the bottom weights are 0 and the top ones 1;
    // without the stretch they would be about 0.15 and 0.85. A 45 degree direction is unchanged.
    if (compressedInterpolation_) u = u * (c / (std::fabs(u.x) + std::fabs(u.y)));
    const float weights[4] = {(c + u.x + u.y) / (2 * c), (c - u.x + u.y) / (2 * c), (c + u.x - u.y) / (2 * c),
                              (c - u.x - u.y) / (2 * c)};
    for (int i = 0; i < 4; ++i) {
        // Weight 1 gives the start colour and 0 the end colour.
        const float t = weights[i];
        out[i] = Color4F(end.r + (start.r - end.r) * t, end.g + (start.g - end.g) * t, end.b + (start.b - end.b) * t,
                         end.a + (start.a - end.a) * t);
    }
}

}  // namespace engine
