/*
 * Fills the settings table from the build settings and one of two mail text sets; each table
 * lookup runs it, and it returns early while the rows still match the current language name.
 */
#include "config/CommonTemplate.h"

#include "config/BuildSettings.h"
#include "framework/GXUtils.h"

namespace {

/// The subject of the contact mail and the subject and body of the share mail, per language set.
struct MailTexts {
    const char* feedbackSubject;
    const char* shareSubject;
    // Keeps its %s for the link as it stands; nothing here fills it in.
    const char* shareBody;
};

constexpr MailTexts kChineseMails = {
    "关于 Vellamoor（安卓版） 的一些反馈 V",
    "Vellamoor!",
    "给你推荐一款超赞的应用——Vellamoor！\n\n它可是目前最好玩的儿童游戏哟。\n\n这是 Vellamoor 的链接地址： %s",
};
constexpr MailTexts kOtherMails = {
    "Feedback about Vellamoor! (Android) V",
    "Vellamoor!",
    "Look at the best app for you! \n\nIt's the funnest game for kids.\n\nHere is a link to Vellamoor: %s",
};

constexpr const char* kChineseStoreHint = "请打开“软件商店”搜索“Vellamoor”";

}  // namespace

void CommonTemplate::InitData() {
    using Table = ConfigDataTemplate<CommonTemplate>;
    if (!Table::needsBuild()) return;
    // Must follow needsBuild, which records the language name this check reads; asked earlier, it
    // would answer for the previous build.
    const bool chinese = Table::isChineseBuild();
    const MailTexts& mails = chinese ? kChineseMails : kOtherMails;
    const std::string base = buildsettings::kBasePackageName;
    // The Chinese link alone asks GXUtils for the package name; other languages append the base
    // name unchanged.
    const std::string package = chinese ? GXUtils::getFullPackageName(base.c_str()) : base;
    const CommonTemplate rows[] = {
        {"Google:THIS_APP_ID", buildsettings::kAppId},
        {"Google:THIS_APP_STORE_URL", buildsettings::kStoreUrlPrefix + package},
        {"Google:THIS_APP_STORE_URL_LONG", chinese ? kChineseStoreHint : buildsettings::kStoreWebUrl},
        {"Google:EMAIL_FEEDBACK", std::string(buildsettings::kContactEmail) + "|" + mails.feedbackSubject},
        // No address: the share mail's reader sends it to whomever the player picks.
        {"Google:EMAIL_SHARE", std::string("|") + mails.shareSubject + "|" + mails.shareBody + "|"},
    };
    for (const CommonTemplate& row : rows) Table::add(row);
}
