/*
 * Gives the character tests a running scene to put models in, and ties sound keys to the files
 * that play for them. Writing sounds and counting plays both look up a key's files through
 * soundFilesOf, so a test counts exactly the files it wrote. SetUp has to run before addModel,
 * which adds each model to the scene made there.
 */
#include "characters/ModelFixture.h"

#include <cstdio>

#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtilsNumberText.h"
#include "support/ImageFixtures.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "support/SoundFixtures.h"

namespace modeltest {

std::string skinOf(Model* model) {
    const engine::Skin* skin = model->getSkeleton()->getSkeleton()->getSkin();
    return skin ? skin->getName() : "";
}

// ---- the scene ----

void ModelScene::SetUp() {
    scene = engine::Scene::create();
    app.runScene(scene);
    writeBubble(app);
}

Model* ModelScene::addModel(int number, const engine::Vec2& position, bool useSavedDress) {
    Model* model = Model::create(nullptr, number, MODEL_TYPE_STAND, useSavedDress, false);
    // A failed creation adds nothing to the scene and reaches the test as null, for it to assert
    // on.
    if (!model) return nullptr;
    model->setPosition(position);
    scene->addChild(model);
    return model;
}

engine::Vec2 ModelScene::bubbleCentre(Model* model) {
    const engine::Rect box = model->getIdealBubble()->getContentRectInWorld();
    return engine::Vec2(box.getMidX(), box.getMidY());
}

namespace {

std::vector<std::string> soundFilesOf(const std::string& key) {
    std::vector<std::string> files;
    // One key can name several files separated by colons: "a:b" gives two.
    gxtext::splitAt(ConfigDataTemplate<SoundTemplate>::find(key)->files, ':', files);
    return files;
}

}  // namespace

void ModelScene::writeSounds(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        for (const std::string& file : soundFilesOf(key)) app.writeAsset(file, testsupport::wavBytes(0.05));
}

int ModelScene::plays(const std::string& key) {
    // The total over all files of the key, so it doesn't matter which of them was played.
    return static_cast<int>(testsupport::startedCount(soundFilesOf(key)));
}

}  // namespace modeltest
