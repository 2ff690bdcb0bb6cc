#pragma once
#include <string>

#include "app/AppDelegate.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/TestApp.h"

namespace apptest {

/// The test app's options with no design resolution set, as the platform hands a fresh view to the
/// application.
inline testsupport::TestApp::Options freshView(float width = 1363.0f, float height = 768.0f) {
    testsupport::TestApp::Options options;
    options.frameWidth = width;
    options.frameHeight = height;
    options.policy = engine::ResolutionPolicy::UNKNOWN;
    return options;
}

/// A test app with the scripted Java side installed; `launch` runs the application delegate on its view.
/// Members go in reverse order: the delegate, then the app (whose reset uninstalls the host), then the host.
struct LaunchedGame {
    engine::TestJavaHost host;
    testsupport::TestApp app;
    AppDelegate delegate;

    explicit LaunchedGame(const testsupport::TestApp::Options& options = freshView()) : app(options) {
        engine::setJavaHost(&host);
    }
    void launch() {
        delegate.initGLContextAttrs();
        delegate.applicationDidFinishLaunching();
    }
    size_t countOf(int action) const { return host.requestsFor(action).size(); }
};

}  // namespace apptest
