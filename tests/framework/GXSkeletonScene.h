#pragma once
// A running scene with the fixture skeleton's files among the assets and an empty skeleton-data cache.

#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSkeletonDataCache.h"
#include "skeleton/SkeletonScene.h"

namespace gxtest {

/// The fixture node stands at (400, 300): its blue 64 x 32 body is centred on the root bone, its arm mesh (on
/// the bone "arm", 20 to the right) is red at half alpha.
class GXSkeletonScene : public skeletontest::SkeletonScene {
protected:
    /// A framework node on the cached fixture data, added to the parent (the scene by default).
    GXSkeletonAnimation* addNode(const engine::Vec2& position = engine::Vec2(400, 300), engine::Node* parent = nullptr) {
        GXSkeletonAnimation* node = GXSkeletonAnimation::createWithFile("skeleton/fixture");
        if (!node) return nullptr;
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    /// Whether the last frame shows the blue body of a fixture node standing at (400, 300).
    bool bodyShows() const { return skeletontest::near(app.pixelAt(engine::Vec2(390, 295)), {0, 0, 255, 255}, 3); }
};

}  // namespace gxtest
