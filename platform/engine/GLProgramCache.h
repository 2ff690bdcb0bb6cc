#pragma once
#include <string>
#include <unordered_map>

namespace engine {

class GLProgram;

/// Programs by name, held for the life of the process; the first program registered under a name wins.
class GLProgramCache {
public:
    /// Name of the built-in position-colour program (vertices with colour, model-view-projection).
    static constexpr const char* SHADER_POSITION_COLOR = "ShaderPositionColor";

    static GLProgramCache* getInstance();
    /// The program of the name (built-in programs are built on first use), or null.
    GLProgram* getGLProgram(const std::string& name);
    /// Registers the program under the name unless the name is taken; retains it.
    void addGLProgram(GLProgram* program, const std::string& name);
    /// Drops every program (the GL context is going away).
    void purge();

private:
    GLProgram* buildBuiltin(const std::string& name);
    std::unordered_map<std::string, GLProgram*> programs_;
};

}  // namespace engine
