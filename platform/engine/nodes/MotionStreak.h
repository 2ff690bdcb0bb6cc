#pragma once
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class Texture2D;

/// A fading ribbon of a texture along the path of a moving point. The streak's position is that point (in its
/// parent's space): each update adds a point once the position has moved at least the minimum segment from the
/// last one, and every point fades out over the fade time. The ribbon is a textured triangle strip of the
/// stroke width through the points, drawn in the parent's space (the node itself never moves), coloured by the
/// streak's colour with each point's fade as alpha. It holds at most fade x 60 + 2 points.
class MotionStreak : public Node {
public:
    /// Null when the texture file cannot be loaded (logged by the texture cache).
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path);
    /// Null for a null texture.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    MotionStreak();
    ~MotionStreak() override;
    /// Fade in seconds, minimum segment and stroke width in points; false when the texture cannot be loaded.
    virtual bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path);
    virtual bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    /// Forgets every point.
    virtual void reset();
    /// Fast mode (the default) computes each point's edge once when it is added; off, the whole ribbon is
    /// rebuilt at every update, joining the segments smoothly.
    void setFastMode(bool fast) { fastMode_ = fast; }
    bool isFastMode() const { return fastMode_; }
    /// The ribbon's picture (held); the blend function follows its premultiplication.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    virtual void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    using Node::getPosition;
    using Node::setPosition;
    /// The point the ribbon follows, in the parent's space.
    void setPosition(const Vec2& position) override;
    const Vec2& getPosition() const override { return head_; }
    void setPositionX(float x) override { setPosition(Vec2(x, head_.y)); }
    void setPositionY(float y) override { setPosition(Vec2(head_.x, y)); }

    /// Fades the points by dt seconds, drops the faded ones and adds the current position when it is far
    /// enough from the last point.
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    /// Room for points: fade x 60 + 2.
    unsigned int maxPoints_ = 0;
    /// Points in use, oldest first.
    unsigned int pointCount_ = 0;
    /// One float per possible point: 1 when added, down to 0 when faded.
    std::vector<float> pointState_;
    std::vector<Vec2> points_;

private:
    /// The two edge vertices of a point, across the direction from `before` to `after`.
    void setEdge(unsigned int index, const Vec2& before, const Vec2& after);
    void rebuildEdges();

    float fadeDelta_ = 0.0f;
    float minSeg_ = 0.0f;
    float stroke_ = 0.0f;
    bool fastMode_ = true;
    bool headSet_ = false;
    Vec2 head_;
    Texture2D* texture_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<unsigned short> indices_;
    TrianglesCommand command_;
};

}  // namespace engine
