#pragma once
#include <string>

#include "base/Color.h"
#include "framework/GXSpriteShader.h"

/// Recolours the sprite in HSL space with a mask colour K instead of a mask texture:
/// V x (rgb of (hue of K, saturation of K x saturation of T x s, lightness of T x lightness of K x l), alpha
/// of T), s and l the saturation and lightness scales; cache name "colorhsl". The scales (1) and the mask
/// colour (black, which draws black) keep their values across initialisations.
class GXSpriteShaderColorHSL : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;

    /// The factor s on the saturation.
    void setSaturationScale(float scale) { saturationScale_ = scale; }
    /// The factor l on the lightness.
    void setLuminosityScale(float scale) { luminosityScale_ = scale; }
    /// The colour K, stored as components 0..1.
    void setMaskColor(const engine::Color3B& color);

    /// Finds the locations of the scales and the mask colour in the program.
    void onInitShaderEnded() override;
    /// Binds the scales and the mask colour by those locations.
    void onDrawBindParameters(engine::GLProgramState* state) override;

private:
    int saturationScaleLocation_ = -1;
    int luminosityScaleLocation_ = -1;
    int maskColorLocation_ = -1;
    float saturationScale_ = 1.0f;
    float luminosityScale_ = 1.0f;
    engine::Vec3 maskColor_;
};
