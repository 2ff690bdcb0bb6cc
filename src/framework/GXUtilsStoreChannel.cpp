#include <cctype>

#include "config/BuildSettings.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

std::string GXUtils::s_platformStoreName;
std::string GXUtils::s_tavroChannel;

namespace {

struct ChannelSuffix {
    const char* channel;
    /// Null for the build's further channel, whose suffix is a point and its code in lower case.
    const char* suffix;
};

// Tested in order; the first whole-name match wins.
constexpr ChannelSuffix kSuffixes[] = {
    {"MEIZU", ".mz"},
    {"HUAWEI", ".huawei"},
    {"HUAWEI_GAME", ".game.huawei"},
    {"HIAPP", ".huawei.hiapp"},
    {"M4399", ".m4399"},
    {"XIAOMI", ".mi"},
    {"ALI", ".uc"},
    {"WANDOUJIA", ".wdj"},
    {"OPPO", ".nearme.gamecenter"},
    {"VIVO", ".vivo"},
    {"TOUTIAO", ".toutiao"},
    {"CAFE_BAZAAR", ".ir"},
    {buildsettings::kFurtherChannelCode, nullptr},
    {"SHUNWAN", ".sw"},
    {"ZHUOYI", ".zy"},
    {"MEITU", ".meitu"},
    {"ZS2345", ".zs2345"},
    {"CHONGCHONG", ".cc"},
    {"XQ2345", ".xq2345"},
    {"CHUANYIN", ".aha"},
    {"MMY", ".mmy"},
};

/// The channel's package suffix; "" when it has none.
std::string packageSuffix(const std::string& channel) {
    for (const ChannelSuffix& entry : kSuffixes) {
        if (channel.empty() || channel != entry.channel) continue;
        if (entry.suffix) return entry.suffix;
        std::string suffix = "." + channel;
        for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return suffix;
    }
    return "";
}

/// The kept answer, or the Java side's answer kept once it is not empty.
const std::string& askUntilAnswered(std::string& kept, int action) {
    if (kept.empty()) kept = gxpayload::ask(action);
    return kept;
}

}  // namespace

std::string GXUtils::getPlatformStoreName() {
    return askUntilAnswered(s_platformStoreName, ACTION_GET_PLATFORM_STORE_NAME);
}

std::string GXUtils::getTavroChannel() { return askUntilAnswered(s_tavroChannel, ACTION_GET_CHANNEL); }

std::string GXUtils::getFullPackageName(const char* base) {
    const std::string name = gxpayload::text(base);
    const std::string suffix = packageSuffix(getTavroChannel());
    if (suffix.empty() || endWith(name, suffix)) return name;
    return name + suffix;
}
