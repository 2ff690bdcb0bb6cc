#pragma once
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigDataTemplate.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/Application.h"
#include "engine/files/UserDefault.h"
#include "support/TestApp.h"

namespace configtest {

/// Gives each test a fresh language setting and fresh tables over an empty key-value store in a fresh
/// writable folder (the app's), with the system language English.
class LanguageFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::setSystemLanguage(engine::LanguageType::ENGLISH); }
    /// Switches the running language, as the start-up does.
    static void useLanguage(int code) { ConfigLanguageSetting::instance()->setCurLanguage(code); }

    testsupport::TestApp app;
};

/// Runs each test with the tables in the language every launch sets.
class ChineseTablesFixture : public LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        useLanguage(1);
    }
};

/// The row of a key, or a blank row (and a test failure) when the table has none.
template <typename T>
const T& rowOf(const std::string& key) {
    const T* row = ConfigDataTemplate<T>::find(key);
    EXPECT_NE(row, nullptr) << key;
    static const T kMissing{};
    return row ? *row : kMissing;
}

}  // namespace configtest
