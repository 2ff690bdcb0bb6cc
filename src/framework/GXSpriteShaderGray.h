#pragma once

namespace engine {
class GLProgram;
}

/// The grey program "gray": g = 0.299 R + 0.587 G + 0.114 B of vertex colour times texel, drawn as
/// (g, g, g, alpha). Usable on any node.
class GXSpriteShaderGray {
public:
    /// The grey program, compiled on first use and cached under "gray"; null only when compiling fails.
    static engine::GLProgram* getShader();
};
