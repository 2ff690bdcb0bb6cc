// The value rules of the 2.x format.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/GXLayerJson2x.h"
#include "skeleton/Json.h"

using engine::Json;
using engine::Json_getFloat;

namespace {

// One row of the table that maps an object's type name to the node kind to build.
struct KindOfType {
    const char* ctype;
    int kind;
};

// Several names may share a kind: panels, layers and single nodes all become plain layers and go
// through the same option reader. A name without a row here is an unknown type, and its object is
// skipped.
constexpr KindOfType kKinds[] = {
    {"SpriteObjectData", JSON_NODE_SPRITE},        {"TRSpriteObjectData", JSON_NODE_SPRITE},
    {"ImageViewObjectData", JSON_NODE_IMAGE_VIEW}, {"PanelObjectData", JSON_NODE_LAYER},
    {"LayerObjectData", JSON_NODE_LAYER},          {"SingleNodeObjectData", JSON_NODE_LAYER},
    {"TRSpineObjectData", JSON_NODE_SKELETON},     {"ButtonObjectData", JSON_NODE_BUTTON},
    {"TextObjectData", JSON_NODE_LABEL},           {"TextBMFontObjectData", JSON_NODE_BMFONT},
    {"ScrollViewObjectData", JSON_NODE_SCROLL_VIEW}, {"ListViewObjectData", JSON_NODE_LIST_VIEW},
    {"PageViewObjectData", JSON_NODE_PAGE_VIEW},   {"ParticleObjectData", JSON_NODE_PARTICLE},
    {"ProjectNodeObjectData", JSON_NODE_LAYOUT},   {"GameMapObjectData", JSON_NODE_TILED_MAP},
};

/// The two trimmed numbers of the keys, each `fallback` when missing.
engine::Vec2 parsePair(Json* json, const char* xKey, const char* yKey, float fallback) {
    // The fallback passes through the cut as well, which leaves the 0 and 1 used here unchanged.
    // Each key falls back on its own.
    return engine::Vec2(GXLayerJson2x::trimJsonFloat(Json_getFloat(json, xKey, fallback)),
                        GXLayerJson2x::trimJsonFloat(Json_getFloat(json, yKey, fallback)));
}

}  // namespace

int GXLayerJson2x::getJsonNodeType(Json* json) {
    const char* ctype = engine::Json_getString(json, "ctype", nullptr);
    // Must come before the loop, because strcmp may not be given a null pointer.
    if (!ctype) return JSON_NODE_NONE;
    for (const KindOfType& entry : kKinds)
        if (std::strcmp(entry.ctype, ctype) == 0) return entry.kind;
    return JSON_NODE_NONE;
}

// Cuts rather than rounds: 12.345 becomes 1234.5, then 1234, then 12.34, and -0.567 becomes -0.56.
float GXLayerJson2x::trimJsonFloat(float value) {
    // In floating point, so that values beyond the integer range stay defined; adding 0 turns -0 into 0.
    return std::trunc(value * 100.0f) / 100.0f + 0.0f;
}

uint8_t GXLayerJson2x::parseJsonByte(Json* json, const char* key, int defaultValue) {
    // Held to the range before the cast, which would otherwise wrap: 300 gives 255 instead of 44,
    // and -5 gives 0.
    return static_cast<uint8_t>(std::clamp(engine::Json_getInt(json, key, defaultValue), 0, 255));
}

engine::Vec2 GXLayerJson2x::parseJsonPosition(Json* json) { return parsePair(json, "X", "Y", 0.0f); }

engine::Size GXLayerJson2x::parseJsonSize(Json* json, bool* exists) {
    // Only the presence of the object counts, not its keys: an empty object reports true with a
    // size of (0, 0), and callers then apply that size.
    if (exists) *exists = json != nullptr;
    const engine::Vec2 size = parsePair(json, "X", "Y", 0.0f);
    return engine::Size(size.x, size.y);
}

engine::Vec2 GXLayerJson2x::parseJsonScale(Json* json) { return parsePair(json, "ScaleX", "ScaleY", 1.0f); }

// Reads the same keys as a scale but with 0 for a missing one, so the two functions cannot stand
// in for each other.
engine::Vec2 GXLayerJson2x::parseJsonAnchorPoint(Json* json) { return parsePair(json, "ScaleX", "ScaleY", 0.0f); }

engine::Color3B GXLayerJson2x::parseJsonColor(Json* json) {
    // Channels fall back one by one: an object with only "R" at 10 gives (10, 255, 255).
    return engine::Color3B(parseJsonByte(json, "R", 255), parseJsonByte(json, "G", 255), parseJsonByte(json, "B", 255));
}

engine::BlendFunc GXLayerJson2x::parseJsonBlendFunc(Json* json) {
    engine::BlendFunc blend;
    // Each factor has its own default, so an object with just one of the keys still gives a
    // complete pair.
    blend.src = static_cast<unsigned int>(engine::Json_getInt(json, "Src", 1));
    blend.dst = static_cast<unsigned int>(engine::Json_getInt(json, "Dst", 771));
    return blend;
}

const char* GXLayerJson2x::parseJsonFilePath(Json* json) {
    const char* path = engine::Json_getString(json, "Path", nullptr);
    // An empty path counts as none, which spares callers a second test before they load the file.
    return path && *path ? path : nullptr;
}

engine::TextHAlignment GXLayerJson2x::parseJsonTextHAlignment(Json* json) {
    // Left is expressed by the key's absence alone; once the key is there, the result is centre or
    // right.
    if (!json) return engine::TextHAlignment::LEFT;
    // The type is checked first so that valueString is compared only for strings; a number under
    // this key ends up as right.
    const bool centre = json->type == engine::JsonType::String && std::strcmp(json->valueString, "HT_Center") == 0;
    return centre ? engine::TextHAlignment::CENTER : engine::TextHAlignment::RIGHT;
}

engine::TextVAlignment GXLayerJson2x::parseJsonTextVAlignment(Json* json) {
    // The same scheme as the horizontal one: top needs the key to be absent, and a present value
    // that is not "VT_Center" gives bottom.
    if (!json) return engine::TextVAlignment::TOP;
    const bool centre = json->type == engine::JsonType::String && std::strcmp(json->valueString, "VT_Center") == 0;
    return centre ? engine::TextVAlignment::CENTER : engine::TextVAlignment::BOTTOM;
}
