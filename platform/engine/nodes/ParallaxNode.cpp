/*
 * Moves registered children against the node's own movement just before they are drawn. The
 * four-argument addChild records a ratio and an offset and clears placed_, and the next visit
 * turns these records into child positions before Node::visit draws the subtree. The visit offset
 * is one value shared by the whole process, so a change to it also triggers a new placement.
 */
#include "engine/nodes/ParallaxNode.h"

#include <algorithm>

namespace engine {
namespace {

Vec2 visitOffset;

}  // namespace

ParallaxNode* ParallaxNode::create() { return createAutoreleased<ParallaxNode>(); }

void ParallaxNode::setVisitOffset(const Vec2& offset) { visitOffset = offset; }

const Vec2& ParallaxNode::getVisitOffset() { return visitOffset; }

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    Node::addChild(child, localZOrder);
    entries_.push_back(Entry{child, ratio, offset});
    placed_ = false;
}

void ParallaxNode::onChildrenChanged() {
    // Entries are matched by address alone; the child is not dereferenced here.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [this](const Entry& entry) {
                                      return std::find(children_.begin(), children_.end(), entry.child) ==
                                             children_.end();
                                  }),
                   entries_.end());
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    Vec2 absolute = getPosition();
    for (const Node* node = getParent(); node; node = node->getParent()) absolute += node->getPosition();
    absolute += visitOffset;
    if (!placed_ || absolute != lastPosition_) {
        // With absolute x 100, ratio 0.25 and offset 10 the local x is 100 * -0.75 + 10 = -65,
        // which ends up at 35 once the node's own 100 is added.
        for (const Entry& entry : entries_)
            entry.child->setPosition(Vec2(absolute.x * (entry.ratio.x - 1.0f) + entry.offset.x,
                                          absolute.y * (entry.ratio.y - 1.0f) + entry.offset.y));
        lastPosition_ = absolute;
        placed_ = true;
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine
