/*
 * Finds a layout's nodes by name, logging each miss, and freezes a skeleton on its opening frame.
 */
#include "restaurant/P052Layout.h"

#include "base/Log.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"

namespace welcomelayout {
namespace {

// The look-up is passed as a member function pointer, so one body serves skeletons and sprites; a
// null layout is logged like a missing name.
template <typename Node, typename Lookup>
Node* lookUp(const GXLayerJson* layout, const std::string& name, const char* kind, Lookup lookup) {
    Node* node = layout ? (layout->*lookup)(name) : nullptr;
    if (!node) engine::log("P052: no %s \"%s\" in the layout", kind, name.c_str());
    return node;
}

}  // namespace

GXSkeletonAnimation* skeletonOf(const GXLayerJson* layout, const std::string& name) {
    return lookUp<GXSkeletonAnimation>(layout, name, "skeleton", &GXLayerJson::getSubSkeleton);
}

GXSprite* spriteOf(const GXLayerJson* layout, const std::string& name) {
    return lookUp<GXSprite>(layout, name, "sprite", &GXLayerJson::getSubSprite);
}

void holdAtStart(GXSkeletonAnimation* skeleton, const char* animation) {
    if (!skeleton) return;
    // Playing comes first, as it returns the track entry that is then rewound and paused.
    engine::TrackEntry* entry = skeleton->playAnimation(animation, false);
    GXSkeletonAnimation::seekAnimation(entry, 0.0f);
    GXSkeletonAnimation::pauseAnimation(entry);
}

}  // namespace welcomelayout
