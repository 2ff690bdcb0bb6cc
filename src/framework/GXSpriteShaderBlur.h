#pragma once
#include <string>

#include "framework/GXSpriteShader.h"

namespace engine {
class GLProgram;
}

/// A box-weighted blur: with radius R and step s = R / sample count, the texels at offsets x, y from
/// -R + s while below R, in steps of s (texel units), weighted (R - |x|)(R - |y|), averaged, times the vertex
/// colour; cache name "blur". Radius 5 and 3 samples after every initialisation. Each sprite draws with its
/// own values.
class GXSpriteShaderBlur : public GXSpriteShader {
public:
    /// The most samples per half axis the shader takes; more are treated as this many.
    static constexpr float kMaxSampleNum = 32.0f;

    /// The blur program, for use on any node; null when it does not build.
    static engine::GLProgram* getShader();

    std::string getShaderFrag() const override;
    const char* getShaderName() const override;

    /// The radius R in texels; a value <= 0 is ignored.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return blurRadius_; }
    /// The sample count per half axis; a value <= 1 is ignored.
    void setBlurSampleNum(float count);
    float getBlurSampleNum() const { return sampleNum_; }

    /// Radius 5, 3 samples.
    void onInitShaderEnded() override;
    /// "resolution" (one texel in texture coordinates), "blurRadius", "sampleNum", "sampleStep".
    void onDrawBindParameters(engine::GLProgramState* state) override;

private:
    float blurRadius_ = 5.0f;
    float sampleNum_ = 3.0f;
};

/// The blur at radius 5 with 3 samples, written out as 5 x 5 taps; cache name "blurQuick".
class GXSpriteShaderBlurQuick : public GXSpriteShader {
public:
    /// The quick blur program, for use on any node; null when it does not build.
    static engine::GLProgram* getShader();

    std::string getShaderFrag() const override;
    const char* getShaderName() const override;

    /// "resolution" (one texel in texture coordinates).
    void onDrawBindParameters(engine::GLProgramState* state) override;
};
