#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/TestApp.h"

namespace gxservicestest {

/// A view at scale 2 showing the whole design with 150 px bars left and right, so design-to-device
/// conversions differ by alignment: x 100 is 350 plainly, 200 with alignment 1 and 500 with alignment 2.
inline testsupport::TestApp::Options scaleTwoView() {
    testsupport::TestApp::Options options;
    options.frameWidth = 3026;
    options.frameHeight = 1536;
    options.policy = engine::ResolutionPolicy::SHOW_ALL;
    return options;
}

/// Runs the body in a fresh process of its own over a test host, not started: for rows whose answers the
/// services keep once per process.
inline void inFreshProcess(const std::function<void(testsupport::TestApp& app, engine::TestJavaHost& host)>& body) {
    testsupport::TestApp app;
    engine::TestJavaHost host;
    engine::setJavaHost(&host);
    body(app, host);
    engine::setJavaHost(nullptr);
}

/// A launch over the test host on the scale-2 view; `start` has run unless a test says otherwise.
class ServicesFixture : public ::testing::Test {
protected:
    explicit ServicesFixture(bool started = true) {
        engine::setJavaHost(&host);
        if (started) GXUtils::start();
    }
    ~ServicesFixture() override { engine::setJavaHost(nullptr); }

    /// The payloads of the action's requests, oldest first.
    std::vector<std::string> payloadsOf(int action) const {
        std::vector<std::string> payloads;
        for (const engine::JavaRequest& request : host.requestsFor(action)) payloads.push_back(request.payload);
        return payloads;
    }

    testsupport::TestApp app{scaleTwoView()};
    engine::TestJavaHost host;
};

}  // namespace gxservicestest
