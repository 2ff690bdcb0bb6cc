/*
 * Keeps a track's frames sorted by index and turns a playback position into calls on them. A jump
 * arrives through showFrame and a single advance through stepToFrame; both try enterFramesAt first
 * and tween only when no frame has exactly that index. Entering has two phases, collecting
 * retained entries and then calling onEnter, so that no iterator into the vector is in use while
 * callbacks run. The binary searches rely on the order addFrame establishes.
 */
#include "timeline/Timeline.h"

#include <algorithm>

#include "engine/Node.h"
#include "timeline/Frame.h"

namespace engine::timeline {
namespace {

bool indexBelow(const Frame* frame, int index) { return frame->getFrameIndex() < index; }
bool indexAbove(int index, const Frame* frame) { return index < frame->getFrameIndex(); }

}  // namespace

Timeline* Timeline::create() { return static_cast<Timeline*>((new Timeline())->autorelease()); }

Timeline::~Timeline() {
    for (Frame* frame : frames_) {
        // A frame that has since been added to another track points there, and that link must
        // survive this track's end.
        if (frame->getTimeline() == this) frame->setTimeline(nullptr);
        frame->release();
    }
    if (node_) node_->release();
}

void Timeline::setNode(Node* node) { assignRetained(node_, node); }

void Timeline::addFrame(Frame* frame) {
    if (!frame || std::find(frames_.begin(), frames_.end(), frame) != frames_.end()) return;
    frame->retain();
    frame->setTimeline(this);
    // Searching for the first greater index puts equals in order of arrival: a second 10 added to
    // 5, 10, 20 lands just before 20.
    frames_.insert(std::upper_bound(frames_.begin(), frames_.end(), frame->getFrameIndex(), indexAbove), frame);
}

void Timeline::removeFrame(Frame* frame) {
    auto it = std::find(frames_.begin(), frames_.end(), frame);
    if (it == frames_.end()) return;
    // The release comes last because it may destroy the frame, which the line before it still
    // uses.
    frames_.erase(it);
    if (frame->getTimeline() == this) frame->setTimeline(nullptr);
    frame->release();
}

Frame* Timeline::nextOf(size_t position) const {
    return position + 1 < frames_.size() ? frames_[position + 1] : nullptr;
}

void Timeline::collectEntry(size_t position, bool fireTriggers, std::vector<Entry>* entries) const {
    Frame* entered = frames_[position];
    if (!fireTriggers && !entered->setsNodeState()) return;
    Frame* next = nextOf(position);
    entered->retain();
    if (next) next->retain();
    entries->push_back({entered, next});
}

void Timeline::enterAll(const std::vector<Entry>& entries, int frame) {
    for (const Entry& entry : entries) entry.frame->onEnter(entry.next, frame);
    // References are dropped only after every onEnter has run, so a callback that removes a later
    // frame does not leave a dangling pointer in the list.
    for (const Entry& entry : entries) {
        entry.frame->release();
        if (entry.next) entry.next->release();
    }
}

bool Timeline::enterFramesAt(int frame, bool fireTriggers) {
    const auto first = std::lower_bound(frames_.begin(), frames_.end(), frame, indexBelow);
    // The two searches bracket the equal indices: for 0, 10, 10, 20 and frame 10 the range covers
    // positions 1 and 2.
    const auto last = std::upper_bound(first, frames_.end(), frame, indexAbove);
    if (first == last) return false;
    std::vector<Entry> entries;
    for (auto it = first; it != last; ++it)
        collectEntry(static_cast<size_t>(it - frames_.begin()), fireTriggers, &entries);
    enterAll(entries, frame);
    // Also true when every frame found was skipped for its triggers, so the caller does not tween
    // instead.
    return true;
}

void Timeline::tweenBefore(int frame) {
    const auto after = std::lower_bound(frames_.begin(), frames_.end(), frame, indexBelow);
    if (after == frames_.begin() || after == frames_.end()) return;
    Frame* from = *(after - 1);
    const Frame* to = *after;
    // In double: indices far apart overflow an int difference.
    const double fromIndex = from->getFrameIndex();
    // Between frames at 10 and 30, frame 15 gives (15 - 10) / (30 - 10) = 0.25. The searches
    // guarantee from < frame < to, so the divisor is never zero.
    const auto percent =
        static_cast<float>((frame - fromIndex) / (static_cast<double>(to->getFrameIndex()) - fromIndex));
    from->tween(to, percent);
}

void Timeline::showFrame(int frame, bool fireTriggers) {
    if (frames_.empty() || enterFramesAt(frame, fireTriggers)) return;
    const auto after = std::lower_bound(frames_.begin(), frames_.end(), frame, indexBelow);
    // Before its first frame a track shows that frame's value.
    const auto governing = after == frames_.begin() ? after : after - 1;
    std::vector<Entry> entries;
    collectEntry(static_cast<size_t>(governing - frames_.begin()), fireTriggers, &entries);
    enterAll(entries, frame);
    // Looks the neighbours up afresh, as the callbacks may have changed the track. Ahead of the
    // first frame it does nothing, which leaves that frame's value showing.
    tweenBefore(frame);
}

void Timeline::stepToFrame(int frame) {
    if (!enterFramesAt(frame, true)) tweenBefore(frame);
}

Timeline* Timeline::clone() const {
    Timeline* copy = create();
    copy->actionTag_ = actionTag_;
    for (const Frame* frame : frames_) copy->addFrame(frame->clone());
    return copy;
}

}  // namespace engine::timeline
