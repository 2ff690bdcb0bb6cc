// Bone and slot geometry, and nodes that follow a bone or a slot's attachment every frame.

#include "framework/GXSkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/GXUtils.h"
#include "skeleton/Bone.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Slot.h"

namespace {

// Degrees to radians as the slot anchor has always been computed.
constexpr double kDegreesToRadians = 0.017453292222222222;

}  // namespace

// ---- geometry ----

engine::Bone* GXSkeletonAnimation::rootBone() const {
    // The name is tried first, and the skeleton pointer is tested before it is asked for its first
    // bone, so a node without a skeleton yields null here.
    engine::Bone* root = findBone("root");
    return root ? root : (getSkeleton() ? getSkeleton()->getRootBone() : nullptr);
}

engine::Vec2 GXSkeletonAnimation::bonePosition(const engine::Bone& bone) const {
    // The root is used without a null test: the callers pass bones found in this skeleton, so it
    // has at least one bone and rootBone finds one. With the root at (10, 20) and the bone at (35,
    // 60) the result is (45, 80).
    const engine::Bone* root = rootBone();
    return engine::Vec2(root->worldX + bone.worldX, root->worldY + bone.worldY);
}

engine::Vec2 GXSkeletonAnimation::getBonePosition(const std::string& boneName) const {
    const engine::Bone* bone = findBone(boneName);
    return bone ? bonePosition(*bone) : engine::Vec2::ZERO;
}

engine::Vec2 GXSkeletonAnimation::getBoneWorldPosition(const std::string& boneName) const {
    const engine::Bone* bone = findBone(boneName);
    // Only a found bone goes through the conversion; an unknown one gives a plain (0, 0), not the
    // world position of the node's origin.
    return bone ? convertToWorldSpace(bonePosition(*bone)) : engine::Vec2::ZERO;
}

engine::Vec2 GXSkeletonAnimation::getSlotPosition(const std::string& slotName) const {
    const engine::Slot* slot = findSlot(slotName);
    return slot ? bonePosition(slot->getBone()) : engine::Vec2::ZERO;
}

engine::Vec2 GXSkeletonAnimation::getSlotWorldPosition(const std::string& slotName) const {
    const engine::Slot* slot = findSlot(slotName);
    return slot ? convertToWorldSpace(bonePosition(slot->getBone())) : engine::Vec2::ZERO;
}

namespace {

// Accepts null so that callers can pass the result of findSlot straight in. The type is tested
// before the cast, so a mesh gives null. Only the current attachment counts; there is no fallback
// to the setup attachment as in findSlotAttachment.
const engine::RegionAttachment* shownRegion(const engine::Slot* slot) {
    const engine::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    return attachment && attachment->getType() == engine::AttachmentType::Region
               ? static_cast<const engine::RegionAttachment*>(attachment)
               : nullptr;
}

}  // namespace

engine::Vec2 GXSkeletonAnimation::getSlotAnchorPoint(const std::string& slotName) const {
    const engine::RegionAttachment* region = shownRegion(findSlot(slotName));
    if (!region) return engine::Vec2::ZERO;
    const double shownWidth = static_cast<double>(region->width) * region->scaleX;
    const double shownHeight = static_cast<double>(region->height) * region->scaleY;
    // Both sizes are divisors below, so a zero width, height or scale has to leave here.
    if (shownWidth == 0 || shownHeight == 0) return engine::Vec2::ZERO;
    // Seen from the region's centre the bone's origin lies at (-x, -y). Turning that back by the
    // region's rotation gives the offset along the region's own axes; dividing by the scaled size
    // makes it a fraction, and 0.5 moves the reference from the centre to the corner. For a 100 by
    // 50 region at (20, 10), scale 1, the anchor is (0.3, 0.3) unrotated and (0.4, 0.9) at 90
    // degrees.
    const double c = std::cos(region->rotation * kDegreesToRadians);
    const double s = std::sin(region->rotation * kDegreesToRadians);
    return engine::Vec2(static_cast<float>((-region->x * c - region->y * s) / shownWidth + 0.5),
                        static_cast<float>((region->x * s - region->y * c) / shownHeight + 0.5));
}

bool GXSkeletonAnimation::getSlotInfo(const std::string& slotName, engine::Vec2& anchor, engine::Vec2& position,
                                      engine::Size& size, float& rotation) const {
    const engine::Slot* slot = findSlot(slotName);
    const engine::RegionAttachment* region = shownRegion(slot);
    // A null slot also gives a null region, so this one test covers the slot uses below, and it
    // comes before the first output is written.
    if (!region) return false;
    anchor = getSlotAnchorPoint(slotName);
    size = engine::Size(region->width, region->height);
    // The node's position is simply added; its scale and rotation do not enter, unlike in
    // getSlotWorldPosition, which goes through convertToWorldSpace.
    position = getPosition() + bonePosition(slot->getBone());
    rotation = slot->getBone().rotation;
    return true;
}

// ---- bound nodes ----

