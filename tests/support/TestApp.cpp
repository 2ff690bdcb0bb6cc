#include "support/TestApp.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/GameReset.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLViewHeadless.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "startup/EngineStartup.h"

namespace testsupport {

using engine::Director;
using engine::Vec2;

TestApp::TestApp() : TestApp(Options()) {}

TestApp::TestApp(const Options& options) {
#ifdef VELLAMOOR_TEST_SHADER_CACHE_DIR
    // Shaders compiled by one test process serve the next (the GL reads these as it starts, below).
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    setenv("MESA_SHADER_CACHE_DIR", VELLAMOOR_TEST_SHADER_CACHE_DIR, 1);
#else
    // Under the sanitizers tests compile their few shaders afresh rather than through Mesa's on-disk cache,
    // whose writer thread races the leak checker at exit.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
#endif
    resetGameForTesting();
    engine::Clock::useVirtualClock(options.startWallMilliseconds);
    engine::EngineDefinition definition;
    definition.assetsRoot = assets_.path();
    definition.searchPaths = {assets_.path(), VELLAMOOR_ASSETS_DIR};
    definition.writablePath = writable_.path();
    definition.viewFactory = [options](const std::string& title) -> engine::GLView* {
        return engine::GLViewHeadless::create(title, options.frameWidth, options.frameHeight, kSmallSurfaceScale);
    };
    definition.openView = true;
    definition.designResolution = engine::Size(kDesignWidth, kDesignHeight);
    definition.resolutionPolicy = options.policy;
    definition.frameInterval = kFrameTime;
    definition.executorFactory = [this](int) -> std::shared_ptr<engine::Executor> { return executor_; };
    if (!engine::startEngine(definition)) throw std::runtime_error("no headless GL view (EGL surfaceless)");
    view_ = Director::getInstance()->getOpenGLView();
    view_->retain();
}

TestApp::~TestApp() {
    resetGameForTesting();
    view_->release();
}

std::string TestApp::writeAsset(const std::string& relativePath, const std::string& content) const {
    return assets_.write(relativePath, content);
}

void TestApp::runScene(engine::Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
}

void TestApp::runInNewScene(engine::Node* node) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    if (Director::getInstance()->getRunningScene()) {
        Director::getInstance()->replaceScene(scene);
        stepFrames(1);
    } else {
        runScene(scene);
    }
}

void TestApp::step(double seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

void TestApp::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Clock::advance(kFrameTime);
        Director::getInstance()->mainLoop(kFrameTime);
    }
}

size_t TestApp::runBackgroundWork() { return executor_->runQueued(); }

Vec2 TestApp::worldToFrame(const Vec2& world) const {
    const Vec2 ui = Director::getInstance()->convertToUI(world);
    const engine::Rect& viewport = view_->getViewPortRect();
    return Vec2(ui.x * view_->getScaleX() + viewport.origin.x, ui.y * view_->getScaleY() + viewport.origin.y);
}

void TestApp::sendTouch(int phase, int finger, const Vec2& world) {
    const Vec2 frame = worldToFrame(world);
    const intptr_t ids[] = {finger};
    const float xs[] = {frame.x};
    const float ys[] = {frame.y};
    switch (phase) {
        case 0: view_->handleTouchesBegin(1, ids, xs, ys); break;
        case 1: view_->handleTouchesMove(1, ids, xs, ys); break;
        case 2: view_->handleTouchesEnd(1, ids, xs, ys); break;
        default: view_->handleTouchesCancel(1, ids, xs, ys); break;
    }
}

void TestApp::touchBegan(int finger, const Vec2& world) { sendTouch(0, finger, world); }
void TestApp::touchMoved(int finger, const Vec2& world) { sendTouch(1, finger, world); }
void TestApp::touchEnded(int finger, const Vec2& world) { sendTouch(2, finger, world); }
void TestApp::touchCancelled(int finger, const Vec2& world) { sendTouch(3, finger, world); }

void TestApp::tap(const Vec2& world, int finger) {
    touchBegan(finger, world);
    stepFrames(1);
    touchEnded(finger, world);
    stepFrames(1);
}

void TestApp::tapNode(const engine::Node* node, int finger) {
    const engine::Rect box = node->getBoundingBox();
    Vec2 centre(box.getMidX(), box.getMidY());
    if (node->getParent()) centre = node->getParent()->convertToWorldSpace(centre);
    tap(centre, finger);
}

void TestApp::drag(const Vec2& from, const Vec2& to, int steps, int finger) {
    touchBegan(finger, from);
    stepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        touchMoved(finger, from.lerp(to, static_cast<float>(i) / static_cast<float>(steps)));
        stepFrames(1);
    }
    touchEnded(finger, to);
    stepFrames(1);
}

void TestApp::keyReleased(int keyCode) { view_->handleKey(keyCode, false); }

void TestApp::enterBackground() { engine::Application::getInstance()->enterBackground(); }
void TestApp::enterForeground() { engine::Application::getInstance()->enterForeground(); }

void TestApp::drawFullFrame() {
    static_cast<engine::GLViewHeadless*>(view_)->setSurfaceScale(1.0f);
    fullFrameFrom_ = static_cast<long long>(Director::getInstance()->getTotalFrames());
}

std::array<uint8_t, 4> TestApp::pixelAt(const Vec2& world) const {
    const Vec2 frame = worldToFrame(world);
    // Frame points count rows from the top; GL reads rows from the bottom.
    const int x = static_cast<int>(frame.x);
    const int y = static_cast<int>(view_->getFrameSize().height - frame.y);
    const std::vector<uint8_t> pixel = readFramePixels(x, y, 1, 1);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

std::vector<uint8_t> TestApp::readFramePixels(int x, int y, int width, int height) const {
    if (fullFrameFrom_ < 0 || static_cast<long long>(Director::getInstance()->getTotalFrames()) <= fullFrameFrom_)
        throw std::logic_error("frame pixels read without a full frame drawn: call drawFullFrame() before stepping");
    view_->makeCurrent();
    return view_->readPixels(x, y, width, height);
}

std::vector<std::string> TestApp::logLines() const { return engine::capturedLog(); }

bool TestApp::logContains(const std::string& text) const { return engine::capturedLogContains(text); }

}  // namespace testsupport

#if defined(__SANITIZE_ADDRESS__)
// The GL driver, loaded at run time, holds dynamic TLS whose bookkeeping the leak checker can misread at exit
// (its tracer then crashes); leaks are still checked, only that TLS is not scanned. Weak, so that a test
// program with options of its own (the desktop's) replaces these.
extern "C" __attribute__((weak)) const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

#if defined(__SANITIZE_ADDRESS__)
// Mesa's software rasterizer loses a few of its own allocations (shader variants of programs with float
// uniforms drawn into render targets), now and then, with no frame of ours on the stack; nothing else is
// suppressed.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
#endif
