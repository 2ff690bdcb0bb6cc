#pragma once
#include <string>
#include <vector>

/// The game's second set of static helpers; never instantiated.
class HVUtils {
public:
    HVUtils() = delete;

    // ---- lists ----

    /// The pieces of the text between runs of separator characters (`GXUtils::split`): a leading separator
    /// gives an empty first piece, a trailing one nothing; an empty text gives no pieces.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
};
