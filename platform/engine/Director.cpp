/*
 * Drives the frame and owns the scene stack, the matrix stacks and the core subsystems. pushScene,
 * replaceScene and popScene change the stack and note the wanted scene in nextScene_; setNextScene
 * makes the switch later, in drawScene after the scheduler pass, so a scene is not torn down in
 * the middle of its own update. The stack and runningScene_ each hold their own reference to a
 * scene, while nextScene_ takes none. The projection matrix is derived from the view's design size
 * and rebuilt when the view or that size changes.
 */
#include "engine/Director.h"

#include <GLES2/gl2.h>

#include "base/AutoreleasePool.h"
#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: static objects destroyed at exit may still call into it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      renderer_(new Renderer()) {
    // Each stack starts with one identity matrix that popMatrix refuses to remove, so back() is
    // valid at any time.
    for (auto& stack : stacks_) stack.assign(1, Mat4::IDENTITY);
    scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false,
                               [this](float dt) { actionManager_->update(dt); });
    // The physics world steps after the action manager and the audio engine, before game updates.
    scheduler_->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM + 2, false, [this](float dt) {
        if (runningScene_ && runningScene_->getPhysicsWorld()) runningScene_->getPhysicsWorld()->update(dt);
    });
}

void Director::mainLoop(float dt) {
    if (invalid_)
        runFrameStartHooks();
    else
        drawScene(dt);
    // Drained after drawing, so objects autoreleased during the frame last until it has been
    // presented.
    AutoreleasePool::getInstance()->clear();
    for (const auto& hook : frameEndHooks_) hook();
}

void Director::drawScene(float dt) {
    deltaTime_ = dt;
    renderer_->clearDrawStats();
    scheduler_->runQueuedFunctions();
    runFrameStartHooks();
    if (!paused_) scheduler_->update(dt);
    // Coming after the update, this lets a scene requested by a timer or an action be entered and
    // drawn within the same frame.
    if (nextScene_) setNextScene();

    // Without a ready view the updates and scene changes above still happen and the frame is still
    // counted; just the drawing is left out.
    if (glView_ && glView_->isOpenGLReady()) {
        glView_->makeCurrent();
        setViewport();
        renderer_->clear();
        pushMatrix(MATRIX_STACK_MODELVIEW);
        loadIdentityMatrix(MATRIX_STACK_MODELVIEW);
        if (runningScene_) runningScene_->visit(renderer_, Mat4::IDENTITY, 0);
        renderer_->render();
        popMatrix(MATRIX_STACK_MODELVIEW);
        glView_->swapBuffers();
    }
    ++totalFrames_;
}

void Director::runFrameStartHooks() {
    for (const auto& hook : frameStartHooks_) hook();
}

