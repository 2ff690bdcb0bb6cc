/*
 * Builds the settings table in English and then in Chinese and compares both sets with the build
 * settings. A test Java host stands in for the device and reports the channel, which the Chinese
 * set asks for while it is built. Rows are read by key through the language fixture's lookup, so a
 * missing setting fails the test and reads as blank.
 */
#include <string>
#include <vector>

#include "config/BuildSettings.h"
#include "config/CommonTemplate.h"
#include "config/LanguageFixture.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"

namespace {

class CommonTemplateTest : public configtest::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        engine::setJavaHost(&host);
        host.setChannelName("XIAOMI");
    }
    // The host is a member of the fixture, so the global pointer is cleared before the host is
    // destroyed.
    void TearDown() override { engine::setJavaHost(nullptr); }

    static std::string value(const std::string& setting) {
        return configtest::rowOf<CommonTemplate>("Google:" + setting).settingValue;
    }
    // Keys come in the map's order, so the expected list has to be written in that order too.
    static std::vector<std::string> keys() {
        std::vector<std::string> names;
        for (const auto& entry : ConfigDataTemplate<CommonTemplate>::getMapData()) names.push_back(entry.first);
        return names;
    }

    engine::TestJavaHost host;
};

TEST_F(CommonTemplateTest, BothSetsHoldTheSameFiveSettingsAndOneAppId) {
    const std::string base = buildsettings::kBasePackageName;
    const std::vector<std::string> fiveKeys = {"Google:EMAIL_FEEDBACK", "Google:EMAIL_SHARE", "Google:THIS_APP_ID",
                                               "Google:THIS_APP_STORE_URL", "Google:THIS_APP_STORE_URL_LONG"};
    struct Set {
        int language;
        std::string storeLink;
        std::string longLink;
        std::string feedbackSubject;
        std::string shareBodyStart;
    };
    const Set sets[] = {
        {0, buildsettings::kStoreUrlPrefix + base, buildsettings::kStoreWebUrl,
         "Feedback about Vellamoor! (Android) V", "|Vellamoor!|Look at the best app for you! \n\n"},
        {1, buildsettings::kStoreUrlPrefix + base + ".mi", "请打开“软件商店”搜索“Vellamoor”",
         "关于 Vellamoor（安卓版） 的一些反馈 V", "|Vellamoor!|给你推荐一款超赞的应用——Vellamoor！\n\n"},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.language);
        useLanguage(set.language);
        EXPECT_EQ(keys(), fiveKeys);
        EXPECT_EQ(value("THIS_APP_ID"), buildsettings::kAppId);
        EXPECT_EQ(value("THIS_APP_STORE_URL"), set.storeLink);
        EXPECT_EQ(value("THIS_APP_STORE_URL_LONG"), set.longLink);
        EXPECT_EQ(value("EMAIL_FEEDBACK"), std::string(buildsettings::kContactEmail) + "|" + set.feedbackSubject);
        const std::string share = value("EMAIL_SHARE");
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(share.rfind(set.shareBodyStart, 0), 0u) << share;
        EXPECT_EQ(share.back(), '|');
        // "%s|" is three characters long, so a first match at size minus 3 means it ends the text
        // and occurs nowhere earlier.
        EXPECT_EQ(share.find("%s|"), share.size() - 3) << "the store link goes last in the body";
    }
    // By now the Chinese set has been read several times, so a single request shows that reads do
    // not ask again.
    EXPECT_EQ(host.requestsFor(126).size(), 1u) << "the channel is asked once, for the Chinese set";
}

}  // namespace
