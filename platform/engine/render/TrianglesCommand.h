#pragma once
#include <cstdint>

#include "base/Color.h"
#include "base/Mat4.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class GLProgramState;

/// Textured triangles of one node (a sprite's quad, a polygon, glyphs, particles). The vertices are in the
/// node's own space; when the command runs they are moved into world space by its model-view transform and
/// drawn with the program state applied with an identity model-view (the "no MVP" programs use the
/// projection only). Consecutive commands with the same texture, program state and blend function draw as
/// one batch; a custom command, a group, or a change of any of the three ends the batch. A program that is
/// not linked draws nothing. The vertex and index arrays must stay valid until the command has run.
class TrianglesCommand : public BatchedCommand {
public:
    /// Geometry of one command; indices refer to its own vertices (at most 65536).
    struct Triangles {
        const V3F_C4B_T2F* vertices = nullptr;
        const unsigned short* indices = nullptr;
        int vertexCount = 0;
        int indexCount = 0;
    };

    /// Indices of the two triangles of a quad in top-left, bottom-left, top-right, bottom-right order.
    static const unsigned short QUAD_INDICES[6];

    /// Empty until `init`.
    TrianglesCommand() = default;
    /// Sets up the command for this frame.
    void init(float globalZOrder, unsigned int textureName, GLProgramState* programState, const BlendFunc& blend,
              const Triangles& triangles, const Mat4& modelView);

    /// Non-zero; equal for commands that share texture, program state and blend function.
    unsigned long long batchKey() const override;
    /// Adds the triangles to the open batch, ending it first when the state differs.
    void execute(Renderer* renderer) override;

    /// What the command was set up with.
    unsigned int getTextureName() const { return textureName_; }
    GLProgramState* getGLProgramState() const { return programState_; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    const Triangles& getTriangles() const { return triangles_; }
    const Mat4& getModelView() const { return modelView_; }

private:
    unsigned int textureName_ = 0;
    GLProgramState* programState_ = nullptr;
    BlendFunc blend_;
    Triangles triangles_;
    Mat4 modelView_;
};

}  // namespace engine
