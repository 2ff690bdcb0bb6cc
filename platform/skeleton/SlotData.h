#pragma once
#include "base/Color.h"

#include <string>

namespace engine {

struct BoneData;

/// A slot's setup: the bone it follows, its colour and the attachment it shows in the setup pose.
struct SlotData {
    std::string name;
    /// Position in the setup draw order.
    int index = 0;
    /// Owned by the skeleton data; never null.
    const BoneData* bone = nullptr;
    Color4F color = Color4F::WHITE;
    /// Empty when the slot shows nothing in the setup pose.
    std::string attachmentName;
};

}  // namespace engine
