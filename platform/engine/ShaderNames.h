#pragma once
// Names shared by the built-in programs and the game's shader sources.

namespace engine {
namespace shader {

constexpr const char* ATTRIBUTE_POSITION = "a_position";
constexpr const char* ATTRIBUTE_COLOR = "a_color";
constexpr const char* ATTRIBUTE_TEX_COORD = "a_texCoord";

constexpr const char* UNIFORM_P_MATRIX = "u_PMatrix";
constexpr const char* UNIFORM_MV_MATRIX = "u_MVMatrix";
constexpr const char* UNIFORM_MVP_MATRIX = "u_MVPMatrix";
constexpr const char* UNIFORM_SAMPLER0 = "u_texture0";

constexpr const char* VARYING_COLOR = "v_fragmentColor";
constexpr const char* VARYING_TEX_COORD = "v_texCoord";

}  // namespace shader
}  // namespace engine
