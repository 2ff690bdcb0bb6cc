#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

/// One row of an XML table: attribute name to value, with conversions of the values.
class XmlTableAttributes {
public:
    /// Attribute name to value, in byte-wise name order.
    using AttributeMap = std::map<std::string, std::string>;

    /// An empty row.
    XmlTableAttributes() = default;

    /// Stores the attribute unless the row already holds the name: the first value of a name wins.
    void addAttribute(std::string name, std::string value);

    /// The attribute's value; "" when the row has no attribute of that name.
    std::string convertToString(std::string name) const;
    /// The decimal integer at the start of the value (blanks, sign, digits), clamped to the int range;
    /// 0 when the value is missing or does not begin with a number.
    int convertToInt(std::string name) const;
    /// The decimal number at the start of the value (sign, digits, point, exponent), read as a double
    /// and narrowed; 0 when the value is missing or does not begin with a number.
    float convertToFloat(std::string name) const;
    /// True when `convertToInt` is not 0 or the value is exactly "true".
    bool convertToBool(std::string name) const;

private:
    AttributeMap attributes;
};

/// The rows of an XML table file: each child element of the root "XML_TABLE" is a row of its
/// attributes, keyed by the value of its first attribute. Main thread only.
class XmlTable {
public:
    /// Row key to row, in byte-wise key order; the table owns the rows.
    using RowMap = std::map<std::string, std::unique_ptr<XmlTableAttributes>>;

    /// An empty table.
    XmlTable() = default;
    XmlTable(const XmlTable&) = delete;
    XmlTable& operator=(const XmlTable&) = delete;
    /// Deletes every row.
    virtual ~XmlTable() = default;

    /// Reads the file through the engine's search paths and adds its rows; a missing, empty or
    /// foreign file adds none, and keys already present keep their rows.
    void parse(std::string fileName);
    /// Adds the rows of a table document held in memory, as `parse` does with a file's bytes.
    /// Safe on any bytes; `bytes` may be null when `size` is 0.
    void parseData(const char* bytes, size_t size);

    /// The rows by key; they stay owned by the table and live until it is destroyed.
    const RowMap* queryAttributes() const { return &rows; }
    /// The row of the key, or null when there is none.
    const XmlTableAttributes* queryAttribute(std::string key) const;

private:
    RowMap rows;
};
