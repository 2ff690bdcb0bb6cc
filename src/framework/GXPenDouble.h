#pragma once
#include <cstdint>
#include <string>

#include "framework/GXPen.h"

namespace engine {
class RenderTexture;
}  // namespace engine

/// A pen that paints every path with a second pen after the first, each into its own layer during a
/// continuous line, so that the second brush always lies above the first (an outlined or glowing line).
/// Colour, opacity, rotation and blend settings are the first pen's; the second pen is set through its own.
class GXPenDouble : public GXPen {
public:
    /// The autoreleased pen: the first brush at the opacity (0..255), the second pen a child at z 1; null
    /// when either brush cannot be loaded.
    static GXPenDouble* create(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile);

    using GXPen::init;
    /// The first pen's init, its opacity, then the second pen; false when either brush cannot be loaded.
    bool init(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile);

    /// The second pen (a child).
    GXPen* getSecondPen() const { return second_; }
    /// The first pen renders into `first`, the second into `second` during a continuous line; nulls end it.
    void setPenRender(engine::RenderTexture* first, engine::RenderTexture* second);

    // Each runs the first pen's version, then the second pen's.
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(const engine::Vec2& from, const engine::Vec2& to) override;
    void drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                    const engine::Vec2& p3) override;
    void drawQuadraticBezier(const engine::Vec2& p0, const engine::Vec2& control, const engine::Vec2& p2) override;
    void setPenSize(float scale) override;
    void setDrawStep(int step) override;
    /// Both pens' pools.
    void resetBatchIndex() override;
    /// The first pen's size.
    float getPenSize() const override { return GXPen::getPenSize(); }
    bool isDoublePen() const override { return true; }

private:
    GXPenDouble() = default;

    GXPen* second_ = nullptr;
};
