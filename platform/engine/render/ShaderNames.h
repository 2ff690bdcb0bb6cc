#pragma once
// Names shared by the built-in programs and the game's shader sources.

namespace engine {
namespace shader {

constexpr const char* ATTRIBUTE_POSITION = "a_position";
constexpr const char* ATTRIBUTE_COLOR = "a_color";
constexpr const char* ATTRIBUTE_TEX_COORD = "a_texCoord";
/// A model vertex's four joints (as floats) and their weights.
constexpr const char* ATTRIBUTE_JOINTS = "a_joints";
constexpr const char* ATTRIBUTE_WEIGHTS = "a_weights";

/// Projection only: vertices are already in world space.
constexpr const char* UNIFORM_P_MATRIX = "u_PMatrix";
constexpr const char* UNIFORM_MV_MATRIX = "u_MVMatrix";
constexpr const char* UNIFORM_MVP_MATRIX = "u_MVPMatrix";
/// The node's own texture, always on unit 0.
constexpr const char* UNIFORM_SAMPLER0 = "u_texture0";
/// One colour for every vertex (position-only programs).
constexpr const char* UNIFORM_COLOR = "u_color";
/// Point size in pixels for POINTS drawing.
constexpr const char* UNIFORM_POINT_SIZE = "u_pointSize";
/// Texels with alpha at or below it are discarded (alpha-test programs).
constexpr const char* UNIFORM_ALPHA_TEST_VALUE = "u_alpha_value";
/// The model program's joint palette (model space), and whether it samples u_texture0 (1) or not (0).
constexpr const char* UNIFORM_JOINT_MATRICES = "u_jointMatrices";
constexpr const char* UNIFORM_TEXTURED = "u_textured";
/// Entries of the joint palette, as the model program declares it.
constexpr int MAX_MODEL_JOINTS = 24;

constexpr const char* VARYING_COLOR = "v_fragmentColor";
constexpr const char* VARYING_TEX_COORD = "v_texCoord";

}  // namespace shader
}  // namespace engine
