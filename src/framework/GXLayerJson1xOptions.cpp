// The option readers of the 1.x widget kinds.
#include <algorithm>
#include <cmath>

#include "android/log.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson1x.h"
#include "framework/GXLayerJson2x.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Json.h"

using engine::Json;
using engine::Json_getFloat;
using engine::Json_getInt;
using engine::Json_getString;

namespace {

/// "colorR", "colorG", "colorB" (each 255).
engine::Color3B parseColor(Json* options) {
    return engine::Color3B(GXLayerJson2x::parseJsonByte(options, "colorR", 255),
                           GXLayerJson2x::parseJsonByte(options, "colorG", 255),
                           GXLayerJson2x::parseJsonByte(options, "colorB", 255));
}

uint8_t parseOpacity(Json* options) { return GXLayerJson2x::parseJsonByte(options, "opacity", 255); }

/// "width", "height".
engine::Size parseSize(Json* options) {
    return engine::Size(Json_getFloat(options, "width", 0.0f), Json_getFloat(options, "height", 0.0f));
}

/// Whether the widget takes its size from "width" and "height" instead of its content.
bool isSized(Json* options) { return !GXLayerJson::Json_getBool(options, "ignoreSize", true); }

/// The engine's alignment number held to its range (0 to 2).
int parseAlignment(Json* options, const char* key) { return std::clamp(Json_getInt(options, key, 1), 0, 2); }

// The text is passed as an argument and not as the format, so a percent sign in a name is printed
// as it is.
void logSkipped(const char* function, const std::string& text) {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", function, text.c_str());
}

}  // namespace

void GXLayerJson1x::loadPicture(GXSprite* sprite, const char* path) const {
    // A picture that cannot be loaded leaves the sprite empty.
    if (!path) return;
    // The path is the name of a sprite frame or of a picture file, decided for the whole layout
    // and not for each widget. Frames must be loaded before a widget asks for them.
    if (useSpriteFrames_) sprite->initWithSpriteFrameName(path);
    else sprite->initWithFile(path, true);
}

// Serves the widgets built on GXSprite, buttons included. The picture is loaded before the colour,
// flips and size are set, so that these are applied to the loaded sprite. A node of another class
// comes back unchanged.
engine::Node* GXLayerJson1x::readPictureOptions(Json* options, engine::Node* node, int kind) {
    auto* sprite = dynamic_cast<GXSprite*>(node);
    if (!sprite) return node;
    auto* button = dynamic_cast<GXButton*>(node);
    if (kind == JSON_NODE_SPRITE) {
        loadPicture(sprite, getJsonOptionsPath(options, "fileNameData"));
    } else if (button) {
        const char* normal = getJsonOptionsPath(options, "normalData");
        loadPicture(button, normal);
        if (normal) button->setNormalFileName(normal);
        // A button with a pressed picture shows the press by that picture, so the move effect is
        // turned off for it.
        if (const char* pressed = getJsonOptionsPath(options, "pressedData")) {
            button->setSelectedFileName(pressed);
            button->noClickMoveEffect();
        }
        if (const char* disabled = getJsonOptionsPath(options, "disabledData")) button->setDisabledFileName(disabled);
        const char* text = Json_getString(options, "text", nullptr);
        const char* font = Json_getString(options, "fontName", nullptr);
        // A title needs both its text and its font; with one of them missing the button stays
        // without a title, while size and colour fall back to 20 and white.
        if (text && font)
            button->setTitle(text, font, Json_getFloat(options, "fontSize", 20.0f),
                             engine::Color3B(GXLayerJson2x::parseJsonByte(options, "textColorR", 255),
                                             GXLayerJson2x::parseJsonByte(options, "textColorG", 255),
                                             GXLayerJson2x::parseJsonByte(options, "textColorB", 255)));
    }
    sprite->setColor(parseColor(options));
    sprite->setOpacity(parseOpacity(options));
    sprite->setFlippedX(Json_getBool(options, "flipX", false));
    sprite->setFlippedY(Json_getBool(options, "flipY", false));
    // The size in the file replaces the picture's own only when "ignoreSize" is false; without
    // that key the picture decides.
    if (isSized(options)) sprite->setContentSize(parseSize(options));
    return node;
}

engine::Node* GXLayerJson1x::readPanelOptions(Json* options, engine::Node* node) {
    auto* layer = dynamic_cast<GXLayer*>(node);
    if (!layer) return node;
    const engine::Size size = parseSize(options);
    layer->setContentSize(size);
    // The clip area starts at the layer's own corner and spans the size just set, so children are
    // cut at the panel's edges.
    if (Json_getBool(options, "clipAble", false))
        layer->setClipArea(engine::Rect(0.0f, 0.0f, size.width, size.height), false);
    return node;
}

