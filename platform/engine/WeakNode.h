#pragma once
#include <utility>

#include "engine/Node.h"

namespace engine {

/// The record a node shares with its weak handles: the node while it lives, null once it is destroyed.
/// Made on the first handle to the node; freed when neither the node nor any handle holds it.
class WeakNodeLink {
public:
    explicit WeakNodeLink(Node* node) : node_(node) {}
    WeakNodeLink(const WeakNodeLink&) = delete;
    WeakNodeLink& operator=(const WeakNodeLink&) = delete;

    /// The node, or null once it was destroyed.
    Node* node() const { return node_; }
    /// One more holder (a handle).
    void hold() { ++holders_; }
    /// One holder fewer; the last frees the link.
    void drop();
    /// The destroyed node lets go: every handle reads null from now on.
    void clear();

private:
    ~WeakNodeLink() = default;

    Node* node_;
    /// The node itself counts as one holder while it lives.
    unsigned int holders_ = 1;
};

/// A handle to a node that does not keep it alive: it reads null from the moment the node is destroyed,
/// whatever else was done to the node's listeners, timers or actions before. Copies and the target of a move
/// refer to the same node; a moved-from handle reads null. Main thread only, like the nodes themselves.
template <typename T = Node>
class WeakNode {
public:
    WeakNode() = default;
    /// Refers to the node (null: to nothing).
    explicit WeakNode(T* node) : link_(linkOf(node)) {}
    WeakNode(const WeakNode& other) : link_(other.link_) {
        if (link_) link_->hold();
    }
    WeakNode(WeakNode&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
    WeakNode& operator=(WeakNode other) noexcept {
        std::swap(link_, other.link_);
        return *this;
    }
    ~WeakNode() {
        if (link_) link_->drop();
    }

    /// Refers to the node from now on (null: to nothing).
    void reset(T* node = nullptr) { *this = WeakNode(node); }
    /// The node, or null when none was given or it was destroyed.
    T* get() const { return link_ ? static_cast<T*>(link_->node()) : nullptr; }

private:
    static WeakNodeLink* linkOf(Node* node) {
        if (!node) return nullptr;
        WeakNodeLink* link = node->weakLink();
        link->hold();
        return link;
    }

    WeakNodeLink* link_ = nullptr;
};

}  // namespace engine
