// Readers of the skeletal-animation runtime: skeletons (on the fixture atlas) and atlases (also as the
// preloader scans their pages).
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "framework/GXLayerJsonPreload.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"
#include "support/SkeletonFixture.h"

namespace fuzz {

// Data the reader accepts must also pose safely.
void skeleton(const uint8_t* data, size_t size) {
    static skeletontest::RecordingTextureLoader textures;
    static const auto fixtureAtlas = engine::Atlas::createFromText(skeletontest::fixtureAtlasText(), "", &textures);
    engine::AtlasAttachmentLoader loader(*fixtureAtlas);
    engine::SkeletonJson reader(loader);
    const std::string json(reinterpret_cast<const char*>(data), size);
    const auto read = reader.readSkeletonData(json.c_str());
    if (!read) return;
    engine::Skeleton posed(*read);
    for (const auto& animation : read->animations)
        for (const float time : {0.0f, 0.3f, 5.0f}) {
            animation->apply(posed, time, true, 0.5f);
            posed.updateWorldTransform();
            posed.getBounds();
        }
}

void atlas(const uint8_t* data, size_t size) {
    skeletontest::RecordingTextureLoader textures;
    const auto read = engine::Atlas::createFromText(std::string(reinterpret_cast<const char*>(data), size), "",
                                                    &textures);
    if (read)
        for (const engine::AtlasRegion& region : read->getRegions()) (void)read->findRegion(region.name);
    // The preloader's page scan of the same text.
    writeInput("skeleton/input.atlas", data, size);
    PreloadJsonResourceInfo pages;
    GXLayerJsonPreload::parseAtlasFile("skeleton/input.atlas", &pages);
}

}  // namespace fuzz
