#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/ConfigDataTemplate.h"
#include "config/ConfigLanguageSetting.h"

namespace configtest {

/// What the fake store and system report, shared between a test and the installed source.
struct LanguageState {
    std::optional<int> stored;  ///< the "LanguageType" value; empty when none is stored
    int flushes = 0;
    int systemLanguage = 0;
    int systemQueries = 0;
};

/// A language source over a `LanguageState`, in place of the key-value store and the system.
class FakeLanguageSource : public ConfigLanguageSource {
public:
    explicit FakeLanguageSource(std::shared_ptr<LanguageState> state) : state_(std::move(state)) {}
    int readStoredLanguage(int defaultValue) override { return state_->stored.value_or(defaultValue); }
    void storeLanguage(int code) override {
        state_->stored = code;
        ++state_->flushes;
    }
    int systemLanguage() override {
        ++state_->systemQueries;
        return state_->systemLanguage;
    }

private:
    std::shared_ptr<LanguageState> state_;
};

/// Gives each test a fresh language setting over a fake source.
class LanguageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigLanguageSetting::release();
        ConfigLanguageSetting::setSource(std::make_unique<FakeLanguageSource>(state));
    }
    void TearDown() override {
        ConfigLanguageSetting::release();
        ConfigLanguageSetting::setSource(nullptr);
    }
    /// Switches the running language, as the start-up does.
    static void useLanguage(int code) { ConfigLanguageSetting::instance()->setCurLanguage(code); }

    std::shared_ptr<LanguageState> state = std::make_shared<LanguageState>();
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
