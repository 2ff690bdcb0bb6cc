#pragma once
#include <string>

#include "framework/GXSpriteShader.h"

// The effects that mix the sprite's texel T with the mask's texel M at the same texture coordinates; V is the
// vertex colour (colour and opacity). The four HSL effects leave V x T where M or T has alpha 0.

/// V x (rgb of (hue of M, saturation of T, lightness of T), alpha of T); cache name "hue".
class GXSpriteShaderHue : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};

/// V x (rgb of (hue of T, saturation of M, lightness of T), alpha of T); cache name "saturation".
class GXSpriteShaderSaturation : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};

/// V x (rgb of (hue of T, saturation of T, lightness of M), alpha of T); cache name "luminosity".
class GXSpriteShaderLuminosity : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};

/// V x (rgb of (hue of M, saturation of M, lightness of T), alpha of T); cache name "color".
class GXSpriteShaderColor : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};

/// V x T x M on all four channels (the product, despite the name); cache name "screen".
class GXSpriteShaderScreen : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};

/// V x (1 - (1 - T)(1 - M) per colour channel, alpha of T) (the screen formula, despite the name); cache name
/// "multiply".
class GXSpriteShaderMultiply : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};

/// V x (per colour channel T < 0.5 ? 2 T M : 1 - 2 (1 - T)(1 - M), alpha of T); cache name "overlay".
class GXSpriteShaderOverlay : public GXSpriteShader {
public:
    std::string getShaderFrag() const override;
    const char* getShaderName() const override;
};
