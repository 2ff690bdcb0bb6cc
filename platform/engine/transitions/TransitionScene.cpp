#include "engine/transitions/TransitionScene.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!scene || scene == running || !Scene::init()) return false;
    duration_ = std::max(duration, 0.0f);
    assignRetained(inScene_, scene);
    assignRetained(outScene_, running);
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    inScene_->onEnter();
    if (outScene_) outScene_->onExitTransitionDidStart();
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    if (outScene_) outScene_->setVisible(false);
}

void TransitionScene::finish() {
    if (finished_) return;
    hideOutShowIn();
    Director* director = Director::getInstance();
    // Replaced while it ran (it is now the outgoing scene of a newer transition, or another scene waits to
    // follow it): it hands nothing over, and both its scenes leave with it.
    const std::vector<Scene*>& stack = director->getSceneStack();
    if (stack.empty() || stack.back() != this) return;
    finished_ = true;
    // Read before replacing: it tells whether this transition replaced the outgoing scene or was pushed.
    cleanupOutScene_ = director->isSendCleanupToScene();
    director->replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (!finished_) {
        // Ended before its animation did (the director was reset): both scenes leave the stage.
        if (outScene_) outScene_->onExit();
        inScene_->onExit();
        return;
    }
    if (outScene_) {
        outScene_->onExit();
        if (cleanupOutScene_) outScene_->cleanup();
        // A pushed scene that comes back later must be visible again.
        outScene_->setVisible(true);
    }
    // Unless a newer scene replaced it in the frame it was handed over (the director exited it then).
    if (inScene_->isRunning()) inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (finished_) return;
    if (outScene_) outScene_->cleanup();
    inScene_->cleanup();
}

void TransitionScene::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    Scene::draw(renderer, transform, flags);
    if (outScene_) outScene_->visit(renderer, transform, flags);
    inScene_->visit(renderer, transform, flags);
}

}  // namespace engine
