#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Mat4.h"
#include "base/Ref.h"

namespace engine {

class GLProgram;
class Texture2D;

/// Uniform values to apply with a program. The engine keeps one state per program, shared by every node
/// that draws with the program, so a value set for one node applies to all of them from the next draw that
/// applies the state; nodes that need their own values set them just before their own draw.
/// Names the program does not have (or a program that failed to link) are ignored. Main thread only.
class GLProgramState : public Ref {
public:
    /// The one state of the program (made on first use and held for the life of the process); null for null.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    /// The state of the program cache's program of that name; null when the cache has none.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    /// Forgets every uniform value set on every state (releasing sampled textures). The tests' reset calls it.
    static void resetAllForTesting();
    ~GLProgramState() override;

    /// The program (held by the state).
    GLProgram* getGLProgram() const { return program_; }

    /// A float uniform, by name or location; applied at every `apply` until set again.
    void setUniformFloat(const std::string& name, float value);
    void setUniformFloat(int location, float value);
    /// A vec2 uniform, by name or location.
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec2(int location, const Vec2& value);
    /// A vec3 uniform, by name or location.
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec3(int location, const Vec3& value);
    /// A vec4 uniform, by name or location.
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformVec4(int location, const Vec4& value);
    /// Samples the texture through the sampler; the state picks a texture unit above 0 (unit 0 is the node's
    /// own texture) and holds a reference on the texture until it is replaced.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformTexture(int location, Texture2D* texture);

    /// Uses the program, sets the built-in matrices from the director's projection and the model-view, then
    /// every uniform value set so far. Nothing happens when the program is not linked.
    void apply(const Mat4& modelView);

private:
    enum class Kind { FLOAT, VEC2, VEC3, VEC4, TEXTURE };
    struct Uniform {
        int location = -1;
        Kind kind = Kind::FLOAT;
        float values[4] = {0, 0, 0, 0};
        Texture2D* texture = nullptr;
        unsigned int unit = 0;
    };

    explicit GLProgramState(GLProgram* program);
    void clearUniforms();
    Uniform* slot(int location, Kind kind);
    void setFloats(int location, Kind kind, float a, float b, float c, float d);
    int locationOf(const std::string& name) const;

    GLProgram* program_;
    std::vector<Uniform> uniforms_;
    unsigned int nextTextureUnit_ = 1;
};

}  // namespace engine
