// The 3D model reader: glTF text or binary, with whatever buffers and pictures it names beside it; a model
// that loads is posed by its first animation. (Loading already poses every vertex on the CPU as the drawing
// does, so the fuzzer leaves the GL drawing out.)
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/three/Animation3D.h"
#include "engine/nodes/three/Sprite3D.h"

namespace fuzz {

void model(const uint8_t* data, size_t size) {
    const std::string file = "models/input.gltf";
    writeInput(file, data, size);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    engine::Sprite3D* sprite = engine::Sprite3D::create(file);
    engine::Animation3D* animation = sprite ? engine::Animation3D::create(file) : nullptr;
    if (!animation) return;
    const std::vector<int> nodes = animation->bindTo(*sprite);
    for (float t : {0.0f, animation->getDuration() / 2, animation->getDuration()}) {
        animation->pose(sprite, nodes, t);
        for (int node = 0; node < sprite->getNodeCount(); ++node) (void)sprite->getNodeToModelTransform(node);
    }
}

}  // namespace fuzz
