// The 3D model reader: glTF text or binary, with whatever buffers and pictures it names beside it; a model
// that loads is posed by its first animation and drawn.
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "base/Mat4.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/three/Animation3D.h"
#include "engine/nodes/three/Sprite3D.h"
#include "engine/render/Renderer.h"

namespace fuzz {

void model(const uint8_t* data, size_t size) {
    const std::string file = "models/input.gltf";
    writeInput(file, data, size);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    engine::Sprite3D* sprite = engine::Sprite3D::create(file);
    if (!sprite) return;
    if (engine::Animation3D* animation = engine::Animation3D::create(file)) {
        const std::vector<int> nodes = animation->bindTo(*sprite);
        for (float t : {0.0f, animation->getDuration() / 2, animation->getDuration()})
            animation->pose(sprite, nodes, t);
    }
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    sprite->visit(renderer, engine::Mat4::IDENTITY, 0);
    renderer->render();
}

}  // namespace fuzz
