#pragma once
#include <functional>

#include "framework/GXLayer.h"

/// A framework layer that reports every position setting and every uniform, x-y and z scale setting (the
/// x-only and y-only scale setters do not report).
class GXLayerEx : public GXLayer {
public:
    /// Called with the layer after every position setting; empty after construction.
    std::function<void(GXLayerEx*)> positionChanged;
    /// Called with the layer after every reporting scale setting; empty after construction.
    std::function<void(GXLayerEx*)> scaleChanged;

    /// A new autoreleased layer; null when it cannot be initialised.
    static GXLayerEx* create();
    /// A new layer in the old one's place: its position, z-order, name, anchor, rotation and scale (saved as
    /// its rest properties), size and children, each child staying where it is on screen. A layer with a
    /// parent is swapped for the new one there; null (the old layer untouched) when it cannot be made.
    static GXLayerEx* replaceAniEx(GXLayer* old);

    /// The (x, y) form forwards to the point form and so reports too.
    using GXLayer::setPosition;
    /// Sets the position, then reports it.
    void setPosition(const engine::Vec2& position) override;
    /// Sets the scale, then reports it.
    void setScale(float scale) override;
    /// Sets the scales, then reports them.
    void setScale(float scaleX, float scaleY) override;
    /// Sets the z scale, then reports it.
    void setScaleZ(float scaleZ) override;

private:
    void reportScale();
};
