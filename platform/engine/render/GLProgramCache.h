#pragma once
#include <string>
#include <unordered_map>

namespace engine {

class GLProgram;

/// Programs by name, held for the life of the process; the first program registered under a name wins.
/// The built-in programs are compiled on first use. Main thread only.
class GLProgramCache {
public:
    /// Vertices with colour, model-view-projection.
    static constexpr const char* SHADER_POSITION_COLOR = "ShaderPositionColor";
    /// Textured, coloured vertices with model-view-projection (immediate drawing in a node's own space).
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    /// Textured, coloured vertices already in world space (sprites and every batched quad).
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    /// As SHADER_POSITION_TEXTURE_COLOR, discarding texels at or below u_alpha_value (stencil masks).
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
    /// As SHADER_POSITION_TEXTURE_COLOR_NO_MVP with the alpha test (batched stencil masks).
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MV =
        "ShaderPositionTextureColorAlphaTest_NoMV";
    /// Positions in one colour u_color, with u_pointSize for points.
    static constexpr const char* SHADER_POSITION_U_COLOR = "ShaderPosition_uColor";
    /// World-space textured vertices drawn in grey (the grey state of nine-slice sprites).
    static constexpr const char* SHADER_UI_GRAY_SCALE = "ShaderUIGrayScale";
    /// World-space glyph quads on an A8 atlas, in the vertex colour.
    static constexpr const char* SHADER_LABEL_NORMAL = "ShaderLabelNormal";
    /// 3D model meshes: skinned (or placed) by a joint palette, in one colour, textured or not.
    static constexpr const char* SHADER_3D_MODEL = "Shader3DModel";

    static GLProgramCache* getInstance();
    /// The program of the name (built-in programs are built on first use), or null.
    GLProgram* getGLProgram(const std::string& name);
    /// Registers the program under the name unless the name is taken; retains it.
    void addGLProgram(GLProgram* program, const std::string& name);
    /// Drops every program (the GL context is going away).
    void purge();
    /// Drops the programs registered under names that are not built in; built-in programs stay compiled.
    /// The tests' reset calls it.
    void resetForTesting();

private:
    GLProgram* buildBuiltin(const std::string& name);
    std::unordered_map<std::string, GLProgram*> programs_;
};

}  // namespace engine
