/*
 * Looks a program up by key and, on a miss, compiles the fragment text and stores the result for
 * later callers.
 */
#include "state/ShaderFilePrograms.h"

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLProgramCache.h"
#include "framework/GXSpriteShader.h"

engine::GLProgram* programFromShaderFile(const std::string& key, const std::string& fragmentFile) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    // A hit returns before the file is read, so the key alone decides: another file under a used
    // key still yields the first program.
    if (engine::GLProgram* cached = cache->getGLProgram(key)) return cached;
    const std::string source = engine::FileUtils::getInstance()->getStringFromFile(fragmentFile);
    if (source.empty()) {
        engine::log("shader %s: missing or empty", fragmentFile.c_str());
        return nullptr;
    }
    engine::GLProgram* program = GXSpriteShader::compileEffect(source.c_str());
    if (!program) {
        engine::log("shader %s: cannot be built", fragmentFile.c_str());
        return nullptr;
    }
    cache->addGLProgram(program, key);
    return program;
}
