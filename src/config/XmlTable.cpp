/*
 * Reads XML rows into maps of text and converts values only when they are asked for. Parsing
 * copies the names and values out of the tinyxml2 document, which lives only during the call, so
 * the stored rows do not depend on it. Lookups return pointers to rows the table owns. Absent or
 * unreadable values fall back to an empty text, zero or false rather than to an error.
 */
#include "config/XmlTable.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/files/FileUtils.h"
#include "framework/GXUtilsNumberText.h"

namespace {

constexpr const char* kRootName = "XML_TABLE";

// The cast matters: isdigit is undefined for a negative char, which bytes of UTF-8 text can be.
bool isDigitAt(const std::string& text, size_t pos) {
    return pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]));
}

// The test for a zero character is needed because strchr also finds the terminator of its list, so
// an embedded zero would count as a match.
bool isOneOfAt(const std::string& text, size_t pos, const char* characters) {
    return pos < text.size() && text[pos] != '\0' && std::strchr(characters, text[pos]) != nullptr;
}

size_t skipDigits(const std::string& text, size_t pos) {
    while (isDigitAt(text, pos)) ++pos;
    return pos;
}

// Only the decimal form counts as a number here: the C library would also take hexadecimal,
// "inf" and "nan", which a table value never means.
double leadingDecimal(const std::string& text) {
    // Marks the longest decimal prefix and hands just that to strtod. " -1.5e3x" gives "-1.5e3",
    // so -1500; "2e" keeps only "2", as no digit follows the exponent sign; ".5" gives 0.5 and "."
    // gives 0. "0x10" is cut after its first 0, so the hexadecimal form is never seen.
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    size_t end = start;
    if (isOneOfAt(text, end, "+-")) ++end;
    const size_t integerStart = end;
    end = skipDigits(text, end);
    bool hasDigits = end > integerStart;
    if (end < text.size() && text[end] == '.') {
        const size_t fractionStart = end + 1;
        end = skipDigits(text, fractionStart);
        hasDigits = hasDigits || end > fractionStart;
    }
    if (!hasDigits) return 0.0;
    if (isOneOfAt(text, end, "eE")) {
        size_t exponent = end + 1;
        if (isOneOfAt(text, exponent, "+-")) ++exponent;
        if (isDigitAt(text, exponent)) end = skipDigits(text, exponent);
    }
    return std::strtod(text.substr(start, end - start).c_str(), nullptr);
}

float narrowed(double value) {
    // Beyond the float range the value becomes an infinity of its sign, as IEEE narrowing does.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // 1e39, for example, becomes infinity here. The range is tested first because converting a
    // double beyond the float range is undefined in C++.
    if (value > kLargest) return std::numeric_limits<float>::infinity();
    if (value < -kLargest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

void XmlTableAttributes::addAttribute(std::string name, std::string value) {
    attributes.try_emplace(std::move(name), std::move(value));
}

std::string XmlTableAttributes::convertToString(std::string name) const {
    const auto it = attributes.find(name);
    return it == attributes.end() ? std::string() : it->second;
}

int XmlTableAttributes::convertToInt(std::string name) const {
    return gxtext::readInt(convertToString(std::move(name)));
}

float XmlTableAttributes::convertToFloat(std::string name) const {
    return narrowed(leadingDecimal(convertToString(std::move(name))));
}

bool XmlTableAttributes::convertToBool(std::string name) const {
    // "1" and "-1" are true through the number and "true" through the text; "0", "True" and an
    // absent attribute are false.
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(std::string fileName) {
    const engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(fileName);
    parseData(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

void XmlTable::parseData(const char* bytes, size_t size) {
    if (bytes == nullptr || size == 0) return;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // The parser's error state is not consulted: whatever it built is walked.
    document.Parse(bytes, size);
    const tinyxml2::XMLElement* root = document.FirstChildElement(kRootName);
    if (root == nullptr) return;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* first = element->FirstAttribute();
        // An element without attributes has nothing to be keyed by.
        if (first == nullptr) continue;
        auto row = std::make_unique<XmlTableAttributes>();
        for (const tinyxml2::XMLAttribute* attribute = first; attribute != nullptr; attribute = attribute->Next())
            row->addAttribute(attribute->Name(), attribute->Value());
        // When the key is already present, try_emplace leaves the new row unmoved and it is
        // deleted at the end of this pass.
        rows.try_emplace(first->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(std::string key) const {
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : it->second.get();
}
