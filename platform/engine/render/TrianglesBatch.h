#pragma once
#include <vector>

#include "base/Color.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class GLProgramState;
class Renderer;
class TrianglesCommand;

/// The renderer's open batch: world-space vertices of consecutive triangles commands, as runs that share
/// texture, program state and blend function. The renderer ends the batch (before custom commands and
/// groups, and at the end of each queue), and so does a batch full at 65536 vertices: its vertices and
/// indices then go to GL in one upload, and each run is one draw call in order. Owns two GL buffers, made at
/// the first draw and deleted with the batch. Main thread only.
class TrianglesBatch {
public:
    /// Counts what it draws in the renderer's statistics.
    explicit TrianglesBatch(Renderer* renderer) : renderer_(renderer) {}
    /// Deletes the GL buffers; the context they were made in must be current.
    ~TrianglesBatch();
    TrianglesBatch(const TrianglesBatch&) = delete;
    TrianglesBatch& operator=(const TrianglesBatch&) = delete;

    /// Adds the command's triangles, to the last run when it shares that run's state, else as a new run;
    /// draws the batch first when it would grow past its size. Empty commands and commands of more than
    /// 65536 vertices add nothing.
    void append(const TrianglesCommand& command);
    /// Draws the open batch (runs whose program is not linked draw nothing) and empties it.
    void flush();

private:
    /// Commands of one texture, program state and blend function in a row.
    struct Run {
        unsigned int texture = 0;
        GLProgramState* state = nullptr;
        BlendFunc blend;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        size_t vertexCount = 0;
    };

    bool continuesLastRun(const TrianglesCommand& command) const;
    void upload();
    void draw(const Run& run);

    Renderer* renderer_;
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<unsigned short> indices_;
    std::vector<Run> runs_;
    unsigned int buffers_[2] = {0, 0};
};

}  // namespace engine
