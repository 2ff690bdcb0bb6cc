/*
 * Keeps the layer's name table as two parallel lists, names and weak node references, where the
 * same index in both makes one entry. Lookups by name find the index first, then read the node
 * through the range check, and the typed ones cast the result. Edits have to change both lists
 * together, or names would point at the wrong nodes.
 */
#include "framework/GXLayerJson.h"

#include "engine/nodes/TMXTiledMap.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXButton.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXSpriteImageView.h"

// The 1.x reader calls this while the node still has the raw x and y of its options; the shift by
// the parent's anchor follows later.
void GXLayerJson::readJsonNodeCompleted(const std::string&, engine::Node*) {}

// Starts nothing, so the callback is not called either; callers must be ready for the null.
GXActionTimeline* GXLayerJson::playAnimationOnly(const char*, bool, bool, engine::Node*, const GXTimelineCallback&) {
    return nullptr;
}

GXActionTimeline* GXLayerJson::playAnimationFramesOnly(const char*, bool, bool, engine::Node*,
                                                       const GXTimelineCallback&) {
    return nullptr;
}

GXActionTimeline* GXLayerJson::playAnimationRelative(engine::Node*, const char*, bool, bool,
                                                     const GXTimelineCallback&) {
    return nullptr;
}

GXActionTimeline* GXLayerJson::getActionTimeline() { return nullptr; }

bool GXLayerJson::initFromJson(engine::Json*, const std::string& file) {
    jsonFileName_ = file;
    removeAllChildrenWithCleanup(true);
    // Old entries have to go before a rebuild: new ones are appended and the first of a name wins,
    // so stale ones would hide them.
    subNodeNames_.clear();
    subNodes_.clear();
    return true;
}

// ---- lookups ----

engine::Node* GXLayerJson::getSubNode(const std::string& name) const {
    // A missing name gives index -1, which the range check of getSubNodeByIndex turns into null.
    return getSubNodeByIndex(getSubNodeIndexByKey(name));
}

GXBase* GXLayerJson::getSubBase(const std::string& name) const { return GXBase::convertToGXBase(getSubNode(name)); }

// The typed lookups test the first entry of the name and do not search on: if the first "icon" is
// a label and the second a sprite, this returns null. Subclasses match too, as the cast is
// dynamic.
GXSprite* GXLayerJson::getSubSprite(const std::string& name) const { return subNodeAs<GXSprite>(name); }

GXSpriteImageView* GXLayerJson::getSubImageView(const std::string& name) const {
    return subNodeAs<GXSpriteImageView>(name);
}

GXLayer* GXLayerJson::getSubLayer(const std::string& name) const { return subNodeAs<GXLayer>(name); }

GXButton* GXLayerJson::getSubButton(const std::string& name) const { return subNodeAs<GXButton>(name); }

engine::Label* GXLayerJson::getSubLabel(const std::string& name) const { return subNodeAs<engine::Label>(name); }

GXSkeletonAnimation* GXLayerJson::getSubSkeleton(const std::string& name) const {
    return subNodeAs<GXSkeletonAnimation>(name);
}

GXScrollLayer* GXLayerJson::getSubScrollLayer(const std::string& name) const {
    return subNodeAs<GXScrollLayer>(name);
}

engine::ParticleSystemQuad* GXLayerJson::getSubParticle(const std::string& name) const {
    return subNodeAs<engine::ParticleSystemQuad>(name);
}

GXLayerJson* GXLayerJson::getSubLayerJson(const std::string& name) const { return subNodeAs<GXLayerJson>(name); }

engine::TMXTiledMap* GXLayerJson::getSubTMXTiledMap(const std::string& name) const {
    return subNodeAs<engine::TMXTiledMap>(name);
}

// ---- table access ----

int GXLayerJson::getSubNodeIndexByKey(const std::string& name) const {
    for (size_t i = 0; i < subNodeNames_.size(); ++i)
        if (subNodeNames_[i] == name) return static_cast<int>(i);
    return -1;
}

engine::Node* GXLayerJson::getSubNodeByIndex(int index) const {
    if (index < 0 || index >= getSubNodeCount()) return nullptr;
    return subNodes_[static_cast<size_t>(index)].get();
}

std::string GXLayerJson::getSubKeyByIndex(int index) const {
    // The count is that of subNodes_, so it guards subNodeNames_ only as long as both lists are
    // equally long.
    if (index < 0 || index >= getSubNodeCount()) return std::string();
    return subNodeNames_[static_cast<size_t>(index)];
}

const char* GXLayerJson::getSubKeyByNode(const engine::Node* node) const {
    // Entries whose node is gone read as null, so a null argument would otherwise match the first
    // of them and return its name.
    if (!node) return nullptr;
    for (size_t i = 0; i < subNodes_.size(); ++i)
        if (subNodes_[i].get() == node) return subNodeNames_[i].c_str();
    return nullptr;
}

// ---- table edits ----

void GXLayerJson::addSubNode(const std::string& name, engine::Node* node) {
    subNodeNames_.push_back(name);
    subNodes_.emplace_back(node);
}

void GXLayerJson::setSubNode(const std::string& name, engine::Node* node) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) addSubNode(name, node);
    else subNodes_[static_cast<size_t>(index)].reset(node);
}

void GXLayerJson::replaceSubNode(const std::string& name, engine::Node* node, bool copyProperties) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) return;
    GXWeakNode& entry = subNodes_[static_cast<size_t>(index)];
    engine::Node* old = entry.get();
    // Stops a node from being added to its own parent and then removed from it; also ends the case
    // of a gone node replaced by null.
    if (old == node) return;
    // With the old node gone there is no parent, order or engine name to take over, so the table
    // name serves as the node's name.
    if (!old) {
        if (node) node->setName(name);
        entry.reset(node);
        return;
    }
    // A null node skips the hand-over: the old node still leaves its parent, and the entry stays
    // in the table, reading as missing.
    if (node) {
        node->setName(old->getName());
        if (copyProperties) {
            node->setPosition(old->getPosition());
            node->setScale(old->getScale());
            node->setRotation(old->getRotation());
            node->setOpacity(old->getOpacity());
            node->setColor(old->getColor());
        }
        // Has to come before the removal below, while the old node still knows its parent.
        if (engine::Node* parent = old->getParent()) parent->addChild(node, old->getLocalZOrder(), old->getTag());
    }
    // The entry lets go first: the removal may free the old node.
    entry.reset(node);
    if (old->getParent()) old->removeFromParentAndCleanup(true);
}

void GXLayerJson::removeSubNode(const std::string& name, bool cleanup) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) return;
    if (engine::Node* node = subNodes_[static_cast<size_t>(index)].get()) node->removeFromParentAndCleanup(cleanup);
    // Later entries move down by one, so indexes kept by callers go stale: after removing "a" from
    // a, b, c, "b" has index 0. A second entry of the same name now becomes the one found.
    subNodeNames_.erase(subNodeNames_.begin() + index);
    subNodes_.erase(subNodes_.begin() + index);
}

// The settings go to the node found now, not to the entry: a node put there later by setSubNode or
// replaceSubNode does not take them over.
GXBase* GXLayerJson::setSubNodeOnClick(const std::string& name, const GXTouchCallback& callback, int effect,
                                       int priority, bool swallow) {
    GXBase* base = getSubBase(name);
    if (!base) return nullptr;
    base->setOnClick(callback);
    if (effect == 0) base->noClickMoveEffect();
    else if (effect == 1) base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(priority);
    return base;
}
