#pragma once
#include <vector>

#include "engine/WeakNode.h"

namespace engine {
class Node;
}

/// A page's hints while its photo is open. When the photo opens each hint is hidden and paused, so that
/// neither the picture nor the page under the photo view shows it and its blinking or moving cannot bring it
/// back; when the view closes each hint gets back what it had: resumed, and shown only when it was showing
/// and still runs. A hint that was stopped or had not started yet stays hidden, and one the page stopped
/// while the photo was open (its paused motions taken away) stays stopped.
///
/// The hints are the fingers the hint helper makes (found by their names), every hint arrow under the root,
/// and the nodes a page adds. All are held through weak handles: a hint that removes itself is skipped.
/// Main thread only.
class PhotoHints {
public:
    /// Adds one of the page's own hints (a plain sprite, a particle, a skeleton); null and a node added before
    /// are ignored.
    void add(engine::Node* hint);
    /// Hides and pauses the hints under the root and the ones added, remembering their state; nothing while
    /// a photo is already open.
    void hide(engine::Node* root);
    /// Gives every hidden hint that still exists its state back; nothing when none is hidden.
    void restore();

private:
    struct Kept {
        engine::WeakNode<> hint;
        bool shown;
        bool moving;
    };

    std::vector<engine::WeakNode<>> added_;
    std::vector<Kept> kept_;
    bool hiding_ = false;
};
