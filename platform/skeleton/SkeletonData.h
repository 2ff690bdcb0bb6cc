#pragma once
// Everything read from one skeleton file; shared by all skeletons built from it and never
// changed after reading.

#include "skeleton/Animation.h"
#include "skeleton/BoneData.h"
#include "skeleton/SkeletonEvent.h"
#include "skeleton/Skin.h"
#include "skeleton/SlotData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SkeletonData {
public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::vector<std::unique_ptr<BoneData>> bones;
    std::vector<std::unique_ptr<SlotData>> slots;
    /// Every skin, the default one among them.
    std::vector<std::unique_ptr<Skin>> skins;
    /// The skin named "default", or null when the file has none.
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;

    /// Look-ups by exact name; null (or -1) when absent.
    const BoneData* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
};

}  // namespace engine
