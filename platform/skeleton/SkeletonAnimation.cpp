/*
 * Builds a skeleton node from files or shared data and moves its pose on with each update. The
 * file initialisers load what they need and end in `initWithData`, which creates the state data,
 * the skeleton and the animation state. Until then those pointers are null, so the control and
 * look-up calls test them and return null, false or nothing. Events come back from the state
 * through two lambdas, one for the node and one for each entry with listeners, and reach the
 * callbacks through virtual methods and `dispatch`.
 */
#include "skeleton/SkeletonAnimation.h"

#include "base/Log.h"
#include "skeleton/AnimationStateData.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SkeletonTextureLoader.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile, Atlas* atlas, float scale) {
    auto* node = new SkeletonAnimation();
    return autoreleaseIfInitialised(node, node->initWithJsonFile(skeletonFile, atlas, scale));
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                         float scale) {
    auto* node = new SkeletonAnimation();
    return autoreleaseIfInitialised(node, node->initWithJsonFile(skeletonFile, atlasFile, scale));
}

SkeletonAnimation* SkeletonAnimation::createWithData(const SkeletonData* data) {
    auto* node = new SkeletonAnimation();
    return autoreleaseIfInitialised(node, node->initWithData(data));
}

SkeletonAnimation::SkeletonAnimation() = default;

// Defined here rather than in the header, which only forward-declares `Atlas`, `Skeleton` and the
// other owned types: destroying a `unique_ptr` needs the complete type.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithJsonFile(const std::string& skeletonFile, Atlas* atlas, float scale) {
    if (!atlas) {
        log("skeleton node: no atlas for %s", skeletonFile.c_str());
        return false;
    }
    // The loader and the data stay in locals until the read has succeeded, so a failed read leaves
    // the node's members as they were.
    auto loader = std::make_unique<AtlasAttachmentLoader>(*atlas);
    SkeletonJson reader(*loader);
    reader.setScale(scale);
    std::unique_ptr<SkeletonData> data = reader.readSkeletonDataFile(skeletonFile);
    if (!data) {
        log("skeleton node: cannot read %s: %s", skeletonFile.c_str(), reader.getError().c_str());
        return false;
    }
    // Ownership moves to the node before `initWithData`, because `data_` keeps a plain pointer to
    // the data. Moving a `unique_ptr` does not move the object it holds, so earlier references to
    // the loader and the data stay valid.
    ownedLoader_ = std::move(loader);
    ownedData_ = std::move(data);
    return initWithData(ownedData_.get());
}

bool SkeletonAnimation::initWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    std::unique_ptr<Atlas> atlas = Atlas::createFromFile(atlasFile, SkeletonTextureLoader::getInstance());
    if (!atlas) {
        log("skeleton node: cannot read the atlas %s of %s", atlasFile.c_str(), skeletonFile.c_str());
        return false;
    }
    // The other overload only borrows the atlas. If it fails, the local pointer frees the atlas on
    // return; if it succeeds, the atlas goes to the member declared first, which is destroyed
    // last, after the loader and data made with it.
    if (!initWithJsonFile(skeletonFile, atlas.get(), scale)) return false;
    ownedAtlas_ = std::move(atlas);
    return true;
}

