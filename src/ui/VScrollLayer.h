#pragma once
#include <functional>

#include "framework/GXVScrollLayer.h"

class GXScrollItem;

/// The item list of the item pickers: a vertical scroll layer that takes one item out or puts one in while
/// the others glide to their new places. Items are anchored at their top edge and run down from the top of
/// the scroll rectangle, each followed by the item spacing; every item's tag is its index.
class VScrollLayer : public GXVScrollLayer {
public:
    /// How long the others glide and when the callback of an insertion or removal runs, seconds.
    static constexpr float kGlideTime = 0.3f;
    /// How long a removed item fades out, seconds.
    static constexpr float kFadeOutTime = 0.15f;

    /// An autoreleased empty list the size of the window; null when it cannot be initialised.
    static VScrollLayer* create();

    /// Lays every item out from the top: visible and opaque again, tag = index, rest position = its place.
    /// Animated, each fades in and glides there in 0.3 s and is enabled when it arrives; otherwise all at
    /// once. The item at `jumpIndex` (-1: none) starts from its place. Nothing for an empty list.
    void refreshCoordinate(bool animated, int jumpIndex);
    /// Lists the item at the index clamped to 0..count (unless listed already), moves its node under this
    /// list keeping its place on screen and lays all out animated; 0.3 s later the content length is
    /// recomputed and the callback (may be empty) runs.
    void insertItem(int index, GXScrollItem* item, const std::function<void(GXScrollLayer*)>& callback);
    /// Disables the item and fades it out in 0.15 s. With `remove` it also leaves the list, the others close
    /// the gap (gliding when animated) and 0.3 s later the content length is recomputed and the callback
    /// runs; without, it keeps its slot, hidden.
    void removeItem(GXScrollItem* item, bool animated, bool remove,
                    const std::function<void(GXScrollLayer*)>& callback);

private:
    /// Recomputes the content length and runs the callback after the glide.
    void finishAfterGlide(const std::function<void(GXScrollLayer*)>& callback);
    /// Enables the content at the position when it still exists.
    void enableItemAt(size_t position);
};
