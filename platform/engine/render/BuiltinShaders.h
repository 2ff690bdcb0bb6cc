#pragma once
#include <string>

namespace engine {
namespace shader {

// Sources of the built-in programs, written against the names of ShaderNames.h. Game programs reuse the
// vertex stages with fragment stages of their own.

/// Position, texture coordinates and colour, transformed by u_MVPMatrix.
extern const char* const POSITION_TEXTURE_COLOR_VERT;
/// Position, texture coordinates and colour already in world space, transformed by u_PMatrix only.
extern const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;
/// Vertex colour times the texel of u_texture0.
extern const char* const POSITION_TEXTURE_COLOR_FRAG;
/// As POSITION_TEXTURE_COLOR_FRAG, discarding texels whose alpha is at most u_alpha_value.
extern const char* const POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG;
/// Position and colour, transformed by u_MVPMatrix.
extern const char* const POSITION_COLOR_VERT;
/// The vertex colour.
extern const char* const POSITION_COLOR_FRAG;
/// Position only, transformed by u_MVPMatrix, with u_pointSize.
extern const char* const POSITION_U_COLOR_VERT;
/// The colour u_color.
extern const char* const POSITION_U_COLOR_FRAG;
/// Grey of vertex colour times texel (0.299 R + 0.587 G + 0.114 B), alpha kept.
extern const char* const GRAY_SCALE_FRAG;
/// Vertex colour with the texel's alpha as coverage (A8 glyph atlases).
extern const char* const LABEL_NORMAL_FRAG;

/// Model vertices posed by the joint palette u_jointMatrices (joints and weights per vertex), transformed by
/// u_MVPMatrix.
extern const char* const MODEL_VERT;
/// The colour u_color, times the texel of u_texture0 when u_textured is 1.
extern const char* const MODEL_FRAG;

/// A built-in program: its cache name and sources.
struct BuiltinProgram {
    const char* name;
    const char* vertex;
    const char* fragment;
};

/// The built-in program of the cache name, or null.
const BuiltinProgram* findBuiltinProgram(const std::string& name);

}  // namespace shader
}  // namespace engine
