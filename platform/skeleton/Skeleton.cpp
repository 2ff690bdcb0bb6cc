/*
 * Builds a posable skeleton from shared data and keeps its pose, draw order and skin. The
 * constructor makes bones, then the slots that refer to them, then a draw order of plain pointers
 * into the slots. Names are resolved to indices by the data, and those indices address the
 * skeleton's own bones and slots. After bones are changed, updateWorldTransform has to run before
 * getBounds can give a box for the new pose.
 */
#include "skeleton/Skeleton.h"

#include "base/Log.h"
#include "skeleton/MeshAttachment.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <limits>

namespace engine {

Skeleton::Skeleton(const SkeletonData& data) : data_(data) {
    bones_.reserve(data.bones.size());
    for (const auto& boneData : data.bones) {
        // The data must list a parent before its children, because the parent is looked up among
        // the bones built so far. The same order lets updateWorldTransform finish each parent
        // first.
        Bone* parent = boneData->parent ? bones_[boneData->parent->index].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(*boneData, *this, parent));
    }
    slots_.reserve(data.slots.size());
    for (const auto& slotData : data.slots)
        slots_.push_back(std::make_unique<Slot>(*slotData, *bones_[slotData->bone->index], *this));
    drawOrder_.reserve(slots_.size());
    for (const auto& slot : slots_) drawOrder_.push_back(slot.get());
    setSlotsToSetupPose();
}

Bone* Skeleton::findBone(const std::string& name) const {
    const int index = data_.findBoneIndex(name);
    return index < 0 ? nullptr : bones_[index].get();
}

Slot* Skeleton::findSlot(const std::string& name) const {
    const int index = data_.findSlotIndex(name);
    return index < 0 ? nullptr : slots_[index].get();
}

int Skeleton::findSlotIndex(const std::string& name) const { return data_.findSlotIndex(name); }

// Coming from another skin, the swap is left to the new skin, which gets the old one as an
// argument; skin_ changes only afterwards, so getAttachment still searches the old skin during
// that call.
void Skeleton::setSkin(Skin* skin) {
    if (skin && skin_) {
        skin->attachAll(*this, *skin_);
    } else if (skin) {
        for (const auto& slot : slots_) {
            const std::string& name = slot->getData().attachmentName;
            if (name.empty()) continue;
            // A slot whose setup attachment is not in this skin keeps what it shows.
            if (Attachment* attachment = skin->getAttachment(slot->getData().index, name))
                slot->setAttachment(attachment);
        }
    }
    skin_ = skin;
}

bool Skeleton::setSkinByName(const std::string& name) {
    if (name.empty()) {
        setSkin(nullptr);
        return true;
    }
    Skin* skin = data_.findSkin(name);
    if (!skin) {
        log("skeleton: no skin \"%s\"", name.c_str());
        return false;
    }
    setSkin(skin);
    return true;
}

// The current skin goes first, so it can override single attachments and leave the rest to the
// default skin.
Attachment* Skeleton::getAttachment(int slotIndex, const std::string& attachmentName) const {
    if (skin_)
        if (Attachment* attachment = skin_->getAttachment(slotIndex, attachmentName)) return attachment;
    return data_.defaultSkin ? data_.defaultSkin->getAttachment(slotIndex, attachmentName) : nullptr;
}

Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& attachmentName) const {
    const int index = data_.findSlotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, attachmentName);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    const int index = data_.findSlotIndex(slotName);
    if (index < 0) return false;
    // An empty name has to be handled before the look-up, where a name that is not found counts as
    // failure.
    if (attachmentName.empty()) {
        slots_[index]->setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(index, attachmentName);
    if (!attachment) return false;
    slots_[index]->setAttachment(attachment);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (const auto& bone : bones_) bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    // Overwrites the list in place, which works because it keeps one entry per slot; adding or
    // removing entries elsewhere would break this loop.
    for (size_t i = 0; i < slots_.size(); ++i) drawOrder_[i] = slots_[i].get();
    for (const auto& slot : slots_) slot->setToSetupPose();
}

void Skeleton::updateWorldTransform() {
    for (const auto& bone : bones_) bone->updateWorldTransform();
}

Rect Skeleton::getBounds() const {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // The limits start inverted so that the first point replaces them all. It has to be lowest(),
    // since min() is the smallest positive float and would spoil boxes that lie wholly below zero.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    std::vector<float> vertices;
    auto include = [&](const float* points, size_t count) {
        for (size_t i = 0; i + 1 < count; i += 2) {
            minX = std::min(minX, points[i]);
            maxX = std::max(maxX, points[i]);
            minY = std::min(minY, points[i + 1]);
            maxY = std::max(maxY, points[i + 1]);
        }
    };
    for (const Slot* slot : drawOrder_) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment) continue;
        if (attachment->getType() == AttachmentType::Region) {
            float corners[8];
            static_cast<const RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), corners);
            include(corners, 8);
        } else if (attachment->getType() == AttachmentType::Mesh) {
            const auto& mesh = static_cast<const MeshAttachment&>(*attachment);
            // One buffer serves all meshes; resizing it to each mesh's float count keeps points of
            // a longer, earlier mesh out of the box.
            vertices.resize(mesh.worldVerticesLength);
            mesh.computeWorldVertices(*slot, vertices.data());
            include(vertices.data(), vertices.size());
        }
    }
    // Still inverted means that no point was included. Otherwise x values from -10 to 30 give a
    // left edge of -10 and a width of 40.
    if (minX > maxX) return Rect::ZERO;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
