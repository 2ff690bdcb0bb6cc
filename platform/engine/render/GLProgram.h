#pragma once
#include <string>
#include <unordered_map>

#include "base/Mat4.h"
#include "base/Ref.h"

namespace engine {

/// A linked GLSL ES program. The position, colour and texture-coordinate attributes are bound to slots
/// 0, 1 and 2. A program that fails to compile or link is logged and stays unusable: `use` and the uniform
/// setters then do nothing, and the engine's draws skip it. Main thread only.
class GLProgram : public Ref {
public:
    /// An empty program, to be set up with `initWithByteArrays`, `link` and `updateUniforms`.
    GLProgram() = default;
    /// Compiles and links; an autoreleased program, or null when compiling or linking fails.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    ~GLProgram() override;

    /// Compiles both stages; false (logged) on a compile error.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    void bindAttribLocation(const char* name, unsigned int index);
    /// Links; false (logged) on a link error.
    bool link();
    /// Looks up the standard uniforms after linking.
    void updateUniforms();
    /// Whether compiling and linking succeeded.
    bool isLinked() const { return linked_; }
    /// The compiler's or linker's message of the last failure; empty when none failed.
    const std::string& getErrorLog() const { return errorLog_; }
    unsigned int getProgram() const { return program_; }
    /// The uniform's location, or -1.
    int getUniformLocation(const std::string& name) const;
    int getAttribLocation(const std::string& name) const;

    void use() const;
    void setUniformLocationWith1f(int location, float v) const;
    void setUniformLocationWith2f(int location, float v1, float v2) const;
    void setUniformLocationWith3f(int location, float v1, float v2, float v3) const;
    void setUniformLocationWith4f(int location, float v1, float v2, float v3, float v4) const;
    void setUniformLocationWith1i(int location, int v) const;
    void setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned int count) const;
    /// Sets the projection, model-view and model-view-projection uniforms from the director's projection
    /// and the given model-view.
    void setUniformsForBuiltins(const Mat4& modelView) const;
    /// Same with the director's current model-view.
    void setUniformsForBuiltins() const;

private:
    unsigned int compile(unsigned int type, const char* source);

    unsigned int program_ = 0;
    unsigned int vertexShader_ = 0;
    unsigned int fragmentShader_ = 0;
    bool linked_ = false;
    std::string errorLog_;
    int uniformP_ = -1, uniformMV_ = -1, uniformMVP_ = -1, uniformSampler0_ = -1;
    mutable std::unordered_map<std::string, int> uniformCache_;
};

}  // namespace engine
