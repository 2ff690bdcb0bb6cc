#pragma once
#include <cstddef>
#include <vector>

#include "base/Ref.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::timeline {

class ActionTimeline;
class Frame;

/// A track: the keyframes of one property for the nodes of one editor action tag, kept in index order, and
/// the node they drive. The track retains its frames and its node, so a node removed from the scene while a
/// timeline still drives it stays valid.
class Timeline : public Ref {
public:
    /// An autoreleased empty track with action tag 0 and no node.
    static Timeline* create();
    ~Timeline() override;

    /// The editor action tag of the nodes the track is meant for (0: none).
    int getActionTag() const { return actionTag_; }
    void setActionTag(int tag) { actionTag_ = tag; }
    /// The node the frames act on, or null (the frames then change nothing); retained.
    Node* getNode() const { return node_; }
    void setNode(Node* node);
    /// The timeline holding the track, or null; set by that timeline.
    ActionTimeline* getActionTimeline() const { return actionTimeline_; }
    void setActionTimeline(ActionTimeline* timeline) { actionTimeline_ = timeline; }

    /// The frames by index; frames of one index keep the order they were added in.
    const std::vector<Frame*>& getFrames() const { return frames_; }
    /// Retains the frame and places it by its index; null is ignored.
    void addFrame(Frame* frame);
    /// Releases the frame when it is one of the track's.
    void removeFrame(Frame* frame);

    /// Shows the state at `frame` after a jump there: enters the frames of that index, or else the last one
    /// before it (the first one when all lie after it) and eases toward its successor. Frames that set
    /// something off are entered only with `fireTriggers`.
    void showFrame(int frame, bool fireTriggers);
    /// Moves on by one frame to `frame`: enters the frames of that index, or else eases the frame before it
    /// toward its successor.
    void stepToFrame(int frame);

    /// An autoreleased copy with the action tag and copies of the frames; it drives no node.
    Timeline* clone() const;

private:
    /// A frame to enter with its successor, both retained until entered: what an entered frame sets off
    /// may change the track.
    struct Entry {
        Frame* frame;
        Frame* next;
    };

    Timeline() = default;
    /// Adds the frame at `position` to the entries unless it only sets something off and triggers are off.
    void collectEntry(size_t position, bool fireTriggers, std::vector<Entry>* entries) const;
    /// Enters the entries at timeline frame `frame` and releases them.
    static void enterAll(const std::vector<Entry>& entries, int frame);
    /// Enters the frames whose index is `frame`; false when there is none.
    bool enterFramesAt(int frame, bool fireTriggers);
    /// Eases the last frame before `frame` toward its successor.
    void tweenBefore(int frame);
    /// The frame after the one at `position`, or null.
    Frame* nextOf(size_t position) const;

    int actionTag_ = 0;
    Node* node_ = nullptr;
    ActionTimeline* actionTimeline_ = nullptr;
    std::vector<Frame*> frames_;
};

}  // namespace engine::timeline
