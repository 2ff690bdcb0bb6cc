#include "engine/WeakNode.h"

namespace engine {

// Out of line: the compiler cannot see that handles sharing a link count it, and would take the delete in
// one handle's drop for a use after free in the next.
void WeakNodeLink::drop() {
    if (--holders_ == 0) delete this;
}

void WeakNodeLink::clear() {
    node_ = nullptr;
    drop();
}

}  // namespace engine
