/*
 * Loads an XML property list with tinyxml2 and converts its root dictionary to a ValueMap.
 * readDictionary and readElement call each other to descend through nested containers, passing the
 * depth along. A failure at any level returns false all the way up, and readPropertyList logs it
 * once with the path.
 */
#include "engine/textures/PropertyListReader.h"

#include <tinyxml2.h>

#include <cstring>
#include <string>

#include "base/Log.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

bool readElement(const tinyxml2::XMLElement* element, int depth, Value* out);

// Walks from key to key and takes the element right after each one as its value. A last key with
// nothing after it fails the whole read.
bool readDictionary(const tinyxml2::XMLElement* dict, int depth, ValueMap* out) {
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value) return false;
        Value read;
        if (!readElement(value, depth + 1, &read)) return false;
        out->set(key->GetText() ? key->GetText() : "", std::move(read));
    }
    return true;
}

// The root dictionary has depth 0 and its values depth 1, so an element at depth 64 is still read
// and one at 65 fails. This bounds the recursion on the stack.
bool readElement(const tinyxml2::XMLElement* element, int depth, Value* out) {
    if (depth > kMaxDepth) return false;
    const char* name = element->Name();
    // GetText gives null for an element without text, so an empty string element reads as "".
    const char* text = element->GetText() ? element->GetText() : "";
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        if (!readDictionary(element, depth, &map)) return false;
        *out = Value(std::move(map));
    } else if (std::strcmp(name, "array") == 0) {
        ValueVector items;
        for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
            Value read;
            if (!readElement(item, depth + 1, &read)) return false;
            items.push_back(std::move(read));
        }
        *out = Value(std::move(items));
    } else if (std::strcmp(name, "integer") == 0) {
        *out = Value(static_cast<int>(std::strtol(text, nullptr, 10)));
    } else if (std::strcmp(name, "real") == 0) {
        *out = Value(std::strtod(text, nullptr));
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        *out = Value(name[0] == 't');
    } else {
        *out = Value(std::string(text));
    }
    return true;
}

}  // namespace

bool readPropertyList(const std::string& path, ValueMap* out) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        log("property list: cannot read %s", path.c_str());
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // The plist wrapper is optional: a bare dict as document root is accepted too.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    // The root's entries go straight into out, so those read before a failure remain there.
    if (!root || std::strcmp(root->Name(), "dict") != 0 || !readDictionary(root, 0, out)) {
        log("property list: %s has no readable dictionary", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