void Director::runWithScene(Scene* scene) {
    // Does nothing once a scene is running or waiting on the stack; replaceScene and pushScene
    // serve from then on.
    if (!scene || runningScene_ || !scenesStack_.empty()) return;
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!runningScene_ && scenesStack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (scene == nextScene_) return;
    if (nextScene_) {
        // A scene that never ran is dropped without its exit hooks.
        if (nextScene_->isRunning()) {
            nextScene_->onExit();
            nextScene_->cleanup();
        }
        nextScene_ = nullptr;
    }
    sendCleanupToScene_ = true;
    // Retained before the old top is released, because both can be the same scene.
    scene->retain();
    scenesStack_.back()->release();
    scenesStack_.back() = scene;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The covered scene stays on the stack and will come back, so it gets its exit hooks but no
    // cleanup.
    sendCleanupToScene_ = false;
    scene->retain();
    scenesStack_.push_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (scenesStack_.empty()) return;
    scenesStack_.back()->release();
    scenesStack_.pop_back();
    // Popping the last scene asks the application to end and schedules no change; a scene that is
    // running stays alive on runningScene_'s own reference.
    if (scenesStack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = scenesStack_.back();
}

bool Director::isInTransition() const { return runningScene_ && runningScene_->isTransition(); }

// Takes a plain change from exit to entry, and a transition in two calls. Going from scene A to B
// through transition T, the first call enters T and leaves A's exit to it; the second exits T and
// sees that B is T's target, so B is not entered twice.
void Director::setNextScene() {
    Scene* next = nextScene_;
    // Cleared before the hooks run, so a scene requested from onExit or onEnter is kept for a
    // later frame.
    nextScene_ = nullptr;
    // A transition enters its incoming scene itself; any other scene that follows it is entered here.
    const bool alreadyEntered = runningScene_ && runningScene_->getTransitionTarget() == next;
    const bool nextIsTransition = next->isTransition();
    // A transition takes over the exit of the old scene and the entry of the new one.
    if (!nextIsTransition && runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        if (sendCleanupToScene_) runningScene_->cleanup();
    }
    Scene* previous = runningScene_;
    runningScene_ = next;
    runningScene_->retain();
    if (previous) previous->release();
    if (!alreadyEntered) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

void Director::setOpenGLView(GLView* view) {
    if (view == glView_) return;
    if (view) view->retain();
    if (glView_) glView_->release();
    glView_ = view;
    if (glView_) {
        // The matrix depends on the design size, which is zero while there is no view, so it is
        // built again for each new view.
        setProjection(projection_);
        eventDispatcher_->setEnabled(true);
    }
}

Size Director::getWinSize() const { return glView_ ? glView_->getDesignResolutionSize() : Size::ZERO; }
Size Director::getWinSizeInPixels() const { return glView_ ? glView_->getFrameSize() : Size::ZERO; }
Size Director::getVisibleSize() const { return glView_ ? glView_->getVisibleSize() : Size::ZERO; }
Vec2 Director::getVisibleOrigin() const { return glView_ ? glView_->getVisibleOrigin() : Vec2::ZERO; }

// Both Projection values give the same orthographic matrix; the argument is just remembered.
// Design point (0, 0) lands in the bottom-left corner, and depths from -1024 to 1024 are kept.
void Director::setProjection(Projection projection) {
    projection_ = projection;
    const Size win = getWinSize();
    loadMatrix(MATRIX_STACK_PROJECTION,
               Mat4::createOrthographicOffCenter(0, win.width, 0, win.height, -1024.0f, 1024.0f));
    loadIdentityMatrix(MATRIX_STACK_MODELVIEW);
}

void Director::setViewport() {
    if (!glView_) return;
    const Size win = getWinSize();
    glView_->setViewPortInPoints(0, 0, win.width, win.height);
}

void Director::onDesignResolutionChanged() {
    if (glView_) setProjection(projection_);
}

// The flip is its own inverse, so convertToUI uses the same formula: with a height of 640, y 100
// becomes 540 and 540 becomes 100.
Vec2 Director::convertToGL(const Vec2& uiPoint) const { return Vec2(uiPoint.x, getWinSize().height - uiPoint.y); }

Vec2 Director::convertToUI(const Vec2& glPoint) const { return Vec2(glPoint.x, getWinSize().height - glPoint.y); }

// Duplicates the top, so multiplyMatrix then builds on the parent's transform and popMatrix brings
// it back.
void Director::pushMatrix(MatrixStack type) { stacks_[type].push_back(stacks_[type].back()); }

void Director::popMatrix(MatrixStack type) {
    if (stacks_[type].size() > 1) stacks_[type].pop_back();
}

void Director::loadIdentityMatrix(MatrixStack type) { stacks_[type].back() = Mat4::IDENTITY; }

void Director::loadMatrix(MatrixStack type, const Mat4& mat) { stacks_[type].back() = mat; }

void Director::multiplyMatrix(MatrixStack type, const Mat4& mat) { stacks_[type].back() *= mat; }

const Mat4& Director::getMatrix(MatrixStack type) const { return stacks_[type].back(); }

void Director::purgeCachedData() {
    for (const auto& purger : cachePurgers_) purger();
}

void Director::addCachePurger(std::function<void()> purger) { cachePurgers_.push_back(std::move(purger)); }

void Director::addFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

void Director::addFrameEndHook(std::function<void()> hook) { frameEndHooks_.push_back(std::move(hook)); }

void Director::removeHooks() {
    cachePurgers_.clear();
    frameStartHooks_.clear();
    frameEndHooks_.clear();
}

void Director::reset() {
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    // Cleared after the exit hooks above, so a scene they ask for is dropped as well. The scenes
    // left on the stack lose their reference without further hooks.
    nextScene_ = nullptr;
    for (Scene* scene : scenesStack_) scene->release();
    scenesStack_.clear();
    scheduler_->unscheduleAll();
    scheduler_->runQueuedFunctions();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    AutoreleasePool::getInstance()->clear();
    for (auto& stack : stacks_) stack.assign(1, Mat4::IDENTITY);
    invalid_ = paused_ = ended_ = false;
    totalFrames_ = 0;
    // Must come before the view is let go, because deleting the old renderer needs that view's
    // context.
    replaceRenderer();
    setOpenGLView(nullptr);
}

void Director::replaceRenderer() {
    // The renderer's GL buffers belong to the view's context: deleted while it is current.
    if (glView_ && glView_->isOpenGLReady()) glView_->makeCurrent();
    delete renderer_;
    renderer_ = new Renderer();
}

}  // namespace engine
