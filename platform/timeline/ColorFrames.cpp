#include "timeline/ColorFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"

namespace engine::timeline {
namespace {

/// A channel `progress` of the way from `from` to `to`, rounded and kept within a byte (back and elastic
/// easings overshoot).
uint8_t tweenedByte(int from, int to, float progress) {
    const float value = std::round(interpolate(static_cast<float>(from), static_cast<float>(to), progress));
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

ColorFrame* ColorFrame::create() { return static_cast<ColorFrame*>((new ColorFrame())->autorelease()); }

ColorFrame* ColorFrame::clone() const {
    ColorFrame* copy = cloneCommon<ColorFrame>();
    copy->color_ = color_;
    return copy;
}

void ColorFrame::showValue(const Frame* nextFrame, float progress) {
    Node* node = getNode();
    if (!node) return;
    const auto* next = dynamic_cast<const ColorFrame*>(nextFrame);
    const Color3B& to = next ? next->color_ : color_;
    node->setColor(Color3B(tweenedByte(color_.r, to.r, progress), tweenedByte(color_.g, to.g, progress),
                           tweenedByte(color_.b, to.b, progress)));
}

AlphaFrame* AlphaFrame::create() { return static_cast<AlphaFrame*>((new AlphaFrame())->autorelease()); }

AlphaFrame* AlphaFrame::clone() const {
    AlphaFrame* copy = cloneCommon<AlphaFrame>();
    copy->alpha_ = alpha_;
    return copy;
}

void AlphaFrame::showValue(const Frame* nextFrame, float progress) {
    Node* node = getNode();
    if (!node) return;
    const auto* next = dynamic_cast<const AlphaFrame*>(nextFrame);
    node->setOpacity(tweenedByte(alpha_, next ? next->alpha_ : alpha_, progress));
}

}  // namespace engine::timeline
