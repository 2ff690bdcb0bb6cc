#pragma once
#include "framework/GXScrollLayer.h"

/// The scroll layer along x: dragged horizontally only; pages follow each other to the right.
class GXHScrollLayer : public GXScrollLayer {
public:
    /// An autoreleased empty layer the size of the window; null when it cannot be initialised.
    static GXHScrollLayer* create();
    /// Horizontal dragging only.
    GXHScrollLayer();

    /// True.
    bool isHScrollbox() const override { return true; }
    /// The x that brings the item after the index to the window's left edge, at least the lowest position.
    float getItemScrollPosition(int index) override;
};
