// The preload scan of 1.x layouts: the files a build of the layout would load, read on a worker.
#include <cstring>

#include "android/log.h"
#include "framework/GXLayerJson1x.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXUtils.h"
#include "skeleton/Json.h"

using engine::Json;
using engine::Json_getItem;

namespace {

// A missing value or one that is not an array counts as 0, so the caller can compare two lists
// without further checks.
int elementCount(Json* array) { return array && array->type == engine::JsonType::Array ? array->size : 0; }

/// The texture of the path option under the key, when it exists; a bitmap font asks for its picture.
void addOptionTexture(Json* options, const char* key, PreloadJsonResourceInfo* result, bool fontPicture = false) {
    const char* path = GXLayerJson1x::getJsonOptionsPath(options, key);
    if (!path) return;
    // With fontPicture, "titles/big.fnt" asks for "titles/big.png".
    result->addTextureFile(fontPicture ? GXUtils::replace(path, ".fnt", ".png") : std::string(path));
}

}  // namespace

// Sheets are used only if "textures" and "texturesPng" have the same, non-zero number of entries:
// 2 and 2 load both sheets, 2 and 1 fall back to the widgets' own pictures. With sheets in use,
// the tree is walked for skeletons only.
void GXLayerJson1x::parseJsonPreloadRoot(Json* json, const std::string& file, PreloadJsonResourceInfo* result) {
    Json* textures = Json_getItem(json, "texturesPng");
    const int sheets = elementCount(Json_getItem(json, "textures"));
    const bool useSheets = sheets > 0 && sheets == elementCount(textures);
    if (useSheets) {
        const std::string folder = GXUtils::getFilePath(file);
        // The sheet names are relative to the layout's folder. Entries that hold no string are
        // passed over.
        for (Json* texture = firstElement(textures); texture; texture = texture->next)
            if (texture->valueString) result->addTextureFile(folder + texture->valueString);
    }
    if (Json* root = Json_getItem(json, "widgetTree")) parseJsonPreloadNode(root, useSheets, result);
}

// Visits the tree depth first. A widget kind that names no files is still walked for its children.
void GXLayerJson1x::parseJsonPreloadNode(Json* json, bool skeletonsOnly, PreloadJsonResourceInfo* result, int depth) {
    Json* options = Json_getItem(json, "options");
    // Bounds the recursion: a widget past the limit is dropped together with everything below it.
    if (depth > kMaxWidgetDepth) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "parseJsonPreloadNode",
                            (std::string("widget nested too deep, not preloaded: ") +
                             engine::Json_getString(options, "name", ""))
                                .c_str());
        return;
    }
    const char* classname = engine::Json_getString(json, "classname", "");
    // Skeletons bring their own atlas, so they are collected whether or not the layout uses
    // sheets.
    if (std::strcmp(classname, "TRSpineView") == 0) {
        // Settings that do not parse count as none.
        const char* property = engine::Json_getString(options, "customProperty", nullptr);
        Json* settings = property ? engine::Json_create(property) : nullptr;
        const char* skeletonFile = engine::Json_getString(settings, "JsonFile", nullptr);
        const char* atlasFile = engine::Json_getString(settings, "AtlasFile", nullptr);
        // Both names are needed, as in readSkeletonOptions, and they are handed on before the tree
        // they point into is disposed.
        if (skeletonFile && atlasFile) result->addSkeleton(skeletonFile, atlasFile);
        engine::Json_dispose(settings);
    } else if (!skeletonsOnly) {
        if (std::strcmp(classname, "ImageView") == 0) {
            addOptionTexture(options, "fileNameData", result);
        } else if (std::strcmp(classname, "LabelBMFont") == 0) {
            addOptionTexture(options, "fileNameData", result, true);
        } else if (std::strcmp(classname, "Button") == 0) {
            // These are the picture keys readPictureOptions reads for a button; a key added there
            // has to be added here too.
            for (const char* key : {"normalData", "pressedData", "disabledData"}) addOptionTexture(options, key, result);
        }
    }
    for (Json* child = firstElement(Json_getItem(json, "children")); child; child = child->next)
        parseJsonPreloadNode(child, skeletonsOnly, result, depth + 1);
}
