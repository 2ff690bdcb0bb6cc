#pragma once

namespace engine {

/// Ends a `create`: the object autoreleased when its initialisation succeeded, else null with the object freed.
template <typename T>
T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
