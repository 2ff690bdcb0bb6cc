/*
 * Counts references and deletes the object at zero; autorelease does not touch the count here but
 * only adds the object to the pool.
 */
#include "base/Ref.h"

#include <cassert>

#include "base/AutoreleasePool.h"
#include "base/MainThread.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assertMainThread("Ref::retain");
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assertMainThread("Ref::release");
    assert(referenceCount_ > 0);
    // The object may be gone after this, so no member may be used.
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    assertMainThread("Ref::autorelease");
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
