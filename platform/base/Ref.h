#pragma once
// Reference-counted base of every engine object.

namespace engine {

/// Intrusive reference count. A new object has a count of 1; `release` deletes it at 0.
/// Counts change only on the main thread (Debug builds abort otherwise).
class Ref {
public:
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; deletes the object when none is left.
    void release();
    /// Hands the object to the current autorelease pool, which releases it at the end of the frame.
    Ref* autorelease();
    /// The current number of references.
    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned int referenceCount_ = 1;
};

/// Hands a freshly made object to the autorelease pool when its initialisation succeeded; otherwise frees it
/// and returns null.
template <typename T>
T* autoreleaseIfInitialised(T* object, bool initialised) {
    if (initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

/// Runs `init(object)` on a freshly made object, then as above. For creators whose init takes another name
/// or arguments.
template <typename T, typename InitFn>
T* autoreleaseIfInitialised(T* object, InitFn init) {
    return autoreleaseIfInitialised(object, static_cast<bool>(init(object)));
}

/// Allocates T, calls `init(args...)`; returns the autoreleased object, or null (object freed) when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    return autoreleaseIfInitialised(new T(), [&](T* object) { return object->init(static_cast<Args&&>(args)...); });
}

/// Retains a new value and releases the old one of a retained pointer slot.
template <typename T>
void assignRetained(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace engine
