/*
 * Finds parts of the skeleton data by exact name with linear searches, where the first match wins
 * if a name repeats.
 */
#include "skeleton/SkeletonData.h"

namespace engine {
namespace {

// The result is a position in the vector, or -1, also for an empty list. Callers must test for the
// negative value before indexing.
template <typename T>
int indexByName(const std::vector<std::unique_ptr<T>>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

const BoneData* SkeletonData::findBone(const std::string& name) const {
    const int index = indexByName(bones, name);
    return index < 0 ? nullptr : bones[index].get();
}

int SkeletonData::findBoneIndex(const std::string& name) const { return indexByName(bones, name); }

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    const int index = indexByName(slots, name);
    return index < 0 ? nullptr : slots[index].get();
}

int SkeletonData::findSlotIndex(const std::string& name) const { return indexByName(slots, name); }

const EventData* SkeletonData::findEvent(const std::string& name) const {
    const int index = indexByName(events, name);
    return index < 0 ? nullptr : events[index].get();
}

// Skins and animations expose `getName()` instead of a `name` field, so `indexByName` does not fit
// them. The skin comes back mutable even from const data, because a const `unique_ptr` does not
// make its target const.
Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : skins)
        if (skin->getName() == name) return skin.get();
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : animations)
        if (animation->getName() == name) return animation.get();
    return nullptr;
}

}  // namespace engine
