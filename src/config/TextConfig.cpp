/*
 * Picks the Chinese or the shared text set and turns it into rows: twelve page titles, the contest
 * invitation, and one mail row joined from address, subject and body.
 */
#include "config/TextConfig.h"

#include "config/ConfigText.h"

namespace {

constexpr int kTitledPages = 12;

// The texts of one language group. The mail's fields must hold no "|", which separates them.
struct LanguageTexts {
    // A title left out would be a null pointer, which must not reach the string made from it in
    // InitData.
    const char* pageTitles[kTitledPages];  // pages 1..12
    // Not part of the joined mail, so it may hold a "|", as the Chinese text does.
    const char* contestInvitation;
    const char* contestAddress;
    const char* contestSubject;
    const char* contestBody;
};

// The reserved ".example" domain keeps a build without a real contest address from mailing anyone.
constexpr LanguageTexts kChineseTexts = {
    {"换装间", "选宠物", "找不同", "相册", "食物分类", "洗碗", "奖励室", "食谱", "吐司", "冰淇淋", "薯条", "下午茶"},
    "摄影大赛开始啦！|拍下你最喜欢的餐厅照片，请爸爸妈妈帮你发邮件参赛吧！",
    "photocontest@vellamoor.example",
    "Vellamoor 餐厅摄影大赛投稿",
    "您好！这是我的孩子在餐厅里拍下的照片，作品在附件中，请查收。",
};

constexpr LanguageTexts kOtherTexts = {
    {"Dress-up Room", "Pick a Pet", "Spot the Difference", "Photo Album", "Sort the Food", "Wash the Dishes",
     "Reward Room", "Recipe Book", "Toast", "Ice Cream", "Chips", "Tea Time"},
    "Join our photo contest: ask a grown-up to mail us your favourite picture of the restaurant!",
    "photocontest@vellamoor.example",
    "Vellamoor restaurant photo contest entry",
    "Hello! Here is a picture my child took in the restaurant; the entry is attached.",
};

}  // namespace

void TextConfig::InitData() {
    using Table = ConfigDataTemplate<TextConfig>;
    if (!Table::needsBuild()) return;
    const LanguageTexts& texts = Table::isChineseBuild() ? kChineseTexts : kOtherTexts;
    // Page numbers start at 1 and the array at 0: page 1 becomes "p001_game" with title 0, page 12
    // "p012_game" with title 11.
    for (int page = 1; page <= kTitledPages; ++page)
        Table::add(TextConfig{"p" + config::threeDigits(page) + "_game", texts.pageTitles[page - 1]});
    Table::add(TextConfig{"contest_alter", texts.contestInvitation});
    Table::add(TextConfig{"contest_email", std::string(texts.contestAddress) + "|" + texts.contestSubject + "|" +
                                               texts.contestBody + "|"});
}
