// Action updates of a crowded page: 10,000 nodes, each running a sequence of three eased actions.
// Target: at most 2 ms per frame of action updates.

#include <benchmark/benchmark.h>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/actions/Actions.h"
#include "support/TestApp.h"

using namespace engine;

static void BM_EasedSequencesOn10000Nodes(benchmark::State& state) {
    testsupport::TestApp app;
    Scene* scene = Scene::create();
    app.runScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        // Repeated so that every measured frame steps a live sequence.
        node->runAction(RepeatForever::create(Sequence::create(EaseSineOut::create(MoveBy::create(0.5f, Vec2(40, 0))),
                                                               EaseBackOut::create(ScaleTo::create(0.3f, 1.2f)),
                                                               EaseQuadraticActionInOut::create(MoveBy::create(0.5f, Vec2(-40, 0))))));
    }
    ActionManager* actions = Director::getInstance()->getActionManager();
    for (auto _ : state) actions->update(testsupport::TestApp::kFrameTime);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EasedSequencesOn10000Nodes)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
