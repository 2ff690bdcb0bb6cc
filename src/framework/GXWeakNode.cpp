/*
 * Watches a node through an event listener tied to it, so the node can be asked for without being
 * kept alive. reset drops the old listener before it attaches a new one.
 */
#include "framework/GXWeakNode.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"

namespace {

/// Nothing posts this event; the listener only marks that its node is alive.
constexpr const char* kWatchEventName = "_gxWeakNodeWatch";

}  // namespace

GXWeakNode::~GXWeakNode() { reset(nullptr); }

void GXWeakNode::reset(engine::Node* node) {
    if (watch_) {
        if (watch_->isRegistered()) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(watch_);
        watch_->release();
        watch_ = nullptr;
    }
    if (!node) return;
    watch_ = engine::EventListenerCustom::create(kWatchEventName, [](engine::EventCustom*) {});
    // This own reference keeps the listener readable in get even after the dispatcher has dropped
    // it; reset gives it back.
    watch_->retain();
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(watch_, node);
}

engine::Node* GXWeakNode::get() const { return watch_ ? watch_->getAssociatedNode() : nullptr; }
