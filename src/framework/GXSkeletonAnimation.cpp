/*
 * Puts a skeleton animation behind the framework's common node interface and settles who keeps its
 * skeleton data alive. The data is the node's own, belongs to a cache entry this node retains, or
 * is borrowed, possibly with another node retained as its owner. The creation functions and
 * createOnSameData set this up, the destructor lets go of it, and cloning picks its way of copying
 * by it. The rest passes engine events on and measures the skeleton in node, parent and world
 * space.
 */
#include "framework/GXSkeletonAnimation.h"

#include "framework/GXSkeletonData.h"
#include "framework/GXSkeletonDataCache.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

// ---- creation ----

GXSkeletonAnimation* GXSkeletonAnimation::createWithFile(const std::string& name, float scale) {
    return createWithFile(name + ".json", name + ".atlas", scale);
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float /*scale*/) {
    GXSkeletonData* data = GXSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile);
    return data ? createWithData(data) : nullptr;
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithFile(const std::string& skeletonFile, engine::Atlas* atlas,
                                                         float scale) {
    // This way goes past the cache and leaves cacheData_ unset, which clone() and createOnSameData
    // look at when they choose how to copy.
    auto* node = new GXSkeletonAnimation();
    return engine::autoreleaseIfInitialised(node, node->initWithJsonFile(skeletonFile, atlas, scale));
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithData(GXSkeletonData* data) {
    auto* node = new GXSkeletonAnimation();
    return engine::autoreleaseIfInitialised(node, node->initWithCacheData(data));
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithData(const engine::SkeletonData* data) {
    auto* node = new GXSkeletonAnimation();
    return engine::autoreleaseIfInitialised(node, node->initWithSharedData(data));
}

GXSkeletonAnimation::GXSkeletonAnimation() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

GXSkeletonAnimation::~GXSkeletonAnimation() {
    // The runtime's skeleton and state still point at the data while they are freed after this body; they only
    // free memory and read none of it.
    if (cacheData_) cacheData_->release();
    if (dataKeeper_) dataKeeper_->release();
}

bool GXSkeletonAnimation::initWithCacheData(GXSkeletonData* data) {
    // On failure nothing has been retained and cacheData_ is left alone, so the destructor has
    // nothing to give back.
    if (!data || !initWithData(data->getSkeletonData())) return false;
    ownsSkeletonData_ = false;
    cacheData_ = data;
    cacheData_->retain();
    return true;
}

// Takes no reference: whoever passes the data must keep it alive for as long as this node lives,
// which createOnSameData does through dataKeeper_.
bool GXSkeletonAnimation::initWithSharedData(const engine::SkeletonData* data) {
    if (!initWithData(data)) return false;
    ownsSkeletonData_ = false;
    return true;
}

// ---- engine hooks ----

void GXSkeletonAnimation::onEnter() {
    doOnEnter();
    engine::SkeletonAnimation::onEnter();
}

void GXSkeletonAnimation::onExit() {
    doOnExit();
    engine::SkeletonAnimation::onExit();
}

void GXSkeletonAnimation::update(float dt) {
    engine::SkeletonAnimation::update(dt);
    // Comes after the base update, so bound nodes follow the pose of this frame. They are updated
    // at a dt of zero too, while the fades need time to pass.
    updateBoundNodes();
    if (dt > 0) updateSlotFades(dt);
}

void GXSkeletonAnimation::onAnimationStateEvent(int trackIndex, engine::AnimationEventType type,
                                                const engine::SkeletonEvent* event, int loopCount) {
    engine::SkeletonAnimation::onAnimationStateEvent(trackIndex, type, event, loopCount);
    if (type != engine::AnimationEventType::Start) return;
    // Without a current entry the track keeps the name noted before.
    if (const engine::TrackEntry* current = getCurrent(trackIndex))
        trackAnimationNames_[trackIndex] = current->getAnimation().getName();
}

// ---- names and touch ----

void GXSkeletonAnimation::setTouchAbleSize(const engine::Size& size) {
    const engine::Vec2& anchor = getAnchorPoint();
    // The rectangle is measured from the node's anchor point: a size of 100 by 200 with an anchor
    // of (0.5, 0) starts at (-50, 0).
    setCustomizeTouchRect(engine::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height), true);
}

// ---- GXBase ----

void GXSkeletonAnimation::loadSpriteTexture(bool /*async*/) {}

void GXSkeletonAnimation::unloadSpriteTexture() {}

void GXSkeletonAnimation::loadSpriteTextureAddSuffix(const std::string& /*suffix*/, const std::string& /*file*/,
                                                     bool /*async*/) {}

void GXSkeletonAnimation::loadSpriteTextureRemoveSuffix(const std::string& /*suffix*/, bool /*async*/) {}

engine::Rect GXSkeletonAnimation::boundsInNode() const {
    // The runtime's box is this rectangle scaled and moved into the parent's space; the skeleton's own
    // coordinates are the node's, so it is taken before that (exact also for a mirrored or zero scale).
    const engine::Skeleton* skeleton = getSkeleton();
    return skeleton ? skeleton->getBounds() : engine::Rect();
}

engine::Rect GXSkeletonAnimation::getContentRectInNode() { return boundsInNode(); }

engine::Rect GXSkeletonAnimation::getBoundingBox() const {
    // The engine's own box serves an unrotated node. Otherwise the corners are turned with the
    // node, and the result is the upright box around them: bounds of 100 by 40 at 90 degrees and
    // scale 1 become 40 by 100.
    if (getRotationSkewX() == 0.0f) return engine::SkeletonAnimation::getBoundingBox();
    return engine::RectApplyTransform(boundsInNode(), getNodeToParentTransform());
}

engine::Size GXSkeletonAnimation::getContentScaleSize() { return getBoundingBox().size; }

engine::Rect GXSkeletonAnimation::getContentRectInWorld() {
    const engine::Node* parent = getParent();
    // Without a parent, the box in the node's parent space stands in for the one in the world.
    return parent ? engine::RectApplyTransform(getBoundingBox(), parent->getNodeToWorldTransform()) : getBoundingBox();
}

// ---- cloning ----

GXSkeletonAnimation* GXSkeletonAnimation::createOnSameData() {
    GXSkeletonAnimation* copy = nullptr;
    if (cacheData_) {
        copy = createWithData(cacheData_);
    } else {
        copy = createWithData(getSkeletonData());
        // Data this node owns dies with it, so the copy holds this node; a copy of a copy holds the same owner.
        engine::Ref* keeper = ownsSkeletonData_ ? this : dataKeeper_;
        // If B is a copy of A, which owns the data, B retains A; a copy C of B retains A as well
        // and not B, so B can go first. Borrowed data without a keeper stays the caller's concern.
        if (copy && keeper) engine::assignRetained(copy->dataKeeper_, keeper);
    }
    return copy;
}

void GXSkeletonAnimation::copyFileNamesFrom(const GXSkeletonAnimation& source) {
    skeletonDataFile_ = source.skeletonDataFile_;
    atlasFile_ = source.atlasFile_;
}

void GXSkeletonAnimation::copyLookTo(GXSkeletonAnimation* target) {
    target->setOpacity(getOpacity());
    target->setColor(getColor());
}

GXBase* GXSkeletonAnimation::clone(bool copyAll, bool cloneOthers) {
    // Data owned by this node dies with it: an owning node's copy parses its own through the cache.
    GXSkeletonAnimation* copy =
        !cacheData_ && ownsSkeletonData_ ? createWithFile(skeletonDataFile_, atlasFile_, 1.0f) : createOnSameData();
    if (!copy) return nullptr;
    copy->copyFileNamesFrom(*this);
    GXBase::copyProperties(this, copy, copyAll);
    copyLookTo(copy);
    GXBase::cloneSubNodes(this, copy, copyAll, cloneOthers);
    return copy;
}

// Shares the data even where clone() would go back to the files, and does not clone sub-nodes.
// Without copyProperties the copy gets just the data and the file names.
GXSkeletonAnimation* GXSkeletonAnimation::cloneWithSkeletonData(bool copyProperties, bool copyAll) {
    GXSkeletonAnimation* copy = createOnSameData();
    if (!copy) return nullptr;
    copy->copyFileNamesFrom(*this);
    if (!copyProperties) return copy;
    GXBase::copyProperties(this, copy, copyAll);
    copyLookTo(copy);
    return copy;
}
