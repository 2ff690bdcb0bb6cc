/*
 * Records uniform values for a program and sends them to GL when the program is about to draw. The
 * setters resolve a name to a location and store the value in a list with one entry per location,
 * without writing any uniform. `apply` then makes the program current, sets the built-in matrices
 * and replays the whole list, so values persist from draw to draw. A global table maps each
 * program to its single state.
 */
#include "engine/render/GLProgramState.h"

#include <GLES2/gl2.h>

#include <unordered_map>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {

// Never destroyed, like the programs: states outlive every node that uses them.
std::unordered_map<GLProgram*, GLProgramState*>& states() {
    static auto* table = new std::unordered_map<GLProgram*, GLProgramState*>();
    return *table;
}

}  // namespace

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    auto it = states().find(program);
    if (it != states().end()) return it->second;
    auto* state = new GLProgramState(program);
    // The new state retains its program, so the pointer used as key cannot be freed and reused for
    // another program while the state lives.
    states().emplace(program, state);
    return state;
}

void GLProgramState::resetAllForTesting() {
    // Only the values go; the state objects stay in the table, so pointers to them remain valid.
    for (auto& entry : states()) entry.second->clearUniforms();
}

void GLProgramState::clearUniforms() {
    // Tests the pointer and not the kind, because a slot changed from a texture to a float kind
    // still holds its texture reference.
    for (Uniform& uniform : uniforms_)
        if (uniform.texture) uniform.texture->release();
    uniforms_.clear();
    nextTextureUnit_ = 1;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::GLProgramState(GLProgram* program) : program_(program) { program_->retain(); }

GLProgramState::~GLProgramState() {
    clearUniforms();
    program_->release();
}

int GLProgramState::locationOf(const std::string& name) const { return program_->getUniformLocation(name); }

// Finds the entry of a location or adds one; null for a negative location, which is how unknown
// names get ignored. The pointer is good only until the next call, since adding an entry may move
// the vector's storage.
GLProgramState::Uniform* GLProgramState::slot(int location, Kind kind) {
    if (location < 0) return nullptr;
    for (Uniform& uniform : uniforms_) {
        if (uniform.location != location) continue;
        uniform.kind = kind;
        return &uniform;
    }
    uniforms_.emplace_back();
    uniforms_.back().location = location;
    uniforms_.back().kind = kind;
    return &uniforms_.back();
}

void GLProgramState::setFloats(int location, Kind kind, float a, float b, float c, float d) {
    Uniform* uniform = slot(location, kind);
    if (!uniform) return;
    uniform->values[0] = a;
    uniform->values[1] = b;
    uniform->values[2] = c;
    uniform->values[3] = d;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) { setUniformFloat(locationOf(name), value); }
void GLProgramState::setUniformFloat(int location, float value) { setFloats(location, Kind::FLOAT, value, 0, 0, 0); }
void GLProgramState::setUniformVec2(const std::string& name, const Vec2& v) { setUniformVec2(locationOf(name), v); }
void GLProgramState::setUniformVec2(int location, const Vec2& v) { setFloats(location, Kind::VEC2, v.x, v.y, 0, 0); }
void GLProgramState::setUniformVec3(const std::string& name, const Vec3& v) { setUniformVec3(locationOf(name), v); }
void GLProgramState::setUniformVec3(int location, const Vec3& v) { setFloats(location, Kind::VEC3, v.x, v.y, v.z, 0); }
void GLProgramState::setUniformVec4(const std::string& name, const Vec4& v) { setUniformVec4(locationOf(name), v); }
void GLProgramState::setUniformVec4(int location, const Vec4& v) {
    setFloats(location, Kind::VEC4, v.x, v.y, v.z, v.w);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    setUniformTexture(locationOf(name), texture);
}

void GLProgramState::setUniformTexture(int location, Texture2D* texture) {
    Uniform* uniform = slot(location, Kind::TEXTURE);
    if (!uniform) return;
    // Unit 0 means none assigned yet. The first sampler gets 1 and the next 2; giving the first a
    // new texture keeps it on 1.
    if (uniform->unit == 0) uniform->unit = nextTextureUnit_++;
    assignRetained(uniform->texture, texture);
}

void GLProgramState::apply(const Mat4& modelView) {
    if (!program_->isLinked()) return;
    // Must come first, as the glUniform calls below write to the program in use.
    program_->use();
    program_->setUniformsForBuiltins(modelView);
    // No check for -1 is needed in the loop, as `slot` stores no negative location.
    for (const Uniform& uniform : uniforms_) {
        const float* v = uniform.values;
        switch (uniform.kind) {
            case Kind::FLOAT: glUniform1f(uniform.location, v[0]); break;
            case Kind::VEC2: glUniform2f(uniform.location, v[0], v[1]); break;
            case Kind::VEC3: glUniform3f(uniform.location, v[0], v[1], v[2]); break;
            case Kind::VEC4: glUniform4f(uniform.location, v[0], v[1], v[2], v[3]); break;
            case Kind::TEXTURE:
                // With 16 tracked units and unit 0 left out, units 1 to 15 can be sampled; a
                // sixteenth sampler gets unit 16 and is passed over.
                if (uniform.unit >= gl::MAX_TEXTURE_UNITS) break;
                gl::bindTexture2DN(uniform.unit, uniform.texture ? uniform.texture->getName() : 0);
                glUniform1i(uniform.location, static_cast<GLint>(uniform.unit));
                break;
        }
    }
}

}  // namespace engine

