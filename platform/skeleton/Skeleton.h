#pragma once
// One posable instance of skeleton data: bones, slots, the draw order and the current skin.

#include "base/Geometry.h"
#include "skeleton/Bone.h"
#include "skeleton/Slot.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Attachment;
class SkeletonData;
class Skin;

class Skeleton {
public:
    /// Builds the setup pose (world transforms not yet computed). The data outlives the skeleton.
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return data_; }
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return slots_; }
    /// Slots back to front; animations may reorder it.
    std::vector<Slot*>& getDrawOrder() { return drawOrder_; }
    const std::vector<Slot*>& getDrawOrder() const { return drawOrder_; }
    /// The first bone, or null for a skeleton without bones.
    Bone* getRootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

    /// Offset of the whole skeleton, added to the root bones' positions (skeleton units).
    float x = 0, y = 0;

    /// Look-ups by exact name; null (or -1) when absent.
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;

    /// The current skin, or null.
    Skin* getSkin() const { return skin_; }
    /// Switches skin. From another skin, slots showing that skin's attachments take the new
    /// skin's attachments of the same names; from no skin, slots take the new skin's version of
    /// their setup attachments. Null clears the skin and leaves the attachments shown.
    void setSkin(Skin* skin);
    /// The skin of that name (empty clears the skin); false, with nothing changed, when unknown.
    bool setSkinByName(const std::string& name);

    /// The attachment of that name for the slot from the current skin, else the default skin; null when neither has it.
    Attachment* getAttachment(int slotIndex, const std::string& attachmentName) const;
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    /// Shows the named attachment in the slot (empty name: nothing); false when the slot or the
    /// attachment is missing.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    void setToSetupPose();
    void setBonesToSetupPose();
    /// Setup colours, setup attachments and the setup draw order.
    void setSlotsToSetupPose();
    /// Recomputes every bone's world transform, parents first.
    void updateWorldTransform();

    /// Axis-aligned box around the world vertices of every shown region and mesh attachment, in
    /// the skeleton's space; zero when nothing is shown.
    Rect getBounds() const;

private:
    const SkeletonData& data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> drawOrder_;
    Skin* skin_ = nullptr;
};

}  // namespace engine
