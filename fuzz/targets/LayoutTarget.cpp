// The layout reader: any bytes as a layout file, scanned as the preloader scans it, then built into nodes that
// run and draw for a frame.
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/Scene.h"
#include "engine/files/FileUtils.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter1x.h"
#include "support/ParticleFixtures.h"
#include "support/SkeletonFixture.h"

namespace fuzz {

namespace {

/// The running scene the layouts join, with files the inputs may name: "layouts/p.png" (16 x 16), the
/// sprite-frame sheet "layouts/s.plist" (frame "f" on p.png), "particles/p.plist" and the skeleton fixture
/// ("skeleton/fixture.json").
engine::Scene& layoutScene() {
    static engine::Scene* scene = [] {
        app().writeAsset("layouts/p.png", testsupport::encodePng(testsupport::Pixels::filled(16, 16, 0, 200, 0, 255)));
        app().writeAsset("layouts/s.plist", testsupport::spriteFrameSheet({{"f", "{{0,0},{8,8}}"}}, "p.png"));
        app().writeAsset("particles/dot.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 255, 255, 255)));
        engine::FileUtils::getInstance()->writeValueMapToFile(testsupport::minimalEmitter(),
                                                              app().assetsPath() + "particles/p.plist");
        skeletontest::writeFixtureFiles(app());
        engine::Scene* made = engine::Scene::create();
        made->retain();
        app().runScene(made);
        return made;
    }();
    return *scene;
}

}  // namespace

void layout(const uint8_t* data, size_t size) {
    engine::Scene& scene = layoutScene();
    writeInput("layouts/input.json", data, size);
    // The preloader's scan of the same file, as its workers run it.
    PreloadJsonResourceInfo scanned;
    scanned.preloadInfo = std::make_unique<PreloadInfo>();
    scanned.preloadInfo->file = "layouts/input.json";
    GXLayerJsonPreload::parseJson(&scanned);
    GXLayerJson* layer = GXLayerJson::create("layouts/input.json");
    if (!layer) return;
    for (int i = 0; i < layer->getSubNodeCount(); ++i) (void)layer->getSubSprite(layer->getSubKeyByIndex(i));
    scene.addChild(layer);
    app().stepFrames(1);
    // Timelines: the whole one looping, then each named range with the others stopped.
    (void)layer->getAnimationDuration(nullptr);
    layer->playAllAnimation(false, true, nullptr, nullptr);
    if (GXActionTimeline* built = layer->getActionTimeline()) {
        for (const auto& info : built->getAnimationInfos()) {
            (void)layer->getAnimationDuration(info.name.c_str());
            layer->playAnimation(info.name.c_str(), true, false, nullptr, nullptr);
        }
    }
    app().stepFrames(2);
    layer->stopAllAnimation();
    layer->removeFromParent();
}

}  // namespace fuzz
