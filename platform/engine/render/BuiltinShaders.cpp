/*
 * Holds the GLSL sources and pairs them, by cache name, into the programs that findBuiltinProgram
 * looks up. Stages are shared between programs, so v_fragmentColor and v_texCoord must keep the
 * same type in each stage that uses them, or linking fails. An edit to a shared stage reaches each
 * program built from it.
 */
#include "engine/render/BuiltinShaders.h"

#include "engine/render/GLProgramCache.h"

namespace engine {
namespace shader {

const char* const POSITION_TEXTURE_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Vertices must arrive already moved by their node's transform, as only the projection is applied
// here. Vertices of nodes with different transforms can therefore share one draw.
const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// An opaque white vertex leaves the texel unchanged; a vertex alpha of 0.5 halves the texel's
// alpha.
const char* const POSITION_TEXTURE_COLOR_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
}
)";

// The test reads the texel's own alpha, before the vertex colour is applied, so fading a sprite
// does not change which pixels are dropped. With u_alpha_value at 0.5, an alpha of 0.5 is
// discarded and 0.6 is kept. A discarded fragment writes no colour or depth.
const char* const POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform float u_alpha_value;
void main() {
    vec4 texel = texture2D(u_texture0, v_texCoord);
    if (texel.a <= u_alpha_value) discard;
    gl_FragColor = v_fragmentColor * texel;
}
)";

const char* const POSITION_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const POSITION_COLOR_FRAG = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

// gl_PointSize matters only when points are drawn; lines and triangles ignore it.
const char* const POSITION_U_COLOR_VERT = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
uniform float u_pointSize;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
}
)";

const char* const POSITION_U_COLOR_FRAG = R"(
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. The sum
// is linear, so colours premultiplied by alpha stay premultiplied.
const char* const GRAY_SCALE_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    vec4 c = v_fragmentColor * texture2D(u_texture0, v_texCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
)";

// An alpha-only texture samples as black with alpha, so multiplying by the whole texel would turn
// the text black; only the alpha is taken. The colour itself is not scaled by the coverage.
const char* const LABEL_NORMAL_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = v_fragmentColor * vec4(1.0, 1.0, 1.0, texture2D(u_texture0, v_texCoord).a);
}
)";

// The joint palette's length is shader::MAX_MODEL_JOINTS. An unskinned vertex has joint 0 at weight 1, and
// the palette's first entry is then its node's transform.
const char* const MODEL_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_joints;
attribute vec4 a_weights;
uniform mat4 u_MVPMatrix;
uniform mat4 u_jointMatrices[24];
varying vec2 v_texCoord;
void main() {
    mat4 skin = a_weights.x * u_jointMatrices[int(a_joints.x)] + a_weights.y * u_jointMatrices[int(a_joints.y)] +
                a_weights.z * u_jointMatrices[int(a_joints.z)] + a_weights.w * u_jointMatrices[int(a_joints.w)];
    gl_Position = u_MVPMatrix * (skin * a_position);
    v_texCoord = a_texCoord;
}
)";

// At u_textured 0 mix yields plain white, leaving u_color alone, and at 1 the texel, so one
// program serves both kinds of mesh. The texture is sampled in both cases.
const char* const MODEL_FRAG = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec4 u_color;
uniform float u_textured;
void main() {
    gl_FragColor = u_color * mix(vec4(1.0), texture2D(u_texture0, v_texCoord), u_textured);
}
)";

namespace {

// A fragment stage may only read varyings that the vertex stage of its row writes:
// POSITION_COLOR_VERT has no v_texCoord, so it cannot go with a textured fragment stage. The grey
// and label rows use the NO_MVP stage and so expect world-space vertices.
const BuiltinProgram kBuiltins[] = {
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR, POSITION_TEXTURE_COLOR_VERT, POSITION_TEXTURE_COLOR_FRAG},
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP, POSITION_TEXTURE_COLOR_NO_MVP_VERT,
     POSITION_TEXTURE_COLOR_FRAG},
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST, POSITION_TEXTURE_COLOR_VERT,
     POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG},
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MV, POSITION_TEXTURE_COLOR_NO_MVP_VERT,
     POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG},
    {GLProgramCache::SHADER_POSITION_COLOR, POSITION_COLOR_VERT, POSITION_COLOR_FRAG},
    {GLProgramCache::SHADER_POSITION_U_COLOR, POSITION_U_COLOR_VERT, POSITION_U_COLOR_FRAG},
    {GLProgramCache::SHADER_UI_GRAY_SCALE, POSITION_TEXTURE_COLOR_NO_MVP_VERT, GRAY_SCALE_FRAG},
    {GLProgramCache::SHADER_LABEL_NORMAL, POSITION_TEXTURE_COLOR_NO_MVP_VERT, LABEL_NORMAL_FRAG},
    {GLProgramCache::SHADER_3D_MODEL, MODEL_VERT, MODEL_FRAG},
};

}  // namespace

// The result points into the static table: it stays valid for the whole run and is not the
// caller's to free.
const BuiltinProgram* findBuiltinProgram(const std::string& name) {
    // Taken by reference, since the address returned must be that of the table's row and not of a
    // loop copy.
    for (const BuiltinProgram& builtin : kBuiltins)
        if (name == builtin.name) return &builtin;
    return nullptr;
}

}  // namespace shader
}  // namespace engine
