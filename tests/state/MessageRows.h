#pragma once
// Message rows of the fixture message tables.

#include <string>
#include <utility>
#include <vector>

#include "support/TestApp.h"

namespace statetest {

/// Writes the rows (key, text) as the message table of every language.
inline void writeMessages(const testsupport::TestApp& app, const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_TABLE>\n";
    for (const auto& [key, text] : rows)
        table += "  <MessageTemplate Key=\"" + key + "\" Text=\"" + text + "\"/>\n";
    table += "</XML_TABLE>\n";
    for (const char* file : {"configXml/MessageTemplate.xml", "configXml/MessageTemplate_Chinese.xml"})
        app.writeAsset(file, table);
}

}  // namespace statetest
