/*
 * Turns a picture's path into the few words drawn on it. The path is first cut to the bare file
 * name, with the nearest folder put in front when that name is only a number, then split into
 * words, and each word is dropped, translated or stripped of zeros. The words left are joined with
 * single spaces, so "game/02_main/popicon/003.png" becomes "popicon_003" and then "dish 3".
 */
#include "RoleLabels.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace placeholderart {

namespace {

/// Words of the files' names and what they mean; an empty meaning drops the word.
constexpr const char* kMeanings[][2] = {
    {"bg", ""},
    {"btn", ""},
    {"ui", ""},
    {"zh", ""},
    {"cn", ""},
    {"cash", "cash desk"},
    {"checkout", "cash desk"},
    {"xiangce", "photo album"},
    {"clean", "wash dishes"},
    {"deco", "decoration"},
    {"zhaocha", "find the difference"},
    {"guilei", "sort food"},
    {"jiangbei", "trophies"},
    {"jiangbeibg", "trophies"},
    {"jinagbei", "trophies"},
    {"paizi", "sign"},
    {"cleanpaizi", "wash sign"},
    {"gaizi", "lid"},
    {"guestpop", "order"},
    {"guesticon", "wish"},
    {"popicon", "dish"},
    {"mirraicon", "idea"},
    {"touxiang", "portrait"},
    {"diybar", "star bar"},
    {"diybarstar", "star"},
    {"forparents", "for parents"},
    {"privacypolicy", "privacy policy"},
    {"termsofuse", "terms of use"},
    {"songshen", "review"},
    {"itemsbg", "items"},
    {"itemsbga", "item"},
    {"catebg", "categories"},
    {"catebga", "category"},
    {"foodplace", "dish place"},
    {"dailybonus", "daily bonus"},
    {"onemore", "one more"},
    {"uibutton", "button"},
    {"teachmask", "spotlight"},
    {"arrowsmall", "arrow"},
    {"levelflyicon", "level"},
    {"appicon", "stamp"},
    {"def", ""},
    {"opened", ""},
    {"paster", "sticker"},
    {"diancilu", "cooker"},
    {"zhengjia", "rack"},
    {"tudou", "potato"},
    {"shutiao", "fry"},
    {"guo", "pot"},
    {"zhizhen", "needle"},
    {"muju", "mould"},
    {"bigmuju", "big mould"},
    {"batterbowl", "batter bowl"},
};

/// An icon is named as what it shows ("chairicon": "chair").
constexpr const char* kIconSuffix = "icon";

// The whole word is looked up before the icon ending is tried, so "guesticon" gives "wish" and not
// "guest". An empty result tells the caller to drop the word.
std::string meaningOf(const std::string& word) {
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& meaning : kMeanings)
        if (lower == meaning[0]) return meaning[1];
    // Wraps round for words shorter than the suffix, so it may be used only after the size test
    // below.
    const size_t stem = lower.size() - std::strlen(kIconSuffix);
    // The strict comparison keeps a bare "icon" as it is. The shortened word goes through the
    // table again.
    if (lower.size() > std::strlen(kIconSuffix) && lower.compare(stem, std::string::npos, kIconSuffix) == 0)
        return meaningOf(lower.substr(0, stem));
    return lower;
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// A number without its leading zeros ("007": "7", "000": "0").
std::string numberOf(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::vector<std::string> wordsOf(const std::string& name) {
    // Starts with one empty word so that back() is valid. Neighbouring separators leave empty
    // words behind, which the caller skips.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-' || c == ' ' || c == '.') {
            words.emplace_back();
            continue;
        }
        const char before = i > 0 ? name[i - 1] : '_';
        const bool smallThenCapital = std::islower(static_cast<unsigned char>(before)) && std::isupper(static_cast<unsigned char>(c));
        // "lv001" splits into "lv" and "001". A word that begins with a digit therefore holds
        // digits only.
        const bool kindChanges = std::isalnum(static_cast<unsigned char>(before)) && isDigit(before) != isDigit(c);
        if (!words.back().empty() && (smallThenCapital || kindChanges)) words.emplace_back();
        words.back() += c;
    }
    return words;
}

}  // namespace

std::string roleLabelOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Done after the folders are cut off, so a dot in a folder's name does not count. Without a
    // dot the whole name stays.
    name = name.substr(0, name.rfind('.'));
    // A numbered picture ("001.png", "001_a.png") is one of its folder's.
    const size_t digits = name.find_first_not_of("0123456789");
    // An empty name also yields npos, hence the separate test; npos must be ruled out before
    // name[digits] is read.
    if (digits != 0 && !name.empty() && (digits == std::string::npos || name[digits] == '_') &&
        slash != std::string::npos) {
        const std::string folder = path.substr(0, slash);
        name = folder.substr(folder.rfind('/') + 1) + "_" + name;
    }
    std::string label;
    const std::vector<std::string> words = wordsOf(name);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.empty()) continue;
        // An edition mark: a capital letter and a number ("L01").
        if (i + 1 < words.size() && (word == "L" || word == "l") && !words[i + 1].empty() && isDigit(words[i + 1][0])) {
            // Skips the number along with the letter; otherwise "L01" would leave a stray "1".
            ++i;
            continue;
        }
        // A variant mark ("_a", "_s") tells nothing of the role.
        if (word.size() == 1 && !isDigit(word[0])) continue;
        const std::string meaning = isDigit(word[0]) ? numberOf(word) : meaningOf(word);
        if (meaning.empty()) continue;
        if (!label.empty()) label += ' ';
        label += meaning;
    }
    // Empty when every word was dropped, as for "bg.png".
    return label;
}

}  // namespace placeholderart
