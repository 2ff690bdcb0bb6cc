/*
 * Keeps attachments by slot index and name, owns them, and can switch a skeleton from another
 * skin's attachments to its own.
 */
#include "skeleton/Skin.h"

#include "skeleton/Skeleton.h"

namespace engine {

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    // An attachment already under this key is destroyed, so pointers to it must be gone.
    attachments_[{slotIndex, name}] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    const auto found = attachments_.find({slotIndex, name});
    return found == attachments_.end() ? nullptr : found->second.get();
}

void Skin::attachAll(Skeleton& skeleton, const Skin& oldSkin) const {
    const auto& slots = skeleton.getSlots();
    for (const auto& entry : oldSkin.attachments_) {
        const int slotIndex = entry.first.first;
        Slot& slot = *slots[slotIndex];
        // Slots showing something else, or nothing, are left alone.
        if (slot.getAttachment() != entry.second.get()) continue;
        if (Attachment* replacement = getAttachment(slotIndex, entry.first.second)) slot.setAttachment(replacement);
    }
}

}  // namespace engine
