#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "support/TempDir.h"

namespace filestest {

/// Points the file utilities at a fresh assets folder and a fresh writable folder; quiet log, captured.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        engine::clearCapturedLog();
        engine::setAtomicWriteHookForTesting(nullptr);
        files = engine::FileUtils::getInstance();
        files->setAssetsRoot(assets.path());
        files->setSearchPaths({});
        files->setWritablePath(writable.path());
        files->purgeCachedEntries();
        engine::UserDefault::destroyInstance();
    }

    void TearDown() override {
        engine::setAtomicWriteHookForTesting(nullptr);
        engine::UserDefault::destroyInstance();
        files->setSearchPaths({});
        files->purgeCachedEntries();
        engine::setLogToStderr(true);
    }

    testsupport::TempDir assets;
    testsupport::TempDir writable;
    engine::FileUtils* files = nullptr;
};

}  // namespace filestest
