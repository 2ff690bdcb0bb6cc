#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "engine/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/textures/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// A 1024 x 1024 picture with alpha: gradients with a little noise, so that it compresses like artwork.
const std::string& largePng() {
    static const std::string bytes = [] {
        testsupport::Pixels pixels = testsupport::Pixels::filled(1024, 1024, 0, 0, 0, 255);
        unsigned seed = 12345;
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 1024; ++x) {
                seed = seed * 1103515245u + 12345u;
                const auto noise = static_cast<uint8_t>((seed >> 16) & 7);
                pixels.set(x, y, static_cast<uint8_t>(x / 4 + noise), static_cast<uint8_t>(y / 4),
                           static_cast<uint8_t>((x + y) / 8), static_cast<uint8_t>(128 + noise));
            }
        }
        return testsupport::encodePng(pixels);
    }();
    return bytes;
}

}  // namespace

namespace {

/// One frame of 2,000 moving sprites of one texture: visit, queue, batch and (with a linked program) draw.
void runSpriteFrames(benchmark::State& state, bool draw) {
    testsupport::TestApp app;
    testsupport::TempDir dir;
    Scene* scene = Scene::create();
    app.runScene(scene);
    const std::string path =
        dir.write("sprite.png", testsupport::encodePng(testsupport::Pixels::filled(32, 32, 200, 50, 50, 255)));
    // A program that never linked makes the batch skip its GL draw, leaving only the engine's own work.
    auto* unlinked = new GLProgram();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = Sprite::create(path);
        sprite->setRotation(static_cast<float>(i % 360));
        if (!draw) sprite->setGLProgram(unlinked);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    float offset = 0;
    for (auto _ : state) {
        offset += 1.0f;
        for (size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setPosition(static_cast<float>(i % 1300) + offset, static_cast<float>(i % 700));
        renderer->clearDrawStats();
        scene->visit(renderer, Mat4::IDENTITY, 0);
        renderer->render();
    }
    state.counters["batches"] = static_cast<double>(renderer->getDrawnBatches());
    unlinked->release();
    TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

// The engine's CPU to build one frame's batch of 2,000 sprites of one texture (target: at most 1 ms).
static void BM_TwoThousandSpritesBuild(benchmark::State& state) { runSpriteFrames(state, false); }
BENCHMARK(BM_TwoThousandSpritesBuild)->Unit(benchmark::kMicrosecond);

// The same with the GL submission; headless, Mesa's software vertex stage runs on this thread too.
static void BM_TwoThousandSpritesBuildAndSubmit(benchmark::State& state) { runSpriteFrames(state, true); }
BENCHMARK(BM_TwoThousandSpritesBuildAndSubmit)->Unit(benchmark::kMicrosecond);

// The engine's decode of a 1024 x 1024 PNG to premultiplied RGBA8888 (target: within 2x of libpng alone).
static void BM_DecodePng1024Engine(benchmark::State& state) {
    const std::string& bytes = largePng();
    for (auto _ : state) {
        Image image;
        benchmark::DoNotOptimize(
            image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    }
}
BENCHMARK(BM_DecodePng1024Engine)->Unit(benchmark::kMillisecond);

// libpng's own decode of the same file to RGBA8888, the reference for the engine's decode.
static void BM_DecodePng1024Libpng(benchmark::State& state) {
    const std::string& bytes = largePng();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_DecodePng1024Libpng)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