// Makes the node itself, because the direction must be known at creation. One reader serves the
// scroll kinds, which differ here only in the kind passed on and in page mode.
engine::Node* GXLayerJson1x::readScrollOptions(Json* options, const std::string& name, int kind) {
    // Only 1 gives a vertical view; 2, a missing key or another number gives a horizontal one.
    const bool horizontal = Json_getInt(options, "direction", 2) != 1;
    engine::Node* node = createJsonNodeByType(name, kind, nullptr, nullptr, horizontal);
    auto* scroll = dynamic_cast<GXScrollLayer*>(node);
    if (!scroll) return node;
    scroll->setContentSize(parseSize(options));
    if (Json_getBool(options, "editorClipAble", false)) scroll->setClipArea(engine::Rect::ZERO, false);
    scroll->setPageMode(kind == JSON_NODE_PAGE_VIEW);
    return node;
}

// Works on a copy of the label's font settings and hands it back at the end, so that size and font
// change together and settings the file does not name keep their values.
engine::Node* GXLayerJson1x::readLabelOptions(Json* options, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    engine::TTFConfig config = label->getTTFConfig();
    // Fractions are cut off, and the area counts only if both sides are then non-zero: 120.9 by 40
    // sets 120 by 40, while 0.7 by 40 sets nothing.
    const float width = std::trunc(Json_getFloat(options, "areaWidth", 0.0f));
    const float height = std::trunc(Json_getFloat(options, "areaHeight", 0.0f));
    if (width != 0.0f && height != 0.0f) label->setDimensions(width, height);
    // The text colour stays fully opaque; transparency comes from the node's opacity alone, so it
    // is not applied twice.
    label->setTextColor(engine::Color4B(parseColor(options), 255));
    label->setOpacity(parseOpacity(options));
    config.fontSize = Json_getFloat(options, "fontSize", 20.0f);
    if (const char* font = Json_getString(options, "fontName", nullptr)) config.fontFilePath = font;
    // The number is held to its range before the cast, so the enum never receives a value it does
    // not define: 7 becomes 2 and a missing key becomes 1.
    label->setHorizontalAlignment(static_cast<engine::TextHAlignment>(parseAlignment(options, "hAlignment")));
    label->setVerticalAlignment(static_cast<engine::TextVAlignment>(parseAlignment(options, "vAlignment")));
    if (const char* text = Json_getString(options, "text", nullptr)) label->setString(text);
    label->setTTFConfig(config);
    return node;
}

// The skeleton's settings are a JSON text held inside the "customProperty" string, so they are
// parsed as a second document. The node is made only when that names both a skeleton and an atlas;
// otherwise the result is null and the skip is logged.
engine::Node* GXLayerJson1x::readSkeletonOptions(Json* options, const std::string& name) {
    const char* property = Json_getString(options, "customProperty", nullptr);
    // Settings that do not parse count as none.
    Json* settings = property ? engine::Json_create(property) : nullptr;
    const char* skeletonFile = Json_getString(settings, "JsonFile", nullptr);
    const char* atlasFile = Json_getString(settings, "AtlasFile", nullptr);
    engine::Node* node = nullptr;
    if (!skeletonFile || !atlasFile) {
        logSkipped("readSkeletonOptions", "skeleton without JsonFile or AtlasFile skipped: " + name);
    } else {
        node = createJsonNodeByType(name, JSON_NODE_SKELETON, skeletonFile, atlasFile, false);
        if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(node)) {
            const std::string skin = Json_getString(settings, "Skin", "");
            // The skin goes on before the animation starts, so the animation does not begin in
            // another one. An empty name leaves the skeleton's skin as it is.
            if (!skin.empty()) skeleton->setSkin(skin);
            const std::string animation = Json_getString(settings, "Animation", "");
            if (!animation.empty()) skeleton->playAnimation(animation, Json_getBool(settings, "AniLoop", false), 0);
        } else {
            logSkipped("readSkeletonOptions", std::string("skeleton not made, skipped: ") + skeletonFile);
        }
    }
    // The two file names point into this tree, so it can be disposed only after their last use,
    // the log line above included.
    engine::Json_dispose(settings);
    return node;
}

engine::Node* GXLayerJson1x::readBMFontOptions(Json* options, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    label->setColor(parseColor(options));
    label->setOpacity(parseOpacity(options));
    if (const char* font = getJsonOptionsPath(options, "fileNameData")) label->setBMFontFilePath(font, engine::Vec2::ZERO);
    // A missing text empties the label here, whereas readLabelOptions leaves the label's text
    // alone.
    label->setString(Json_getString(options, "text", ""));
    if (isSized(options)) label->setContentSize(parseSize(options));
    return node;
}
