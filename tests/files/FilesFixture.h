#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace filestest {

/// Points the file utilities at a fresh assets folder as the only search path and a fresh writable folder;
/// quiet log, captured. The app resets everything else around each test.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        files->setAssetsRoot(assets.path());
        files->setSearchPaths({});
        files->setWritablePath(writable.path());
    }

    // Declared first, so the folders outlive the app's reset (which flushes the store into them).
    testsupport::TempDir assets;
    testsupport::TempDir writable;
    testsupport::TestApp app;
    engine::FileUtils* files = engine::FileUtils::getInstance();
};

}  // namespace filestest
