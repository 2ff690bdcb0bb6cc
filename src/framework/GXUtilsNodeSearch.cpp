#include <functional>

#include "engine/Node.h"
#include "framework/GXUtils.h"

namespace {

// Direct children are tried before any grandchild; then each child's subtree in child order.
engine::Node* findChild(engine::Node* node, const std::function<bool(const engine::Node*)>& matches) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren())
        if (matches(child)) return child;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findChild(child, matches)) return found;
    return nullptr;
}

}  // namespace

engine::Node* GXUtils::findChildByTag(engine::Node* node, int tag) {
    return findChild(node, [tag](const engine::Node* child) { return child->getTag() == tag; });
}

engine::Node* GXUtils::findChildByNameStartWith(engine::Node* node, const std::string& prefix) {
    return findChild(node, [&prefix](const engine::Node* child) { return startWith(child->getName(), prefix); });
}
