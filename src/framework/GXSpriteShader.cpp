#include "framework/GXSpriteShader.h"

#include <unordered_map>

#include "engine/GLProgram.h"
#include "engine/textures/BuiltinShaders.h"

namespace {

// Never destroyed: the programs live as long as the process.
std::unordered_map<std::string, engine::GLProgram*>& programs() {
    static auto* const cache = new std::unordered_map<std::string, engine::GLProgram*>();
    return *cache;
}

}  // namespace

engine::GLProgram* GXSpriteShader::addShader(const std::string& name, const char* fragmentSource) {
    if (engine::GLProgram* cached = getShader(name)) return cached;
    engine::GLProgram* program =
        engine::GLProgram::createWithByteArrays(engine::shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragmentSource);
    if (!program) return nullptr;
    program->retain();
    programs().emplace(name, program);
    return program;
}

engine::GLProgram* GXSpriteShader::getShader(const std::string& name) {
    const auto it = programs().find(name);
    return it == programs().end() ? nullptr : it->second;
}
