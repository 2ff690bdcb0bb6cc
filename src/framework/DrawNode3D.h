#pragma once
#include <cstdint>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Node.h"
#include "engine/render/RenderCommand.h"

/// Coloured 3D line segments in the node's own space, kept until `clear`, drawn as GL lines with the depth
/// test on and the engine's position-colour program through a GL vertex buffer (and a vertex array object
/// where the platform has them). The buffer starts at 512 vertices and grows as lines are added. When the
/// application comes back to the foreground (the GL objects may be lost), the buffer and the vertex array
/// object are made again from the kept lines.
class DrawNode3D : public engine::Node {
public:
    /// One line end: position, then colour; 16 bytes.
    struct Vertex {
        engine::Vec3 position;
        engine::Color4B color;
    };

    /// An autoreleased node; null when init fails.
    static DrawNode3D* create();
    /// Frees the vertices and deletes the GL objects.
    ~DrawNode3D() override;

    /// Premultiplied blending, the position-colour program, room for 512 vertices, the GL objects, and the
    /// listener that makes them again on "event_come_to_foreground".
    bool init() override;

    /// Makes room for `count` more vertices: the capacity grows by the larger of count and itself (refused
    /// when that would pass half the int range, or memory runs out; drawLine then drops the line).
    void ensureCapacity(int count);
    /// Adds the segment in the colour.
    void drawLine(const engine::Vec3& from, const engine::Vec3& to, const engine::Color4F& color);
    /// The 12 edges of a box of 8 corners in the order of `AABB::getCorners`: 0-1, 1-2, 2-3, 3-0, 4-5, 5-6,
    /// 6-7, 7-4, 0-7, 1-6, 2-5, 3-4.
    void drawCube(const engine::Vec3* corners, const engine::Color4F& color);
    /// Forgets every line.
    void clear();

    /// The vertices of the lines drawn so far, two per line.
    const Vertex* getVertices() const { return buffer_; }
    int getVertexCount() const { return bufferCount_; }
    /// The vertices the buffer holds before it grows.
    int getCapacity() const { return bufferCapacity_; }

    const engine::BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const engine::BlendFunc& blend) { blendFunc_ = blend; }

    /// Queues the lines at the node's global z.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    /// Draws the lines with the model-view transform (renderer thread).
    void onDraw(const engine::Mat4& transform);
    /// Back in the foreground: the GL objects are made anew from the kept vertices, which upload at the next
    /// draw.
    virtual void onComeToForeground();

private:
    void createGLObjects();
    void deleteGLObjects();
    /// Points the position and colour attributes at the bound vertex buffer.
    static void setVertexAttributes();

    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    int bufferCapacity_ = 0;
    int bufferCount_ = 0;
    Vertex* buffer_ = nullptr;
    engine::CustomCommand customCommand_;
    bool dirty_ = false;
    engine::BlendFunc blendFunc_ = engine::BlendFunc::ALPHA_PREMULTIPLIED;
};
