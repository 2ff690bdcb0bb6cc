#pragma once
#include "engine/actions/ActionInstant.h"
#include "framework/GXWeakNode.h"

// The framework's instant actions: each does its work once, when a sequence reaches it. Like the engine's
// instant-action base, none of them clones or reverses (both give null).

/// Makes the node given at creation visible, whatever node the action runs on.
class GXActionShow : public engine::ActionInstant {
public:
    /// An autoreleased show of the node; the node is not kept alive, and once it is destroyed the action
    /// does nothing.
    static GXActionShow* create(engine::Node* node);
    void update(float t) override;

private:
    explicit GXActionShow(engine::Node* node) : node_(node) {}
    GXWeakNode node_;
};

/// Makes the node given at creation invisible, whatever node the action runs on.
class GXActionHide : public engine::ActionInstant {
public:
    /// An autoreleased hide of the node; the node is not kept alive, and once it is destroyed the action
    /// does nothing.
    static GXActionHide* create(engine::Node* node);
    void update(float t) override;

private:
    explicit GXActionHide(engine::Node* node) : node_(node) {}
    GXWeakNode node_;
};

/// Sets the target's local z-order.
class GXActionSetZOrder : public engine::ActionInstant {
public:
    /// An autoreleased action setting the local z-order to z.
    static GXActionSetZOrder* create(int z);
    void update(float t) override;

private:
    explicit GXActionSetZOrder(int z) : zOrder_(z) {}
    int zOrder_;
};

/// Enables or disables the target's framework base (GXBase::setEnabled); nothing on a plain node.
class GXActionSetEnabled : public engine::ActionInstant {
public:
    /// An autoreleased action calling setEnabled (enabled, recursive) on the target.
    static GXActionSetEnabled* create(bool enabled, bool recursive);
    void update(float t) override;

private:
    GXActionSetEnabled(bool enabled, bool recursive) : enabled_(enabled), recursive_(recursive) {}
    bool enabled_;
    bool recursive_;
};

/// Sets the user tag of the target's framework base; nothing on a plain node.
class GXActionSetUserTag : public engine::ActionInstant {
public:
    /// An autoreleased action setting the user tag.
    static GXActionSetUserTag* create(float tag);
    void update(float t) override;

private:
    explicit GXActionSetUserTag(float tag) : tag_(tag) {}
    float tag_;
};

/// Stops the sound with an audio id.
class GXActionStopEffect : public engine::ActionInstant {
public:
    /// An autoreleased action stopping the sound of the id.
    static GXActionStopEffect* create(unsigned int audioId);
    void update(float t) override;

private:
    explicit GXActionStopEffect(unsigned int audioId) : audioId_(audioId) {}
    unsigned int audioId_;
};
