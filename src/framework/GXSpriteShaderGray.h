#pragma once
#include "framework/GXSprite.h"

namespace engine {
class GLProgram;
}

/// A framework sprite drawn grey with its children: every texture initialisation (late pictures included)
/// turns the framework's grey effect on for the sprite and its subtree. Its program "gray" is
/// g = 0.299 R + 0.587 G + 0.114 B of vertex colour times texel, drawn as (g, g, g, alpha), usable on any node.
class GXSpriteShaderGray : public GXSprite {
public:
    /// The grey program, compiled on first use and cached under "gray"; null only when compiling fails.
    static engine::GLProgram* getShader();

    /// The framework sprite's initialisation, then onInit.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
    /// The whole-texture and rectangle forms, which end in the override above.
    using GXSprite::initWithTexture;

    /// Greys the sprite and its children.
    virtual void onInit();
};
