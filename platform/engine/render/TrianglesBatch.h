#pragma once
#include <vector>

#include "base/Color.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class GLProgramState;
class Renderer;
class TrianglesCommand;

/// The renderer's open batch: world-space vertices of consecutive triangles commands that share texture,
/// program state and blend function, drawn in one call when the state changes, the batch is full, or the
/// renderer ends it (before custom commands and groups, and at the end of each queue). Owns two GL buffers,
/// made at the first draw and deleted with the batch. Main thread only.
class TrianglesBatch {
public:
    /// Counts what it draws in the renderer's statistics.
    explicit TrianglesBatch(Renderer* renderer) : renderer_(renderer) {}
    /// Deletes the GL buffers; the context they were made in must be current.
    ~TrianglesBatch();
    TrianglesBatch(const TrianglesBatch&) = delete;
    TrianglesBatch& operator=(const TrianglesBatch&) = delete;

    /// Adds the command's triangles, drawing the open batch first when its state differs or it is full.
    /// Empty commands and commands of more than 65536 vertices add nothing.
    void append(const TrianglesCommand& command);
    /// Draws the open batch (nothing when its program is not linked) and empties it.
    void flush();

private:
    bool sameState(const TrianglesCommand& command) const;
    void draw();

    Renderer* renderer_;
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<unsigned short> indices_;
    unsigned int texture_ = 0;
    GLProgramState* state_ = nullptr;
    BlendFunc blend_;
    unsigned int buffers_[2] = {0, 0};
};

}  // namespace engine
