#pragma once
#include <string>

#include "framework/GXSprite.h"

namespace engine {
class Texture2D;
}

/// A framework sprite drawn through the hue, saturation and lightness program of "shader/HSLadjust.fsh"
/// (uniforms "uH", "uS", "uL"). Every such sprite shares the engine's one state of that program, so the values
/// set last apply to all of them at their next draw. Without the program (file missing or not compiling) the
/// sprite draws plainly. Main thread only.
class ColorAdjustableSpr : public GXSprite {
public:
    /// The fragment file, also the program's key in the engine's program cache.
    static constexpr const char* kShaderFile = "shader/HSLadjust.fsh";

    /// The whole picture of the file (colours premultiplied on decoding unless `premultiplied` is false),
    /// autoreleased; null when the picture cannot be loaded.
    static ColorAdjustableSpr* create(const std::string& file, bool premultiplied);
    /// The whole texture, autoreleased; null for a null texture.
    static ColorAdjustableSpr* createWithTexture(engine::Texture2D* texture);

    /// The engine's whole-texture initialisation, then the program set-up.
    bool initWithTexture(engine::Texture2D* texture) override;
    /// The framework sprite's file initialisation, then the program set-up; false when the picture fails.
    bool initWithFile(const std::string& file, bool premultiplied) override;
    using GXSprite::initWithFile;
    using GXSprite::initWithTexture;

    /// Stores the value and sends it to the shared uniform "uH" (degrees).
    void setHue(float value);
    /// Stores the value and sends it to the shared uniform "uS" (added to the saturation).
    void setSat(float value);
    /// Stores the value and sends it to the shared uniform "uL" (added to the lightness).
    void setL(float value);
    /// The values this sprite last sent.
    float getHue() const { return hue_; }
    float getSat() const { return sat_; }
    float getL() const { return l_; }

    /// Puts the sprite on the cached program's shared state (building the program once) and sends 0, 0, 0.
    void initGLProgram();

private:
    void sendUniform(const char* name, float value);

    float hue_ = 0.0f;
    float sat_ = 0.0f;
    float l_ = 0.0f;
};
