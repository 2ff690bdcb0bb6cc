/*
 * Loads the message texts from one of two XML files, chosen by language name, each time the table
 * needs building.
 */
#include "config/MessageTemplate.h"

#include "config/XmlTable.h"

namespace {

std::string messageFileOf(const std::string& languageName) {
    return languageName == ConfigLanguageSetting::kChineseName ? "configXml/MessageTemplate_Chinese.xml"
                                                               : "configXml/MessageTemplate.xml";
}

}  // namespace

void MessageTemplate::InitData() {
    using Table = ConfigDataTemplateXml<MessageTemplate>;
    if (!Table::needsBuild()) return;
    XmlTable reader;
    // needsBuild has just recorded the current name, so the last loaded language is the one to
    // read.
    reader.parse(messageFileOf(Table::getLastLoadLanguage()));
    for (const auto& entry : *reader.queryAttributes())
        Table::add({entry.second->convertToString("Key"), entry.second->convertToString("Text")});
}
