/*
 * Reads a layout file into a JSON tree and builds the layer that fits its format. The tree belongs
 * to whoever called readJsonFromFile and must go back through disposeJson; create does this
 * whether or not the layer initialises. The preload scan uses the same readers from worker
 * threads.
 */
#include "android/log.h"
#include "engine/files/FileUtils.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJson1x.h"
#include "framework/GXLayerJson2x.h"
#include "skeleton/Json.h"

GXLayerJson* GXLayerJson::create(const std::string& file) {
    engine::Json* json = readJsonFromFile(file);
    if (!json) return nullptr;
    // The root's "widgetTree" key alone decides the format; any other JSON is taken as 2.x.
    GXLayerJson* layer = isJson1x(json) ? static_cast<GXLayerJson*>(new GXLayerJson1x()) : new GXLayerJson2x();
    // The tree is freed further down, so the layer must not keep pointers into it after
    // initialising.
    if (layer->initFromJson(json, file)) {
        layer->autorelease();
    } else {
        // The layer has not been autoreleased yet, so it is deleted directly.
        delete layer;
        layer = nullptr;
    }
    disposeJson(json);
    return layer;
}

std::string GXLayerJson::readJsonFileData(const std::string& file) {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    if (fullPath.empty()) return std::string();
    return files->getStringFromFile(fullPath);
}

engine::Json* GXLayerJson::readJsonFromFile(const std::string& file) {
    const std::string text = readJsonFileData(file);
    engine::Json* json = text.empty() ? nullptr : engine::Json_create(text.c_str());
    if (!json) {
        // For empty text the parser never ran, so its error would not describe this file.
        const std::string why = text.empty() ? std::string("missing or empty") : engine::Json_getError();
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "readJsonFromFile",
                            (file + ": " + why).c_str());
    }
    return json;
}

void GXLayerJson::disposeJson(engine::Json* json) { engine::Json_dispose(json); }

bool GXLayerJson::isJson1x(engine::Json* json) { return engine::Json_getItem(json, "widgetTree") != nullptr; }

engine::Json* GXLayerJson::Json_getItemAt(engine::Json* json, int index) { return engine::Json_getItemAt(json, index); }

bool GXLayerJson::Json_getBool(engine::Json* json, const char* key, bool defaultValue) {
    return engine::Json_getBool(json, key, defaultValue);
}
