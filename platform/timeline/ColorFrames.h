#pragma once
#include "base/Color.h"
#include "timeline/Frame.h"

namespace engine::timeline {

/// Tints the node: its colour, each channel eased and rounded to a whole value.
class ColorFrame : public Frame {
public:
    /// An autoreleased white frame.
    static ColorFrame* create();
    const Color3B& getColor() const { return color_; }
    void setColor(const Color3B& color) { color_ = color; }
    ColorFrame* clone() const override;

protected:
    void showValue(const Frame* nextFrame, float progress) override;

private:
    Color3B color_ = Color3B::WHITE;
};

/// Sets the node's opacity (0 transparent to 255 opaque), eased and rounded to a whole value; values outside
/// 0..255 are cut to it.
class AlphaFrame : public Frame {
public:
    /// An autoreleased opaque frame.
    static AlphaFrame* create();
    int getAlpha() const { return alpha_; }
    void setAlpha(int alpha) { alpha_ = alpha; }
    AlphaFrame* clone() const override;

protected:
    void showValue(const Frame* nextFrame, float progress) override;

private:
    int alpha_ = 255;
};

}  // namespace engine::timeline
