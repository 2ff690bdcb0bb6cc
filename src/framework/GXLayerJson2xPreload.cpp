// The preload scan of 2.x layouts: the files a build of the layout would load, read on a worker.
#include <cstring>

#include "framework/GXLayerJson2x.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXUtils.h"
#include "skeleton/Json.h"

using engine::Json;
using engine::Json_getItem;

namespace {

/// An array member's elements, or none.
Json* firstElement(Json* json, const char* key) {
    // A value of another type under the key gives null too, so the callers' loops simply run zero
    // times.
    Json* array = Json_getItem(json, key);
    return array && array->type == engine::JsonType::Array ? array->child : nullptr;
}

}  // namespace

// The node tree and the animations sit side by side under Content.Content. A layout without
// ObjectData therefore still has its animation frames scanned.
void GXLayerJson2x::parseJsonPreloadRoot(Json* json, PreloadJsonResourceInfo* result) {
    Json* content = Json_getItem(Json_getItem(json, "Content"), "Content");
    if (Json* root = Json_getItem(content, "ObjectData")) parseJsonPreloadNode(root, result);
    parseJsonPreloadNodeAnimations(content, result);
}

void GXLayerJson2x::parseJsonPreloadNode(Json* json, PreloadJsonResourceInfo* result, int depth) {
    // The test comes before anything of the node is read, and it cuts off only this subtree;
    // siblings and the rest of the layout are still scanned.
    if (depth > kMaxObjectDepth) {
        logObject("parseJsonPreloadNode", std::string("object nested too deep, not preloaded: ") +
                                              engine::Json_getString(json, "Name", ""));
        return;
    }
    const int kind = getJsonNodeType(json);
    const bool standsApart = Json_getBool(json, "EditorOnly", false) || Json_getBool(json, "LayoutOnly", false);
    // Returning here drops the node's children as well as its own files. Nodes of other kinds with
    // either flag are scanned as usual.
    if (standsApart && (kind == JSON_NODE_SPRITE || kind == JSON_NODE_SKELETON)) return;
    switch (kind) {
        case JSON_NODE_LAYER:
        case JSON_NODE_SPRITE:
        case JSON_NODE_IMAGE_VIEW: parseJsonPreloadNodeFilePath(json, "FileData", result); break;
        case JSON_NODE_BUTTON:
            for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"})
                parseJsonPreloadNodeFilePath(json, key, result);
            break;
        case JSON_NODE_SKELETON:
            // The atlas name is derived from the skeleton's: "ui/hero.json" asks for
            // "ui/hero.atlas".
            if (const char* skeleton = parseJsonFilePath(Json_getItem(json, "JsonFile")))
                result->addSkeleton(skeleton, GXUtils::replace(skeleton, ".json", ".atlas"));
            break;
        case JSON_NODE_BMFONT:
            // Only the font's picture is recorded, not the font file: "num.fnt" gives "num.png",
            // which addTextureFile drops when no such file exists.
            if (const char* font = parseJsonFilePath(Json_getItem(json, "LabelBMFontFile_CNB")))
                result->addTextureFile(GXUtils::replace(font, ".fnt", ".png"));
            break;
        case JSON_NODE_LAYOUT:
            // Without an existence test: the nested request completes whatever it finds.
            if (const char* layout = parseJsonFilePath(Json_getItem(json, "FileData"))) result->layoutFiles.add(layout);
            break;
        default: break;
    }
    // This runs for kinds the switch ignores too, so a plain container still contributes the files
    // of its descendants.
    for (Json* child = firstElement(json, "Children"); child; child = child->next)
        parseJsonPreloadNode(child, result, depth + 1);
}

void GXLayerJson2x::parseJsonPreloadNodeFilePath(Json* json, const char* key, PreloadJsonResourceInfo* result) {
    if (const char* path = parseJsonFilePath(Json_getItem(json, key))) result->addTextureFile(path);
}

void GXLayerJson2x::parseJsonPreloadNodeAnimations(Json* content, PreloadJsonResourceInfo* result) {
    for (Json* track = firstElement(Json_getItem(content, "Animation"), "Timelines"); track; track = track->next) {
        // Only a track that animates FileData has frames that swap pictures. A track without a
        // Property compares as "" and is skipped.
        if (std::strcmp(engine::Json_getString(track, "Property", ""), "FileData") != 0) continue;
        for (Json* frame = firstElement(track, "Frames"); frame; frame = frame->next)
            parseJsonPreloadNodeFilePath(frame, "TextureFile", result);
    }
}
