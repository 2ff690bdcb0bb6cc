#pragma once
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Moves its parallax children against its own movement: a child added with a ratio r and an offset o is
/// placed, at every visit where the node's absolute position p (its position plus those of all its parents,
/// plus the process-wide visit offset) changed, at p x (r - 1) + o. A ratio of 1 keeps a child fixed to the
/// node, 0 fixes it to the screen.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    using Node::addChild;
    /// Adds the child at the local z with its parallax ratio and offset (points).
    virtual void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);

    /// Added to every parallax node's absolute position while it places its children; zero by default.
    /// A capture of a node at a temporary position sets it to minus that position and back to zero after.
    static void setVisitOffset(const Vec2& offset);
    static const Vec2& getVisitOffset();

    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    /// Forgets the ratios of children that left.
    void onChildrenChanged() override;

private:
    struct Entry {
        Node* child;
        Vec2 ratio;
        Vec2 offset;
    };

    std::vector<Entry> entries_;
    Vec2 lastPosition_;
    bool placed_ = false;
};

}  // namespace engine
