#pragma once
#include <cstdint>

#include "base/Color.h"
#include "base/Mat4.h"
#include "engine/Node.h"

namespace engine {
class Renderer;
}

/// An engine node class with one extra node it owns, the protected node: drawn above the node itself and its
/// negative-z children and below the others, yet not one of its children, so child searches, counts and the
/// removal of all children do not see it. It follows the node through enter, transition finished, transition
/// start, exit and cleanup (each after the node's own step), and takes the node's displayed colour and
/// opacity and its camera mask. Framework node classes that carry one derive from this in place of the
/// engine class; their enter and exit hooks run GXBase's step first and then this class's.
template <typename EngineNode>
class GXProtectedNodeHost : public EngineNode {
public:
    /// Releases the protected node.
    ~GXProtectedNodeHost() override {
        if (!protectedNode_) return;
        protectedNode_->setParent(nullptr);
        protectedNode_->release();
    }

    /// The protected node, made on first call with cascading colour and opacity; owned here, never null.
    engine::Node* getProtectedNode() {
        if (protectedNode_) return protectedNode_;
        protectedNode_ = engine::Node::create();
        protectedNode_->retain();
        protectedNode_->setCascadeColorEnabled(true);
        protectedNode_->setCascadeOpacityEnabled(true);
        // Not a child, but its parent: its nodes find their scene and world places through this node.
        protectedNode_->setParent(this);
        protectedNode_->updateDisplayedOpacity(this->getDisplayedOpacity());
        protectedNode_->updateDisplayedColor(this->getDisplayedColor());
        // Made while this node runs, it must run too, or what is added to it would never start.
        if (this->isRunning()) {
            protectedNode_->onEnter();
            if (this->transitionFinished_) protectedNode_->onEnterTransitionDidFinish();
        }
        return protectedNode_;
    }
    /// Whether the protected node exists.
    bool hasProtectedNode() const { return protectedNode_ != nullptr; }

    /// The engine's enter, then the protected node's.
    void onEnter() override {
        EngineNode::onEnter();
        if (protectedNode_) protectedNode_->onEnter();
    }
    /// The engine's, then the protected node's.
    void onEnterTransitionDidFinish() override {
        EngineNode::onEnterTransitionDidFinish();
        if (protectedNode_) protectedNode_->onEnterTransitionDidFinish();
    }
    /// The engine's exit, then the protected node's.
    void onExit() override {
        EngineNode::onExit();
        if (protectedNode_) protectedNode_->onExit();
    }
    /// The engine's, then the protected node's.
    void onExitTransitionDidStart() override {
        EngineNode::onExitTransitionDidStart();
        if (protectedNode_) protectedNode_->onExitTransitionDidStart();
    }
    /// The engine's, then the protected node's.
    void cleanup() override {
        EngineNode::cleanup();
        if (protectedNode_) protectedNode_->cleanup();
    }
    /// The engine's, then the protected node takes this node's displayed opacity.
    void updateDisplayedOpacity(uint8_t parentOpacity) override {
        EngineNode::updateDisplayedOpacity(parentOpacity);
        if (protectedNode_) protectedNode_->updateDisplayedOpacity(this->getDisplayedOpacity());
    }
    /// The engine's, then the protected node takes this node's displayed colour.
    void updateDisplayedColor(const engine::Color3B& parentColor) override {
        EngineNode::updateDisplayedColor(parentColor);
        if (protectedNode_) protectedNode_->updateDisplayedColor(this->getDisplayedColor());
    }
    /// Switching the cascade off also gives the protected node full opacity.
    void setCascadeOpacityEnabled(bool enabled) override {
        const bool disabling = this->isCascadeOpacityEnabled() && !enabled;
        EngineNode::setCascadeOpacityEnabled(enabled);
        if (disabling && protectedNode_) protectedNode_->updateDisplayedOpacity(255);
    }
    /// Switching the cascade off also gives the protected node white.
    void setCascadeColorEnabled(bool enabled) override {
        const bool disabling = this->isCascadeColorEnabled() && !enabled;
        EngineNode::setCascadeColorEnabled(enabled);
        if (disabling && protectedNode_) protectedNode_->updateDisplayedColor(engine::Color3B::WHITE);
    }
    /// The engine's, then the same on the protected node.
    void setCameraMask(unsigned short mask, bool applyChildren = true) override {
        EngineNode::setCameraMask(mask, applyChildren);
        if (protectedNode_) protectedNode_->setCameraMask(mask, applyChildren);
    }

    /// The engine's visit from the identity stays reachable beside the override.
    using EngineNode::visit;
    /// The engine's visit without a protected node, else visitProtectedNode.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override {
        if (protectedNode_) visitProtectedNode(renderer, parentTransform, parentFlags);
        else EngineNode::visit(renderer, parentTransform, parentFlags);
    }

protected:
    /// Negative-z children, the node itself, the protected node, the other children; nothing when invisible.
    void visitProtectedNode(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
        if (!this->isVisible() || !this->isVisitableByVisitingCamera()) return;
        const typename EngineNode::VisitScope scope(*this, parentTransform, parentFlags);
        this->visitChildrenAndDraw(renderer, scope.flags(), protectedNode_);
    }

    engine::Node* protectedNode_ = nullptr;
};
