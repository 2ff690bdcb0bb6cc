#include <climits>

#include "LanguageFixture.h"

namespace {

using configtest::LanguageFixture;

TEST(ConfigLanguageSettingNames, CodesMapToNamesAndTheRestToDefault) {
    const std::pair<int, const char*> cases[] = {
        {0, "English"},   {1, "Chinese"},    {2, "French"},   {3, "Italian"},  {4, "German"},
        {5, "Spanish"},   {6, "Default"},    {7, "Russian"},  {8, "Korean"},   {9, "Japanese"},
        {10, "Hungarian"}, {11, "Portuguese"}, {12, "Arabic"}, {13, "Default"}, {-1, "Default"},
        {-7, "Default"},  {INT_MIN, "Default"}, {INT_MAX, "Default"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(ConfigLanguageSetting::calcLanguageName(code), name) << code;
}

using ConfigLanguageSettingTest = LanguageFixture;

TEST_F(ConfigLanguageSettingTest, NothingStoredTakesTheSystemLanguage) {
    state->systemLanguage = 2;
    ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
    EXPECT_EQ(setting->getCurLanguage(), 2);
    EXPECT_EQ(setting->getCurLanguageName(), "French");
    EXPECT_EQ(state->systemQueries, 1);
    EXPECT_FALSE(state->stored.has_value()) << "reading must not store anything";
}

TEST_F(ConfigLanguageSettingTest, StoredMinusOneAlsoMeansTheSystemLanguage) {
    state->stored = -1;
    state->systemLanguage = 9;
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Japanese");
}

TEST_F(ConfigLanguageSettingTest, StoredCodeWinsOverTheSystem) {
    state->stored = 4;
    state->systemLanguage = 1;
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 4);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "German");
    EXPECT_EQ(state->systemQueries, 0);
}

TEST_F(ConfigLanguageSettingTest, SetStoresFlushesAndSurvivesARestart) {
    state->systemLanguage = 0;
    ConfigLanguageSetting::instance()->setCurLanguage(1);
    EXPECT_EQ(state->stored, 1);
    EXPECT_EQ(state->flushes, 1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Chinese");

    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1);
    EXPECT_EQ(state->systemQueries, 1) << "only the first launch asks the system";
}

TEST_F(ConfigLanguageSettingTest, UnnamedCodesAreStoredAsGivenAndNamedDefault) {
    ConfigLanguageSetting::instance()->setCurLanguage(13);
    EXPECT_EQ(state->stored, 13);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 13);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Default");
}

}  // namespace
