// Readers of data files: property lists, the key-value store's file, the skeleton runtime's JSON tree and
// the framework's small text formats.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "config/XmlTable.h"
#include "skeleton/Json.h"

namespace fuzz {

// What parses also serialises to a fixed point.
void propertyList(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    (void)engine::FileUtils::getInstance()->getValueMapFromData(bytes, size);
    engine::Value value;
    std::string error;
    if (!engine::plist::parse(bytes, size, value, error)) {
        if (!value.isNull() || error.empty()) std::abort();
        return;
    }
    const std::string once = engine::plist::serialize(value);
    engine::Value again;
    if (!engine::plist::parse(once.data(), once.size(), again, error)) std::abort();
    if (engine::plist::serialize(again) != once) std::abort();
}

void storeFile(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = app().writablePath();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The store reads its file from the writable folder; an unreadable one is set aside there.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
    std::ofstream(folder / engine::UserDefault::kFileName, std::ios::binary).write(bytes.data(),
                                                                                 static_cast<std::streamsize>(size));
    engine::UserDefault* store = engine::UserDefault::reloadForTesting();
    for (const char* key : {"a", "key", "level", ""}) {
        (void)store->getBoolForKey(key);
        (void)store->getIntegerForKey(key);
        (void)store->getDoubleForKey(key);
        (void)store->getStringForKey(key);
    }
    engine::UserDefault::destroyInstance();
}

void jsonTree(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Json* root = engine::Json_create(text.c_str())) engine::Json_dispose(root);
}

// Every row's values through every conversion.
void xmlTable(const uint8_t* data, size_t size) {
    XmlTable table;
    table.parseData(reinterpret_cast<const char*>(data), size);
    for (const auto& row : *table.queryAttributes()) {
        for (const char* name : {"Key", "Text", "Value", ""}) {
            (void)row.second->convertToString(name);
            (void)row.second->convertToInt(name);
            (void)row.second->convertToFloat(name);
            (void)row.second->convertToBool(name);
        }
    }
}

// The input as a point, a colour, an index list, a permission list and separator splits, whole and in halves.
void textParsers(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& part : {text, text.substr(0, size / 2), text.substr(size / 2)}) {
        float x = 0.0f, y = 0.0f;
        GXUtils::parsePositionCString(part.c_str(), x, y);
        GXUtils::parsePositionString(part, x, y);
        (void)GXUtils::parseColorString(part);
        std::vector<int> numbers;
        GXUtils::parseIntString(part, numbers);
        (void)GXUtils::permission2Str(GXUtils::str2Permission(part));
        std::vector<std::string> pieces;
        GXUtils::split(part, ",|", pieces);
    }
}

}  // namespace fuzz