// All initialisers end here. Null data is refused before the base node is touched. The data is not
// copied, so it has to outlive the node unless the node owns it.
bool SkeletonAnimation::initWithData(const SkeletonData* data) {
    if (!data || !Node::init()) return false;
    data_ = data;
    stateData_ = std::make_unique<AnimationStateData>(*data);
    skeleton_ = std::make_unique<Skeleton>(*data);
    // Built on `stateData_`, which therefore has to exist first; mixes set later through `setMix`
    // go to that same object.
    state_ = std::make_unique<AnimationState>(*stateData_);
    // Capturing the bare `this` works because the node owns the state, so the callback cannot
    // outlast the node.
    state_->setListener([this](TrackEntry& entry, AnimationEventType type, const SkeletonEvent* event,
                               int loopCount) {
        onAnimationStateEvent(entry.getTrackIndex(), type, event, loopCount);
    });
    // Gives the bones world transforms at once, so a node drawn before its first `update` already
    // has a computed pose.
    skeleton_->updateWorldTransform();
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return state_ ? state_->setAnimation(trackIndex, name, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    return state_ ? state_->addAnimation(trackIndex, name, loop, delay) : nullptr;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return state_ ? state_->getCurrent(trackIndex) : nullptr;
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (state_) state_->clearTrack(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    if (state_) state_->clearTracks();
}

// Goes to the state data rather than to the state. False therefore means either an unknown name or
// a node that is not initialised yet.
bool SkeletonAnimation::setMix(const std::string& from, const std::string& to, float seconds) {
    return stateData_ && stateData_->setMix(from, to, seconds);
}

bool SkeletonAnimation::setSkin(const std::string& skinName) { return skeleton_ && skeleton_->setSkinByName(skinName); }

void SkeletonAnimation::setToSetupPose() {
    if (skeleton_) skeleton_->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    if (skeleton_) skeleton_->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    if (skeleton_) skeleton_->setSlotsToSetupPose();
}

void SkeletonAnimation::updateWorldTransform() {
    if (skeleton_) skeleton_->updateWorldTransform();
}

Bone* SkeletonAnimation::findBone(const std::string& boneName) const {
    return skeleton_ ? skeleton_->findBone(boneName) : nullptr;
}

Slot* SkeletonAnimation::findSlot(const std::string& slotName) const {
    return skeleton_ ? skeleton_->findSlot(slotName) : nullptr;
}

Attachment* SkeletonAnimation::getAttachment(const std::string& slotName, const std::string& attachmentName) const {
    return skeleton_ ? skeleton_->getAttachment(slotName, attachmentName) : nullptr;
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_ && skeleton_->setAttachment(slotName, attachmentName);
}

// Finds the listener set of an entry, or makes an empty one on the first request. Only that first
// request installs the forwarding lambda, so setting a start and then an end listener on one entry
// fills two fields of the same set. The returned pointer stays valid while other entries are
// added, since `unordered_map` does not move its elements, but it ends with the entry's disposal.
SkeletonAnimation::Listeners* SkeletonAnimation::listenersFor(TrackEntry* entry) {
    if (!entry) return nullptr;
    const auto found = entryListeners_.find(entry);
    if (found != entryListeners_.end()) return &found->second;
    entry->setListener([this](TrackEntry& delivered, AnimationEventType type, const SkeletonEvent* event,
                              int loopCount) {
        // Forwarding comes before the erase, so an override of `onTrackEntryEvent` still sees the
        // disposal. The erase sits in the lambda and not in the virtual method, so it happens even
        // if an override skips the base version. Without it, a later entry allocated at the same
        // address would inherit the old listeners.
        onTrackEntryEvent(delivered, type, event, loopCount);
        // The entry is freed once this event has been delivered.
        if (type == AnimationEventType::Dispose) entryListeners_.erase(&delivered);
    });
    return &entryListeners_[entry];
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackListener listener) {
    if (Listeners* listeners = listenersFor(entry)) listeners->start = std::move(listener);
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, TrackListener listener) {
    if (Listeners* listeners = listenersFor(entry)) listeners->end = std::move(listener);
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, CompleteListener listener) {
    if (Listeners* listeners = listenersFor(entry)) listeners->complete = std::move(listener);
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, EventListener listener) {
    if (Listeners* listeners = listenersFor(entry)) listeners->event = std::move(listener);
}

void SkeletonAnimation::dispatch(const Listeners& listeners, int trackIndex, AnimationEventType type,
                                 const SkeletonEvent* event, int loopCount) {
    // Copied first: a listener may replace itself.
    switch (type) {
        case AnimationEventType::Start:
            if (const TrackListener start = listeners.start) start(trackIndex);
            break;
        case AnimationEventType::End:
            if (const TrackListener end = listeners.end) end(trackIndex);
            break;
        case AnimationEventType::Complete:
            if (const CompleteListener complete = listeners.complete) complete(trackIndex, loopCount);
            break;
        case AnimationEventType::Event:
            // The event key arrives as a pointer but is handed on as a reference, so a null key
            // must stop here.
            if (const EventListener listener = listeners.event; listener && event) listener(trackIndex, *event);
            break;
        // These two have no callback; a subclass can still observe them by overriding the virtual
        // event methods.
        case AnimationEventType::Interrupt:
        case AnimationEventType::Dispose:
            break;
    }
}

// An override that does not call this version silences the listeners set on the node.
void SkeletonAnimation::onAnimationStateEvent(int trackIndex, AnimationEventType type, const SkeletonEvent* event,
                                              int loopCount) {
    dispatch(listeners_, trackIndex, type, event, loopCount);
}

void SkeletonAnimation::onTrackEntryEvent(TrackEntry& entry, AnimationEventType type, const SkeletonEvent* event,
                                          int loopCount) {
    // Uses `find` and not `operator[]`, so an event for an entry without listeners does not add an
    // empty set to the map.
    const auto found = entryListeners_.find(&entry);
    if (found != entryListeners_.end()) dispatch(found->second, entry.getTrackIndex(), type, event, loopCount);
}

void SkeletonAnimation::update(float dt) {
    if (!state_) return;
    // A listener may remove this node from its parent, and a subclass goes on with its own update after
    // this one: the node lives on until the end of the frame.
    retain();
    autorelease();
    // With `dt` 0.02 and a time scale of 0.5 the state advances by 0.01 seconds.
    state_->update(dt * timeScale_);
    // The order matters: the state is advanced, then writes its pose to the skeleton, and the
    // world transforms are computed from that pose. Computing them earlier would show the pose of
    // the update before.
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Undoes `onEnter` in reverse order. The state and the pose are not reset, so a node that enters
// again continues where it stopped.
void SkeletonAnimation::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

}  // namespace engine
