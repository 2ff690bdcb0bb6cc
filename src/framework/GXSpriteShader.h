#pragma once
#include <cstdint>
#include <string>

#include "engine/render/RenderCommand.h"
#include "framework/GXSpriteBlendEquation.h"

namespace engine {
class GLProgram;
class GLProgramState;
class Texture2D;
}  // namespace engine

/// A framework sprite drawn with a fragment stage of its own (the effect), optionally reading a second
/// texture, the mask, through the sampler "u_mask" at the sprite's own texture coordinates.
///
/// Effects are compiled once per name into the process-wide program cache (the engine's world-space sprite
/// vertex stage with the effect's fragment source) and shared by every sprite of the kind. The engine keeps
/// one program state per program, so each sprite binds its own uniform values in a custom command right
/// before its quad; the custom command also ends the engine's batch. Every texture initialisation (late
/// pictures included) puts the effect's program on the sprite and resets the subclass defaults. An effect
/// that does not build leaves the sprite on the engine's program, drawing plainly. Sprites are made with
/// `new` and any initialiser of the framework sprite, then autoreleased.
class GXSpriteShader : public GXSpriteBlendEquation {
public:
    /// The cached program of the name; otherwise compiles, caches and returns one from the fragment source.
    /// The first source given for a name is the one used. Null (nothing cached) when compiling or linking fails.
    static engine::GLProgram* addShader(const std::string& name, const char* fragmentSource);
    /// A new program (autoreleased) of the engine's world-space sprite vertex stage and the fragment source;
    /// null when compiling or linking fails.
    static engine::GLProgram* compileEffect(const char* fragmentSource);
    /// The cached program of the name, or null; compiles nothing.
    static engine::GLProgram* getShader(const std::string& name);
    /// Drops every cached program (the test reset; sprites still drawing keep theirs).
    static void resetForTesting();

    /// Drops the mask.
    ~GXSpriteShader() override;

    /// The framework sprite's initialisation, then the effect's program, its mask location and the defaults.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
    /// The whole-texture and rectangle forms, which end in the override above.
    using GXSpriteBlendEquation::initWithTexture;

    /// Queues the uniform binding of this sprite, then the sprite's quad.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    /// Holds the new mask before dropping the old one (the same texture may be set again); null: no mask,
    /// and the effect then samples no texture.
    void setMaskTexture(engine::Texture2D* texture);
    /// The mask, or null.
    engine::Texture2D* getMaskTexture() const { return maskTexture_; }

    /// The effect's fragment source (GLSL ES 1.00, engine varyings and sampler names).
    virtual std::string getShaderFrag() const = 0;
    /// The effect's name in the program cache.
    virtual const char* getShaderName() const = 0;
    /// Runs at the end of every initialisation; nothing by default.
    virtual void onInit() {}
    /// Sets this sprite's uniform values on the shared state; nothing by default.
    virtual void onDrawBindParameters(engine::GLProgramState* state);
    /// Sets the subclass defaults once the program is known; nothing by default.
    virtual void onInitShaderEnded() {}
    /// Binds the mask and this sprite's values, then applies the state with the transform; nothing while the
    /// node draws with another program (greyed, or the effect did not build).
    virtual void onDraw(const engine::Mat4& transform, uint32_t flags);

protected:
    GXSpriteShader() = default;

    /// The effect's program; null when it did not build (or before the first initialisation).
    engine::GLProgram* effectProgram() const { return effectProgram_; }
    /// The uniform's location in the effect's program, -1 without one.
    int effectUniformLocation(const char* name) const;
    /// The sprite's texture size in pixels; zero without a texture.
    engine::Vec2 texturePixelSize() const;

private:
    engine::Texture2D* maskTexture_ = nullptr;
    int maskLocation_ = -1;
    engine::CustomCommand drawCommand_;
    engine::GLProgram* effectProgram_ = nullptr;
};
