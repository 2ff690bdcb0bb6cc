#include "engine/Node.h"
#include "framework/GXBase.h"
#include "framework/GXLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXSprite3D.h"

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
// lower number).
const InstanceCheck kInstanceChecks[] = {
    {GXBase::kInstanceSprite, isA<GXSprite>},
    {GXBase::kInstanceLayer, isA<GXLayer>},
    {GXBase::kInstanceSkeletonAnimation, isA<GXSkeletonAnimation>},
    {GXBase::kInstanceSprite3D, isA<GXSprite3D>},
};

}  // namespace

int GXBase::nodeGXInstanceType(engine::Node* node) {
    if (!node) return kInstanceNone;
    for (const InstanceCheck& check : kInstanceChecks)
        if (check.matches(node)) return check.type;
    return kInstanceNone;
}

int GXBase::getGXInstanceType() const { return nodeGXInstanceType(nodeInstance()); }
