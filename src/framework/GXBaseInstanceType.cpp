#include "engine/Node.h"
#include "framework/GXBase.h"
#include "framework/GXLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"

namespace {

template <typename FrameworkClass>
bool isA(engine::Node* node) {
    return dynamic_cast<FrameworkClass*>(node) != nullptr;
}

struct InstanceCheck {
    int type;
    bool (*matches)(engine::Node*);
};

// Tested in order of their numbers, the first match answers (a class deriving from two of them takes the
// lower number). Each framework node class adds its row here: GXSprite3D 4.
const InstanceCheck kInstanceChecks[] = {
    {GXBase::kInstanceSprite, isA<GXSprite>},
    {GXBase::kInstanceLayer, isA<GXLayer>},
    {GXBase::kInstanceSkeletonAnimation, isA<GXSkeletonAnimation>},
};

}  // namespace

int GXBase::nodeGXInstanceType(engine::Node* node) {
    if (!node) return kInstanceNone;
    for (const InstanceCheck& check : kInstanceChecks)
        if (check.matches(node)) return check.type;
    return kInstanceNone;
}

int GXBase::getGXInstanceType() const { return nodeGXInstanceType(nodeInstance()); }
