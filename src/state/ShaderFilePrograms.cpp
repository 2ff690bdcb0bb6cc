#include "state/ShaderFilePrograms.h"

#include "base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/files/FileUtils.h"
#include "engine/render/BuiltinShaders.h"

engine::GLProgram* programFromShaderFile(const std::string& key, const std::string& fragmentFile) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    if (engine::GLProgram* cached = cache->getGLProgram(key)) return cached;
    const std::string source = engine::FileUtils::getInstance()->getStringFromFile(fragmentFile);
    if (source.empty()) {
        engine::log("shader %s: missing or empty", fragmentFile.c_str());
        return nullptr;
    }
    auto* program = new engine::GLProgram();
    // initWithByteArrays binds position, colour and texture coordinates to the slots 0, 1 and 2.
    const bool built = program->initWithByteArrays(engine::shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                   source.c_str()) &&
                       program->link();
    if (built) {
        program->updateUniforms();
        cache->addGLProgram(program, key);
    } else {
        engine::log("shader %s: cannot be built", fragmentFile.c_str());
    }
    program->release();
    return built ? cache->getGLProgram(key) : nullptr;
}
