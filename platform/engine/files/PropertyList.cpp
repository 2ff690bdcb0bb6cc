/*
 * Turns XML property-list text into a tree of values and such a tree back into text. Reading goes
 * from `parse` through tinyxml2 to `parseElement`, which picks a branch by element name and
 * recurses through `parseDict` and `parseArray`; a false result travels straight up with one
 * reason in `error`. Writing goes from `serialize` to `writeValue`, which recurses over maps and
 * vectors and appends to one string. The two halves must agree on element names and escaping,
 * since text written by one is read by the other.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {
namespace plist {
namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

// tinyxml2 itself refuses deeper documents; this bound keeps the recursion below safe regardless.
constexpr int kMaxDepth = 128;

// The four characters XML counts as white space; unlike `isspace`, the answer does not depend on
// the C locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Narrows the range in place without copying. Text of blanks only ends with `begin == end`, which
// the number parsers take as zero.
void trim(const char*& begin, const char*& end) {
    while (begin < end && isBlank(*begin)) ++begin;
    while (end > begin && isBlank(end[-1])) --end;
}

// All text children of the element joined (comments skipped); false when it holds an element.
bool textOf(const XMLElement* element, std::string& out) {
    out.clear();
    for (const XMLNode* child = element->FirstChild(); child; child = child->NextSibling()) {
        // Text split by a comment is joined: "ab", a comment, then "cd" give "abcd". On false,
        // `out` may hold the part read so far.
        if (child->ToElement()) return false;
        if (child->ToText()) out += child->Value();
    }
    return true;
}

// Accepts a decimal number with blanks around it; empty or blank text counts as 0. Characters left
// over after the digits fail the parse, so "12px" and "1.5" are refused instead of being cut to 12
// and 1.
bool parseInteger(const std::string& text, Value& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    trim(begin, end);
    if (begin == end) {
        out = Value(0);
        return true;
    }
    // `from_chars` takes a minus sign but no plus sign, so the plus is stepped over here.
    if (*begin == '+') ++begin;
    long long number = 0;
    const std::from_chars_result result = std::from_chars(begin, end, number);
    // The error code covers missing digits and numbers too big for long long; the pointer test
    // covers trailing characters.
    if (result.ec != std::errc() || result.ptr != end) return false;
    if (number >= INT_MIN && number <= INT_MAX) {
        out = Value(static_cast<int>(number));
        return true;
    }
    // 2147483648, one above INT_MAX, is the first value taken here and 4294967295 the last;
    // 4294967296 falls through and is refused, as is -2147483649.
    if (number > INT_MAX && number <= static_cast<long long>(UINT32_MAX)) {
        out = Value(static_cast<unsigned int>(number));
        return true;
    }
    return false;
}

// Follows the steps of `parseInteger`, with blank text giving 0.0. `from_chars` expects a point as
// the decimal mark whatever the locale, and a number outside the range of double is refused.
bool parseReal(const std::string& text, Value& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    trim(begin, end);
    if (begin == end) {
        out = Value(0.0);
        return true;
    }
    if (*begin == '+') ++begin;
    double number = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, number);
    if (result.ec != std::errc() || result.ptr != end) return false;
    out = Value(number);
    return true;
}

// Declared ahead because dictionaries and arrays parse their members through it, and it calls back
// into both.
bool parseElement(const XMLElement* element, int depth, Value& out, std::string& error);

std::string lineOf(const XMLElement* element) { return " (line " + std::to_string(element->GetLineNum()) + ")"; }

// Walks the child elements in pairs, a key and then its value; text and comments between them are
// passed over. The map is built locally and handed to `out` only after the last pair, so a failure
// halfway leaves `out` as it was.
bool parseDict(const XMLElement* element, int depth, Value& out, std::string& error) {
    ValueMap map;
    std::string key;
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) {
            error = std::string("<") + child->Name() + "> where a <key> was expected (line " +
                    std::to_string(child->GetLineNum()) + ")";
            return false;
        }
        if (!textOf(child, key)) {
            error = "element inside <key> (line " + std::to_string(child->GetLineNum()) + ")";
            return false;
        }
        // The value is whatever element comes next. If that is another key, `parseElement` refuses
        // it as an unknown element.
        const XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) {
            error = "key \"" + key + "\" has no value (line " + std::to_string(child->GetLineNum()) + ")";
            return false;
        }
        Value value;
        if (!parseElement(valueElement, depth + 1, value, error)) return false;
        map.set(key, std::move(value));
        // Moves onto the value, so that the loop step goes on to the next key. With the children
        // key, integer, key, string, the rounds start at the first and the third child.
        child = valueElement;
    }
    out = Value(std::move(map));
    return true;
}

// File order becomes index order. One bad item fails the whole array, and `out` is left untouched.
bool parseArray(const XMLElement* element, int depth, Value& out, std::string& error) {
    ValueVector vector;
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Value value;
        if (!parseElement(child, depth + 1, value, error)) return false;
        vector.push_back(std::move(value));
    }
    out = Value(std::move(vector));
    return true;
}

bool parseElement(const XMLElement* element, int depth, Value& out, std::string& error) {
    // The root is at depth 0, so an element at depth 128 is still accepted and one at 129 is
    // refused. The test comes before any recursion, which bounds the stack used.
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) return parseDict(element, depth, out, error);
    if (std::strcmp(name, "array") == 0) return parseArray(element, depth, out, error);
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = Value(name[0] == 't');
        return true;
    }
    // All three become plain strings, so a date or data element that is read and written again
    // comes out as a string element.
    const bool isString = std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
                          std::strcmp(name, "data") == 0;
    const bool isInteger = std::strcmp(name, "integer") == 0;
    const bool isReal = std::strcmp(name, "real") == 0;
    if (!isString && !isInteger && !isReal) {
        error = std::string("unknown element <") + name + ">" + lineOf(element);
        return false;
    }
    std::string text;
    if (!textOf(element, text)) {
        error = std::string("element inside <") + name + ">" + lineOf(element);
        return false;
    }
    if (isString) {
        out = Value(std::move(text));
        return true;
    }
    // The message quotes at most 40 bytes, so a huge text does not swell the error. A number that
    // parsed well passes both tests and reaches the final return.
    if (isInteger && !parseInteger(text, out)) {
        error = "bad integer \"" + text.substr(0, 40) + "\"" + lineOf(element);
        return false;
    }
    if (isReal && !parseReal(text, out)) {
        error = "bad real \"" + text.substr(0, 40) + "\"" + lineOf(element);
        return false;
    }
    return true;
}

// ---- writing ----

void appendEscaped(std::string& out, const std::string& text) {
    // tinyxml2 drops text made of whitespace only, so such a text is written as character references.
    const bool onlyBlanks = !text.empty() && text.find_first_not_of(" \t\n\r") == std::string::npos;
    // A single space becomes a reference to character 32 and a newline one to 10, so the reader
    // does not meet bare white space.
    if (onlyBlanks) {
        for (const char c : text) out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        return;
    }
    // Works character by character over the source, so the ampersand of an escape just written is
    // not escaped again.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r': out += "&#13;"; break;  // the reader would turn a raw CR into LF
            case '\0': break;                   // cannot be represented
            default:
                // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be
                // negative there and count as control characters. As it is, they are copied
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                    out += "&#" + std::to_string(static_cast<int>(c)) + ";";
                } else {
                    out += c;
                }
        }
    }
}

// A template so that a float is formatted as a float: 0.1f gives "0.1", while widening it to
// double first would give "0.10000000149011612". The shortest form of a double has at most 24
// characters, so the buffer has room.
template <typename Real>
void appendReal(std::string& out, Real number) {
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

void appendIndent(std::string& out, int depth) { out.append(static_cast<size_t>(depth), '\t'); }

// Writes one value with its subtree, each nesting level one tab deeper. Every case ends its own
// line, so callers add nothing between values.
void writeValue(std::string& out, const Value& value, int depth) {
    appendIndent(out, depth);
    switch (value.getType()) {
        case Value::Type::MAP: {
            const ValueMap& map = value.asValueMap();
            if (map.empty()) {
                out += "<dict/>\n";
                return;
            }
            out += "<dict>\n";
            // Each value is written right after its key, which is the pairing `parseDict` relies
            // on.
            for (const ValueMap::Entry& entry : map) {
                appendIndent(out, depth + 1);
                out += "<key>";
                appendEscaped(out, entry.first);
                out += "</key>\n";
                writeValue(out, entry.second, depth + 1);
            }
            appendIndent(out, depth);
            out += "</dict>\n";
            return;
        }
        case Value::Type::VECTOR: {
            const ValueVector& vector = value.asValueVector();
            if (vector.empty()) {
                out += "<array/>\n";
                return;
            }
            out += "<array>\n";
            for (const Value& item : vector) writeValue(out, item, depth + 1);
            appendIndent(out, depth);
            out += "</array>\n";
            return;
        }
        case Value::Type::BOOLEAN:
            out += value.asBool() ? "<true/>\n" : "<false/>\n";
            return;
        case Value::Type::INTEGER:
            out += "<integer>" + std::to_string(value.asInt()) + "</integer>\n";
            return;
        case Value::Type::FLOAT:
            out += "<real>";
            appendReal(out, value.asFloat());
            out += "</real>\n";
            return;
        case Value::Type::DOUBLE:
            out += "<real>";
            appendReal(out, value.asDouble());
            out += "</real>\n";
            return;
        case Value::Type::STRING:
            out += "<string>";
            appendEscaped(out, value.asString());
            out += "</string>\n";
            return;
        // Reads back as an empty string, not as none.
        case Value::Type::NONE:
            out += "<string></string>\n";
            return;
    }
}

}  // namespace

// Clears both results first, so nothing from an earlier call is left when this one fails.
bool parse(const char* bytes, size_t size, Value& out, std::string& error) {
    out = Value();
    error.clear();
    if (!bytes || size == 0) {
        error = "no data";
        return false;
    }
    // The first argument makes tinyxml2 resolve entities; without it the escapes from
    // `appendEscaped` would stay in the text.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(bytes, size) != tinyxml2::XML_SUCCESS) {
        const char* detail = document.ErrorStr();
        error = std::string("XML error: ") + (detail ? detail : "unknown");
        return false;
    }
    const XMLElement* root = document.RootElement();
    if (!root) {
        error = "no root element";
        return false;
    }
    // Inside a plist element any supported value may stand, even a single integer; without that
    // wrapper only a dictionary or an array is taken.
    if (std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
        if (!root) {
            error = "empty <plist>";
            return false;
        }
        if (root->NextSiblingElement()) {
            error = "more than one value in <plist>";
            return false;
        }
    } else if (std::strcmp(root->Name(), "dict") != 0 && std::strcmp(root->Name(), "array") != 0) {
        error = std::string("root element <") + root->Name() + "> is not a property list";
        return false;
    }
    // Parsed into a local first, so `out` stays none when an element deep inside fails.
    Value value;
    if (!parseElement(root, 0, value, error)) return false;
    out = std::move(value);
    return true;
}

// Wraps the root in the plist element that `parse` unwraps again. The root is written at depth 0,
// so its tag is not indented.
std::string serialize(const Value& root) {
    std::string out;
    out.reserve(256);
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace plist
}  // namespace engine
