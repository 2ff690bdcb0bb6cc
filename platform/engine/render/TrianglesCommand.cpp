/*
 * Holds one node's triangles with their draw state and, when run, hands itself to the renderer's
 * batch; GL draws them when that batch is flushed.
 */
#include "engine/render/TrianglesCommand.h"

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/TrianglesBatch.h"

namespace engine {

// The second triangle shares the edge between corners 1 and 2 and winds the same way as the first.
const unsigned short TrianglesCommand::QUAD_INDICES[6] = {0, 1, 2, 3, 2, 1};

void TrianglesCommand::init(float globalZOrder, unsigned int textureName, GLProgramState* programState,
                            const BlendFunc& blend, const Triangles& triangles, const Mat4& modelView) {
    setGlobalZOrder(globalZOrder);
    textureName_ = textureName;
    programState_ = programState;
    blend_ = blend;
    triangles_ = triangles;
    modelView_ = modelView;
}

// Mixes the three values by shift and xor. TrianglesBatch does not use the key; it compares the
// values themselves.
unsigned long long TrianglesCommand::batchKey() const {
    const auto state = static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(programState_));
    const unsigned long long key = (static_cast<unsigned long long>(textureName_) << 40) ^ (state << 8) ^
                                   (static_cast<unsigned long long>(blend_.src) << 20) ^ blend_.dst;
    return key ? key : 1;
}

void TrianglesCommand::execute(Renderer* renderer) { renderer->getTrianglesBatch().append(*this); }

}  // namespace engine
