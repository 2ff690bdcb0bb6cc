/*
 * Keeps the shown attachment and the deform in step, so offsets made for one attachment are not
 * added to another's vertices.
 */
#include "skeleton/Slot.h"

#include "skeleton/Skeleton.h"
#include "skeleton/SlotData.h"

namespace engine {

Slot::Slot(const SlotData& data, Bone& bone, Skeleton& skeleton) : data_(data), bone_(bone), skeleton_(skeleton) {}

void Slot::setAttachment(Attachment* attachment) {
    // Setting the same attachment again keeps its deform.
    if (attachment == attachment_) return;
    attachment_ = attachment;
    deform.clear();
}

void Slot::setToSetupPose() {
    color = data_.color;
    setAttachment(data_.attachmentName.empty() ? nullptr : skeleton_.getAttachment(data_.index, data_.attachmentName));
}

}  // namespace engine
