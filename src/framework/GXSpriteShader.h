#pragma once
#include <string>

namespace engine {
class GLProgram;
}

/// The shader-sprite family's program cache: programs by name, compiled once from the engine's world-space
/// sprite vertex stage and a fragment source of their own, held for the life of the process. Engine thread.
class GXSpriteShader {
public:
    /// The cached program of the name; otherwise compiles, caches and returns one from the fragment source.
    /// The first source given for a name is the one used. Null (nothing cached) when compiling or linking fails.
    static engine::GLProgram* addShader(const std::string& name, const char* fragmentSource);
    /// The cached program of the name, or null; compiles nothing.
    static engine::GLProgram* getShader(const std::string& name);
};
