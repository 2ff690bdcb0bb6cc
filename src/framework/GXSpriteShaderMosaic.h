#pragma once
#include <string>

#include "framework/GXSpriteShader.h"

namespace engine {
class GLProgram;
}

/// A mosaic: the screen is cut into blocks of m x m pixels from the window origin, and every block shows the
/// mean of the m x m texels under it (for a sprite drawn one texel per pixel); the vertex colour is not
/// applied. Cache name "mosaic"; size 12 after every initialisation.
class GXSpriteShaderMosaic : public GXSpriteShader {
public:
    /// The largest block side the shader averages whole; larger blocks average their first this many texels
    /// on each axis.
    static constexpr float kMaxMosaic = 64.0f;

    /// The mosaic program, for use on any node; null when it does not build.
    static engine::GLProgram* getShader();

    std::string getShaderFrag() const override;
    const char* getShaderName() const override;

    /// The block side m in pixels; a value <= 0 is ignored.
    void setMosaic(float size);
    float getMosaic() const { return mosaic_; }

    /// Size 12.
    void onInitShaderEnded() override;
    /// "resolution" (the texture's size in pixels) and "mosaic".
    void onDrawBindParameters(engine::GLProgramState* state) override;

private:
    float mosaic_ = 12.0f;
};
