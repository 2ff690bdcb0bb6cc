#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/textures/TextureCache.h"
#include "skeleton/AnimationState.h"
#include "skeleton/AnimationStateData.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SkeletonTextureLoader.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int kBones = 50;

std::string atlasText() {
    std::string text = "\npage.png\nsize: 1024, 1024\n";
    for (int i = 0; i < kBones; ++i)
        text += "r" + std::to_string(i) + "\n  xy: " + std::to_string(i % 16 * 64) + ", " + std::to_string(i / 16 * 64) +
                "\n  size: 64, 64\n";
    return text;
}

// Fifty bones in a chain with a region each; animations keyed on every bone until the text reaches `bytes`.
std::string skeletonText(size_t bytes) {
    std::string text = "{\"bones\":[{\"name\":\"b0\"}";
    for (int i = 1; i < kBones; ++i)
        text += ",{\"name\":\"b" + std::to_string(i) + "\",\"parent\":\"b" + std::to_string(i - 1) + "\",\"x\":10}";
    text += "],\"slots\":[";
    for (int i = 0; i < kBones; ++i)
        text += std::string(i ? "," : "") + "{\"name\":\"s" + std::to_string(i) + "\",\"bone\":\"b" + std::to_string(i) +
                "\",\"attachment\":\"r" + std::to_string(i) + "\"}";
    text += "],\"skins\":{\"default\":{";
    for (int i = 0; i < kBones; ++i)
        text += std::string(i ? "," : "") + "\"s" + std::to_string(i) + "\":{\"r" + std::to_string(i) +
                "\":{\"width\":64,\"height\":64}}";
    text += "}},\"animations\":{";
    for (int a = 0; text.size() < bytes; ++a) {
        text += std::string(a ? "," : "") + "\"a" + std::to_string(a) + "\":{\"bones\":{";
        for (int b = 0; b < kBones; ++b) {
            text += std::string(b ? "," : "") + "\"b" + std::to_string(b) + "\":{\"rotate\":[";
            for (int k = 0; k < 8; ++k)
                text += std::string(k ? "," : "") + "{\"time\":" + std::to_string(k * 0.25) + ",\"angle\":" +
                        std::to_string((k * 37 + b) % 90) + (k % 2 ? ",\"curve\":[0.25,0,0.75,1]" : "") + "}";
            text += "],\"translate\":[{\"time\":0,\"x\":0,\"y\":0},{\"time\":1,\"x\":3.5,\"y\":-2.25}]}";
        }
        text += "}}";
    }
    return text + "}}";
}

struct Fixture {
    Fixture() : atlas(Atlas::createFromText(atlasText(), "", nullptr)), loader(*atlas) {}
    std::unique_ptr<Atlas> atlas;
    AtlasAttachmentLoader loader;
};

}  // namespace

// Reading a skeleton file of 1 MB (atlas already loaded).
static void BM_ParseOneMegabyteSkeleton(benchmark::State& state) {
    Fixture fixture;
    const std::string text = skeletonText(1 << 20);
    for (auto _ : state) {
        SkeletonJson reader(fixture.loader);
        auto data = reader.readSkeletonData(text.c_str());
        if (!data) state.SkipWithError(reader.getError().c_str());
        benchmark::DoNotOptimize(data.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseOneMegabyteSkeleton)->Unit(benchmark::kMillisecond);

// One frame of twenty 50-bone skeletons: advance, pose, world transforms and the corner vertices a
// draw needs.
static void BM_UpdateTwentySkeletons(benchmark::State& state) {
    Fixture fixture;
    SkeletonJson reader(fixture.loader);
    auto data = reader.readSkeletonData(skeletonText(64 * 1024).c_str());
    AnimationStateData mixes(*data);
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    for (int i = 0; i < 20; ++i) {
        skeletons.push_back(std::make_unique<Skeleton>(*data));
        states.push_back(std::make_unique<AnimationState>(mixes));
        states.back()->setAnimation(0, *data->animations[i % data->animations.size()], true);
    }
    float vertices[8];
    for (auto _ : state) {
        for (size_t i = 0; i < skeletons.size(); ++i) {
            states[i]->update(1.0f / 60);
            states[i]->apply(*skeletons[i]);
            skeletons[i]->updateWorldTransform();
            for (const Slot* slot : skeletons[i]->getDrawOrder()) {
                static_cast<const RegionAttachment*>(slot->getAttachment())->computeWorldVertices(slot->getBone(), vertices);
                benchmark::DoNotOptimize(vertices);
            }
        }
    }
}
BENCHMARK(BM_UpdateTwentySkeletons)->Unit(benchmark::kMicrosecond);

namespace {

/// Whole frames of the director with twenty 50-bone skeleton nodes on shared data: their scheduled
/// updates, the visit that builds their triangles and the renderer's batch of them, with the frame's
/// clear and finish; with `submit` also the GL draw.
void runSkeletonNodeFrames(benchmark::State& state, bool submit, int nodeCount = 20) {
    testsupport::TestApp app;
    app.writeAsset("page.png", testsupport::encodePng(testsupport::Pixels::filled(64, 64, 200, 50, 50, 255)));
    std::unique_ptr<Atlas> atlas = Atlas::createFromText(atlasText(), app.assetsPath(), SkeletonTextureLoader::getInstance());
    AtlasAttachmentLoader loader(*atlas);
    SkeletonJson reader(loader);
    std::unique_ptr<SkeletonData> data = reader.readSkeletonData(skeletonText(64 * 1024).c_str());
    Scene* scene = Scene::create();
    app.runScene(scene);
    // A program that never linked makes the batch skip its GL draw, leaving only the engine's own work.
    auto* unlinked = new GLProgram();
    for (int i = 0; i < nodeCount; ++i) {
        SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
        node->setAnimation(0, data->animations[i % data->animations.size()]->getName(), true);
        node->setPosition(static_cast<float>(60 + i % 5 * 250), static_cast<float>(100 + i / 5 * 150));
        node->setScale(0.2f);
        if (!submit) node->setGLProgram(unlinked);
        scene->addChild(node);
    }
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.counters["batches"] = static_cast<double>(renderer->getDrawnBatches());
    state.counters["vertices"] = static_cast<double>(renderer->getDrawnVertices());
    scene->removeAllChildren();
    app.stepFrames(1);  // the nodes go before their data
    unlinked->release();
    TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

// The CPU of one frame of twenty 50-bone skeleton nodes: update, triangles and batch (target: at most
// 1.5 ms).
static void BM_TwentySkeletonNodesUpdateAndBuild(benchmark::State& state) { runSkeletonNodeFrames(state, false); }
BENCHMARK(BM_TwentySkeletonNodesUpdateAndBuild)->Unit(benchmark::kMicrosecond);

// The same frame without nodes: the clear and finish the two figures above include.
static void BM_EmptyFrame(benchmark::State& state) { runSkeletonNodeFrames(state, false, 0); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The same with the GL submission; headless, Mesa's software vertex stage runs on this thread too.
static void BM_TwentySkeletonNodesUpdateBuildAndSubmit(benchmark::State& state) { runSkeletonNodeFrames(state, true); }
BENCHMARK(BM_TwentySkeletonNodesUpdateBuildAndSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