bool GXSkeletonAnimation::bindNodeToBone(engine::Node* node, const std::string& boneName, const engine::Vec2& offset,
                                         bool followRotation, float rotationOffset, bool followScale,
                                         float scaleFactor) {
    engine::Bone* bone = findBone(boneName);
    if (!node || !bone) return false;
    // Bone and root are kept as raw pointers to spare a lookup per frame, so they must stay valid
    // as long as the binding. An earlier binding of the same node is not replaced: both run, and
    // the later one in the list has the last word.
    boundNodes_.push_back({GXWeakNode(node), rootBone(), bone, offset, followRotation, rotationOffset, followScale,
                           scaleFactor, BonePlacement()});
    return true;
}

bool GXSkeletonAnimation::bindNodeToSlotAttachment(engine::Node* node, const std::string& slotName,
                                                   const std::string& attachmentName, bool followRotation,
                                                   bool followScale, const engine::Vec2& offset, float rotationOffset,
                                                   float scaleFactor) {
    engine::Slot* slot = findSlot(slotName);
    // An unknown slot leaves the attachment null, so the test below needs no separate check of the
    // slot.
    const engine::Attachment* attachment = slot ? findSlotAttachment(*slot, attachmentName) : nullptr;
    if (!node || !attachment || attachment->getType() != engine::AttachmentType::Region) return false;
    const auto& region = static_cast<const engine::RegionAttachment&>(*attachment);
    boundNodes_.push_back({GXWeakNode(node), rootBone(), &slot->getBone(), offset, followRotation, rotationOffset,
                           followScale, scaleFactor,
                           BonePlacement{region.x, region.y, region.rotation, region.scaleX, region.scaleY}});
    return true;
}

void GXSkeletonAnimation::removeBindNode(engine::Node* node) {
    // Without this return, a null argument would match a binding whose node has been destroyed,
    // since that reads null too.
    if (!node) return;
    const auto found = std::find_if(boundNodes_.begin(), boundNodes_.end(),
                                    [node](const BoundNode& bound) { return bound.node.get() == node; });
    if (found != boundNodes_.end()) boundNodes_.erase(found);
}

// Each point goes from skeleton units through this node into world space and from there into the
// space of the bound node's parent, so the bound node need not be a child of the skeleton.
// Dropping dead bindings first lets the loop use each node without a null test.
void GXSkeletonAnimation::updateBoundNodes() {
    // A destroyed node never comes back: its binding goes.
    boundNodes_.erase(std::remove_if(boundNodes_.begin(), boundNodes_.end(),
                                     [](const BoundNode& bound) { return !bound.node.get(); }),
                      boundNodes_.end());

    // Filled by the first binding that needs them and reused for the rest of the pass; with no
    // binding following rotation or scale they are never computed.
    std::optional<float> skeletonRotation;
    std::optional<engine::Vec2> skeletonScale;
    for (const BoundNode& bound : boundNodes_) {
        engine::Node* node = bound.node.get();
        engine::Node* parent = node->getParent();
        // There is no parent space to convert into. The binding stays, and following starts again
        // once the node has a parent.
        if (!parent) continue;
        const engine::Bone& bone = *bound.bone;
        const engine::Bone& root = *bound.rootBone;
        const BonePlacement& placement = bound.placement;
        // The offset is added after the bone's transform, so it does not turn or scale with the
        // bone. If the bone maps the placement to (30, 40), a root at (5, 5) and an offset of (0,
        // 10) give (35, 55).
        const engine::Vec2 point = bone.localToWorld(placement.x, placement.y) +
                                   engine::Vec2(root.worldX, root.worldY) + bound.offset;
        node->setPosition(parent->convertToNodeSpace(convertToWorldSpace(point)));

        if (bound.followRotation) {
            // The skeleton turns counter-clockwise, nodes clockwise.
            const float turn =
                -bone.getWorldRotationX() - root.getWorldRotationX() + bound.rotationOffset - placement.rotation;
            if (!skeletonRotation) skeletonRotation = GXUtils::getNodeToWorldRotation(this);
            // Subtracting the parent's on-screen rotation leaves what the node itself must add.
            // With a turn of -40, the skeleton at 15 and the parent at 5, the node gets -30 and
            // appears at -25, which is -40 + 15.
            node->setRotation(turn + *skeletonRotation - GXUtils::getNodeToWorldRotation(parent));
        }
        if (bound.followScale) {
            const float sx = bone.getWorldScaleX() * root.getWorldScaleX() * placement.scaleX;
            const float sy = bone.getWorldScaleY() * root.getWorldScaleY() * placement.scaleY;
            if (!skeletonScale) skeletonScale = GXUtils::getNodeToWorldScale(this);
            // Scale is the last step of the loop body, so the continue below skips nothing else; a
            // step added after this block would be skipped as well.
            const engine::Vec2 parentScale = GXUtils::getNodeToWorldScale(parent);
            // A parent squashed to nothing leaves no scale to match.
            if (parentScale.x == 0 || parentScale.y == 0) continue;
            // Same idea as for rotation, by division: sx 2, skeleton scale 0.5, parent scale 0.25
            // and factor 1 give 4.
            node->setScaleX(sx * skeletonScale->x / parentScale.x * bound.scaleFactor);
            node->setScaleY(sy * skeletonScale->y / parentScale.y * bound.scaleFactor);
        }
    }
}
