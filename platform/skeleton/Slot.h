#pragma once
// A slot of a skeleton instance: what it shows now and in which colour.

#include "base/Color.h"

#include <vector>

namespace engine {

class Attachment;
class Bone;
class Skeleton;
struct SlotData;

class Slot {
public:
    /// The bone and skeleton outlive the slot.
    Slot(const SlotData& data, Bone& bone, Skeleton& skeleton);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const SlotData& getData() const { return data_; }
    Bone& getBone() const { return bone_; }
    Skeleton& getSkeleton() const { return skeleton_; }

    /// Colour multiplied into the attachment; alpha 0..1 is the slot's opacity.
    Color4F color = Color4F::WHITE;
    /// Offsets added to the vertices of the shown vertex attachment; empty when not deformed.
    std::vector<float> deform;

    /// The attachment shown, or null; owned by a skin or by whoever set it.
    Attachment* getAttachment() const { return attachment_; }
    /// Shows the attachment (null: nothing); a different attachment drops the deform.
    void setAttachment(Attachment* attachment);
    /// Setup colour and the setup attachment looked up through the skeleton's skins.
    void setToSetupPose();

private:
    const SlotData& data_;
    Bone& bone_;
    Skeleton& skeleton_;
    Attachment* attachment_ = nullptr;
};

}  // namespace engine
