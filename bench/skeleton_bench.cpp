#include <benchmark/benchmark.h>

#include "skeleton/AnimationState.h"
#include "skeleton/AnimationStateData.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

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
BENCHMARK_MAIN();
