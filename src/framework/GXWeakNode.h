#pragma once

namespace engine {
class EventListenerCustom;
class Node;
}  // namespace engine

/// A reference to an engine node that does not keep it alive and reads null once the node is destroyed.
/// It rides on a never-posted custom listener bound to the node: a dying node drops every listener bound to
/// it, which unbinds this one at once. Anything else that drops the node's listeners (or all listeners, on a
/// fresh start of the engine) also makes it read null: the safe way to be wrong. Engine thread only.
class GXWeakNode {
public:
    GXWeakNode() = default;
    ~GXWeakNode();
    GXWeakNode(const GXWeakNode&) = delete;
    GXWeakNode& operator=(const GXWeakNode&) = delete;

    /// Refers to the node from now on (null: to nothing); lets go of the node referred to before.
    void reset(engine::Node* node);
    /// The node, or null when none was given or it no longer exists.
    engine::Node* get() const;

private:
    engine::EventListenerCustom* watch_ = nullptr;
};
