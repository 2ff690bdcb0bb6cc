/*
 * Builds the toast pattern table and turns a part id into its topping number.
 */
#include "config/P009patternConfig.h"

void P009patternConfig::InitData() {
    using Table = ConfigDataTemplate<P009patternConfig>;
    if (!Table::needsBuild()) return;
    const P009patternConfig rows[] = {
        {"001", "001", "002", "003"},
        {"002", "005", "003", "004"},
        {"003", "003", "004", "002"},
        {"004", "004", "005", "002"},
        {"005", "003", "002", "005"},
        {"006", "001", "005", "003"},
    };
    for (const P009patternConfig& row : rows) Table::add(row);
    // All 110 share the key "", leaving a single blank entry.
    Table::addBlankRows(110);
}

int P009patternConfig::partNumber(const std::string& partId) {
    // The last of three digits: "005" gives 5, while "012" would give 2.
    constexpr size_t kDigitAt = 2;
    if (partId.size() <= kDigitAt) return 0;
    const char digit = partId[kDigitAt];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}
