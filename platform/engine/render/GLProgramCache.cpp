/*
 * Looks programs up by name and compiles a built-in one when its name is first asked for. The map
 * keeps one reference on each entry, taken when the program is added and dropped by `purge` or the
 * tests' reset.
 */
#include "engine/render/GLProgramCache.h"

#include "base/MainThread.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GLProgram.h"

namespace engine {

GLProgramCache* GLProgramCache::getInstance() {
    // Never destroyed, like the programs it holds: no GL call may run after the context is gone at exit.
    static auto* cache = new GLProgramCache();
    return cache;
}

GLProgram* GLProgramCache::buildBuiltin(const std::string& name) {
    const shader::BuiltinProgram* builtin = shader::findBuiltinProgram(name);
    if (!builtin) return nullptr;
    GLProgram* program = GLProgram::createWithByteArrays(builtin->vertex, builtin->fragment);
    // A failed build passes null, which is not stored, so the next request for the name compiles
    // again.
    addGLProgram(program, name);
    return program;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    assertMainThread("GLProgramCache::getGLProgram");
    auto it = programs_.find(name);
    if (it != programs_.end()) return it->second;
    return buildBuiltin(name);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    assertMainThread("GLProgramCache::addGLProgram");
    // A taken name leaves the newcomer unretained, so its lifetime stays with the caller.
    if (!program || programs_.count(name)) return;
    program->retain();
    programs_.emplace(name, program);
}

void GLProgramCache::resetForTesting() {
    for (auto it = programs_.begin(); it != programs_.end();) {
        if (shader::findBuiltinProgram(it->first)) {
            ++it;
            continue;
        }
        it->second->release();
        // erase returns the next entry, so the iterator is advanced by hand only for entries that
        // stay.
        it = programs_.erase(it);
    }
}

void GLProgramCache::purge() {
    for (auto& entry : programs_) entry.second->release();
    programs_.clear();
}

}  // namespace engine
