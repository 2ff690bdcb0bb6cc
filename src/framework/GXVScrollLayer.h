#pragma once
#include "framework/GXScrollLayer.h"

/// The scroll layer along y: dragged vertically only; items run from the top down, pages follow downwards.
class GXVScrollLayer : public GXScrollLayer {
public:
    /// An autoreleased empty layer the size of the window; null when it cannot be initialised.
    static GXVScrollLayer* create();
    /// Vertical dragging only.
    GXVScrollLayer();

    /// False.
    bool isHScrollbox() const override { return false; }
    /// The y that brings the item after the index to the window's top edge, at most the highest position.
    float getItemScrollPosition(int index) override;
};
