#pragma once
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Mat4.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/VertexTypes.h"
#include "framework/GXSprite.h"

namespace engine {
class GLProgram;
class RenderTexture;
}  // namespace engine

/// A framework sprite with a soft glow of its own picture behind it. At its first draw the picture's shape
/// is drawn once in the glow colour into a target twice the picture's size ("shader/efx_brightness.fsh");
/// every draw blurs that into a second target ("shader/efx_blur.fsh") and shows the result centred under the
/// picture. The blur radius is the glow range times a pulse that, when animated, runs from 0 to 1 and back in
/// about a second each way; without the animation the radius is 0. The glow colour is taken at that first
/// draw only. When a target cannot be made or a program is missing, the sprite draws without its glow.
/// Main thread only.
class CGlow : public GXSprite {
public:
    /// Cache keys of the two programs.
    static constexpr const char* kBrightnessProgram = "Shader_Brightness";
    static constexpr const char* kBlurProgram = "Shader_Blur";

    /// The picture of the file with its glow, autoreleased; null when the picture cannot be loaded.
    static CGlow* create(const std::string& file, bool premultiplied);
    /// Releases the two targets and programs.
    ~CGlow() override;

    /// Queues the glow's passes (unless switched off) and its blurred result, then the picture as a sprite.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    /// Moves the pulse by the frame time while animated.
    void update(float dt) override;
    /// The framework sprite's initialisation, then the targets, programs and per-frame update; false when
    /// the picture cannot be loaded.
    bool initWithFile(const std::string& file, bool premultiplied) override;
    using GXSprite::initWithFile;

    /// The colour of the glow; no effect once the sprite has been drawn with its glow.
    void setGlowColor(const engine::Color3B& color) { glowColor_ = color; }
    /// Whether the passes run; switched back on, the blur reuses the first brightness result.
    void EnableGlow(bool enabled) { glowEnabled_ = enabled; }
    /// The blur radius at full pulse, in points (4 by default).
    void setGlowRange(float range) { glowRange_ = range; }
    /// Whether the pulse moves each frame.
    void animate(bool animated) { pulseAnimated_ = animated; }

    /// Runs through the brightness command: the picture in the glow colour into the middle of its target.
    void onBrightnessCommand();
    /// Runs through the blur command: the brightness result blurred into the blur target.
    void onBlurHoriCommand();

protected:
    /// Builds and caches both programs unless the engine's program cache already holds them.
    void loadShaderAll();

    /// The point (w = 1) through the matrix.
    static void _translateVertex(const engine::Mat4& matrix, const engine::Vec3& in, engine::Vec3* out);
    /// The point with x, y and z doubled.
    static void _scaleVertex(const engine::Vec3& in, engine::Vec3* out);
    /// Draws the quad with the program in use.
    static void _drawQuad(const engine::V3F_C4B_T2F_Quad& quad);

private:
    bool hasGlow() const;

    engine::Size pictureSize_;
    engine::RenderTexture* brightnessTarget_ = nullptr;
    engine::RenderTexture* blurTarget_ = nullptr;
    engine::GLProgram* brightnessProgram_ = nullptr;
    engine::GLProgram* blurProgram_ = nullptr;
    int resolutionLocation_ = -1;
    int blurRadiusLocation_ = -1;
    int sampleNumLocation_ = -1;
    int glowColorLocation_ = -1;
    engine::CustomCommand brightnessCommand_;
    engine::CustomCommand blurCommand_;
    engine::Color3B glowColor_{0, 0, 0};
    bool glowEnabled_ = true;
    float glowRange_ = 4.0f;
    bool pulseAnimated_ = false;
    float pulse_ = 0.0f;
    int pulseDirection_ = 1;
    bool brightnessDone_ = false;
};
