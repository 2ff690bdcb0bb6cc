/*
 * Checks how the running language is chosen, named and stored. A stored code comes first, and with
 * none, or with -1, the system language decides. Setting a code writes it to the key-value store
 * at once, so tests reload the store or release the setting to act out a restart. The fixture
 * starts each test with an empty store and English as the system language.
 */
#include <climits>

#include "LanguageFixture.h"

namespace {

using configtest::LanguageFixture;
using engine::Application;
using engine::LanguageType;
using engine::UserDefault;

// Needs no fixture, because the name depends on the code alone. Code 6 is a gap inside the named
// range 0 to 12, and anything outside that range, up to the limits of int, is "Default" too.
TEST(ConfigLanguageSettingNames, CodesMapToNamesAndTheRestToDefault) {
    const std::pair<int, const char*> cases[] = {
        {0, "English"},    {1, "Chinese"},      {2, "French"},       {3, "Italian"},  {4, "German"},
        {5, "Spanish"},    {6, "Default"},      {7, "Russian"},      {8, "Korean"},   {9, "Japanese"},
        {10, "Hungarian"}, {11, "Portuguese"},  {12, "Arabic"},      {13, "Default"}, {-1, "Default"},
        {-7, "Default"},   {INT_MIN, "Default"}, {INT_MAX, "Default"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(ConfigLanguageSetting::calcLanguageName(code), name) << code;
}

using ConfigLanguageSettingTest = LanguageFixture;

TEST_F(ConfigLanguageSettingTest, NothingStoredTakesTheSystemLanguage) {
    Application::setSystemLanguage(LanguageType::FRENCH);
    ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
    EXPECT_EQ(setting->getCurLanguage(), 2);
    EXPECT_EQ(setting->getCurLanguageName(), "French");
    EXPECT_FALSE(UserDefault::getInstance()->hasPendingWrites()) << "reading must not store anything";
}

TEST_F(ConfigLanguageSettingTest, StoredMinusOneAlsoMeansTheSystemLanguage) {
    // -1 has to be caught before naming, since calcLanguageName would turn it into "Default" and
    // not "Japanese".
    UserDefault::getInstance()->setIntegerForKey(ConfigLanguageSetting::kStoreKey, -1);
    Application::setSystemLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Japanese");
}

TEST_F(ConfigLanguageSettingTest, StoredCodeWinsOverTheSystem) {
    // The key is spelled out here, which pins the name under which the choice is stored; renaming
    // it would lose the choice saved on existing installs.
    UserDefault::getInstance()->setIntegerForKey("LanguageType", 4);
    Application::setSystemLanguage(LanguageType::CHINESE);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 4);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "German");
}

TEST_F(ConfigLanguageSettingTest, SetIsFlushedAtOnceAndSurvivesARestart) {
    ConfigLanguageSetting::instance()->setCurLanguage(1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Chinese");

    // Dropping the store unflushed, as a crash would, keeps only what reached the file.
    EXPECT_EQ(UserDefault::reloadForTesting()->getIntegerForKey("LanguageType", -1), 1);
    // Drops the setting object so that the next instance has to read the store. The system
    // language is then German, code 4, so getting 1 back proves that the stored code was used.
    ConfigLanguageSetting::release();
    Application::setSystemLanguage(LanguageType::GERMAN);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1);
}

// A code without a name is neither rejected nor replaced by 6: 13 stays 13 in the store and in the
// getter, and just the name falls back.
TEST_F(ConfigLanguageSettingTest, UnnamedCodesAreStoredAsGivenAndNamedDefault) {
    ConfigLanguageSetting::instance()->setCurLanguage(13);
    EXPECT_EQ(UserDefault::reloadForTesting()->getIntegerForKey("LanguageType", -1), 13);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 13);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Default");
}

}  // namespace
