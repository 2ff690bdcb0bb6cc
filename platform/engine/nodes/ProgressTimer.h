#pragma once
#include <vector>

#include "engine/actions/ProgressTo.h"
#include "engine/nodes/VertexColorNode.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class Sprite;

/// Shows a part of a sprite's picture by a percentage (0..100), animated by `ProgressTo`.
///
/// Bar: the part is a rectangle that grows from the midpoint (picture fractions, (0, 0) bottom left) along the
/// axes whose bar change rate is 1; on an axis of rate 0 the whole picture shows. Midpoint (0, 0) with rate
/// (0, 1) fills upwards from the bottom, (0, 0) with rate (1, 0) from left to right. Radial: a sector around
/// the midpoint, clockwise from twelve o'clock.
///
/// The timer's content size is the sprite's, its anchor (0.5, 0.5); it draws the sprite's texture with the
/// timer's own displayed colour and opacity and the sprite's blend function.
class ProgressTimer : public VertexColorNode, public ProgressTarget {
public:
    enum class Type { RADIAL, BAR };

    /// A radial timer at 0 % with midpoint (0.5, 0.5) and bar change rate (1, 1) on the sprite (held by the
    /// timer); null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    /// False for a null sprite.
    virtual bool initWithSprite(Sprite* sprite);

    /// Clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    virtual void setType(Type type);
    Type getType() const { return type_; }
    /// Picture fractions, each clamped to 0..1.
    virtual void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    /// Per axis 0 (the whole picture shows) or 1 (the part grows along it); values are clamped to 0..1.
    virtual void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    /// Another sprite (held); the content size follows it. Null shows nothing.
    virtual void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    void updateGeometry();
    void updateBar();
    void updateRadial();
    /// Adds a vertex at a picture fraction.
    void addVertex(const Vec2& fraction);
    void updateColors() override;

    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<unsigned short> indices_;
    TrianglesCommand command_;
};

}  // namespace engine
