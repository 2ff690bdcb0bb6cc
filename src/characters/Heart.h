#pragma once
#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "framework/GXButton.h"

namespace engine {
class EventListenerCustom;
class Label;
class Node;
}  // namespace engine
class GXLayer;

/// The heart counter of every page. Hearts are the game's one currency: every change of the count goes
/// through a counter, is clamped to 0..9999 and stored at once, before any picture flies; earned hearts then
/// fly in and the label counts up by one per arrival. Main thread only.
class Heart : public GXButton {
public:
    /// Runs once, after the last heart of a payment faded out; empty for none.
    using Done = std::function<void()>;

    /// Highest heart count.
    static constexpr int kMaxHearts = 9999;

    /// An autoreleased counter, or null when its layout content is missing.
    static Heart* create();

    /// Moves "star_bar_layer" of the widget layout in, re-stores the saved count clamped and shows it; false,
    /// with a log line, when the layout, the layer or its "star_lbl" label is missing.
    bool init() override;

    /// The count after the last change made through this counter.
    int getHeartCnt() const { return heartCount_; }
    /// Stores the saved count plus delta, clamped to 0..9999, without an event.
    void updateHeartCount(int delta);
    /// updateHeartCount, and with `show` the label shows the new count at once.
    void addHeartCnt(int delta, bool show);
    /// Pays n hearts at once, then flies n heart pictures from the node (its position in its parent) plus the
    /// offset into the counter. Nothing at all when n is 0 or less.
    void addHeart(engine::Node* from, const engine::Vec2& offset, int n, const Done& done);
    /// The same from a world point plus the offset.
    void addHeart(const engine::Vec2& worldPoint, const engine::Vec2& offset, int n, const Done& done);
    /// Pays n hearts at once, then the nodes themselves fly into the counter, null ones skipped; the last node
    /// shows the stored count and runs `done`. Nothing when n is 0 or less or no node is given.
    void addHeart(const std::vector<engine::Node*>& nodes, int n, const Done& done);

    /// The button's, then refreshes the label from the store on every "star_change_notify".
    void onEnterTransitionDidFinish() override;
    /// The sprite's, then stops listening for "star_change_notify".
    void onExit() override;

private:
    /// The label shows the number with at least two digits.
    void showCount(int count);
    /// Pays n hearts and shows the count before them until the hearts arrive.
    void pay(int n);
    /// Flies n new heart pictures from the start in the counter's space.
    void flyHearts(const engine::Vec2& start, int n, const Done& done);
    /// The arrival of one heart: sound, sparkle and one more on the label (`last`: the stored count).
    void heartArrived(engine::Node* heart, bool last);

    GXLayer* counterLayer_ = nullptr;
    engine::Label* counterLabel_ = nullptr;
    int heartCount_ = 0;
    int displayedCount_ = 0;
    engine::EventListenerCustom* changeListener_ = nullptr;
};
