/*
 * Times two per-frame costs of the engine, walking a scene tree and ticking a scheduler. Each
 * benchmark builds its whole population before the timed loop, so the loop measures steady frames
 * and not construction. The tree benchmark draws a running scene through the Director's renderer,
 * whereas the timer benchmark drives a Scheduler of its own directly.
 */
#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/TestApp.h"

using namespace engine;

// Visiting and transforming a tree of 10,000 nodes: a hundred branches of a hundred leaves each, every leaf
// moved each frame so that every transform is recomputed.
static void BM_VisitTenThousandNodes(benchmark::State& state) {
    testsupport::TestApp app;
    Scene* scene = Scene::create();
    app.runScene(scene);
    std::vector<Node*> leaves;
    // Each branch counts itself and its 99 leaves, so 100 * (1 + 99) gives the 10,000 nodes below
    // the scene.
    for (int b = 0; b < 100; ++b) {
        Node* branch = Node::create();
        branch->setPosition(static_cast<float>(b), 0);
        branch->setRotation(static_cast<float>(b));
        scene->addChild(branch);
        for (int l = 0; l < 99; ++l) {
            Node* leaf = Node::create();
            leaf->setScale(1.5f);
            branch->addChild(leaf, l % 3);
            leaves.push_back(leaf);
        }
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    float x = 0;
    for (auto _ : state) {
        // A new x each iteration gives the leaves a position they do not already hold; moving them
        // is part of the measured time.
        x += 1.0f;
        for (Node* leaf : leaves) leaf->setPosition(x, x);
        scene->visit(renderer, Mat4::IDENTITY, 0);
        renderer->render();
    }
}
BENCHMARK(BM_VisitTenThousandNodes)->Unit(benchmark::kMillisecond);

// Ticking 10,000 keyed timers and per-frame updates in one scheduler pass.
static void BM_TickTenThousandTimers(benchmark::State& state) {
    struct Target : Ref {};
    Scheduler scheduler;
    // Sized once and never grown, because the scheduler is handed the addresses of the elements.
    std::vector<Target> targets(10000);
    long long ticks = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i % 2 == 0)
            scheduler.schedule([&ticks](float) { ++ticks; }, &targets[i], 0.0f, kRepeatForever, 0.0f, false, "t");
        else
            scheduler.scheduleUpdate(&targets[i], static_cast<int>(i % 7), false, [&ticks](float) { ++ticks; });
    }
    for (auto _ : state) scheduler.update(1.0f / 60.0f);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_TickTenThousandTimers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
