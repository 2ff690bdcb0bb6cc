#pragma once
// The layout preloader's events as a test sees them, and an app driven until every request is done: the
// preloader outlives the test's director, so no test may end with a request in flight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/MainThread.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "framework/GXLayerJsonPreload.h"
#include "support/TestApp.h"

namespace gxtest {

/// Records the preloader's start and complete events (their user data) while it lives; make it after the app.
class PreloadEvents {
public:
    PreloadEvents() {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        startListener_ = events->addCustomEventListener(GXLayerJsonPreload::START_NOTIFICATION,
                                                        [this](engine::EventCustom* event) { note(starts, event); });
        completeListener_ = events->addCustomEventListener(
            GXLayerJsonPreload::COMPLETE_NOTIFICATION, [this](engine::EventCustom* event) { note(completes, event); });
    }
    ~PreloadEvents() {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->removeEventListener(startListener_);
        events->removeEventListener(completeListener_);
    }
    PreloadEvents(const PreloadEvents&) = delete;
    PreloadEvents& operator=(const PreloadEvents&) = delete;

    std::vector<void*> starts;
    std::vector<void*> completes;
    /// Events that came off the main thread.
    int offMainThread = 0;

private:
    void note(std::vector<void*>& list, engine::EventCustom* event) {
        if (!engine::isMainThread()) ++offMainThread;
        list.push_back(event->getUserData());
    }

    engine::EventListenerCustom* startListener_ = nullptr;
    engine::EventListenerCustom* completeListener_ = nullptr;
};

/// Runs the background work, then a frame, until the preloader counts no request and `completes` complete
/// events came; false when that takes more than `maxFrames` frames.
inline bool drainPreloads(testsupport::TestApp& app, const PreloadEvents& events, size_t completes,
                          int maxFrames = 120) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (GXLayerJsonPreload::getInstance()->getTaskCount() == 0 && events.completes.size() >= completes &&
            app.backgroundExecutor().queuedCount() == 0)
            return true;
        app.runBackgroundWork();
        app.stepFrames(1);
    }
    return false;
}

}  // namespace gxtest
