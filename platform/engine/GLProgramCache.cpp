/*
 * Keeps one GL program per name and builds the built-in ones from embedded shader source when they
 * are first asked for. A lookup that misses falls through to the built-in table, whose result is
 * stored for later lookups. The map owns one reference per entry, taken on adding and given back
 * by purge.
 */
#include "engine/GLProgramCache.h"

#include "engine/GLProgram.h"

namespace engine {
namespace {

const char* const kPositionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPositionColorFragment = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

struct BuiltinSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

const BuiltinSource kBuiltins[] = {
    {GLProgramCache::SHADER_POSITION_COLOR, kPositionColorVertex, kPositionColorFragment},
};

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    // Never destroyed: programs are held for the life of the process, like the GL context.
    static GLProgramCache* cache = new GLProgramCache();
    return cache;
}

GLProgram* GLProgramCache::buildBuiltin(const std::string& name) {
    for (const BuiltinSource& builtin : kBuiltins) {
        if (name != builtin.name) continue;
        GLProgram* program = GLProgram::createWithByteArrays(builtin.vertex, builtin.fragment);
        addGLProgram(program, name);
        return program;
    }
    // Names outside the table give null and store nothing, so a program added later under that
    // name is still found.
    return nullptr;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    auto it = programs_.find(name);
    if (it != programs_.end()) return it->second;
    return buildBuiltin(name);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    // Checked before retain, so a refused program gains no reference that purge would never
    // release.
    if (!program || programs_.count(name)) return;
    program->retain();
    programs_.emplace(name, program);
}

void GLProgramCache::purge() {
    for (auto& entry : programs_) entry.second->release();
    // With the map empty, the next lookup of a built-in name compiles it again.
    programs_.clear();
}

}  // namespace engine
