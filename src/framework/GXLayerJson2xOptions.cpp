// The option readers of the object kinds.
#include <cstring>

#include "engine/Layer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson2x.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "skeleton/Json.h"

using engine::Json;
using engine::Json_getFloat;
using engine::Json_getInt;
using engine::Json_getItem;
using engine::Json_getString;

namespace {

/// The four cap-inset keys of nine-slice pictures.
engine::Rect parseCapInsets(Json* json) {
    // The four numbers are taken as they stand, without the two-decimal cut that sizes and
    // positions get. A missing key counts as 0, so an object with none of the keys gives an empty
    // rectangle.
    return engine::Rect(Json_getFloat(json, "Scale9OriginX", 0.0f), Json_getFloat(json, "Scale9OriginY", 0.0f),
                        Json_getFloat(json, "Scale9Width", 0.0f), Json_getFloat(json, "Scale9Height", 0.0f));
}

// Null stands for a missing key, a missing "Path" and an empty one alike, so callers need a single
// test. The pointer leads into the JSON tree and must not be kept beyond it.
const char* filePath(Json* json, const char* key) { return GXLayerJson2x::parseJsonFilePath(Json_getItem(json, key)); }

/// The colour or gradient background of "ComboBoxIndex" 1 or 2 at the size; null for any other value.
engine::LayerColor* createColorBackground(Json* json, const engine::Size& size) {
    // Both kinds of background use this alpha, so the two ends of a gradient are equally opaque.
    const uint8_t alpha = GXLayerJson2x::parseJsonByte(json, "BackColorAlpha", 255);
    switch (Json_getInt(json, "ComboBoxIndex", 0)) {
        case 1:
            return engine::LayerColor::create(
                engine::Color4B(GXLayerJson2x::parseJsonColor(Json_getItem(json, "SingleColor")), alpha), size.width,
                size.height);
        case 2: {
            // The gradient is created without a size, which is why it is set afterwards.
            // "ColorVector" follows the scale rule, where a missing component counts as 1: without
            // the key the direction is (1, 1), a diagonal.
            engine::LayerGradient* gradient = engine::LayerGradient::create(
                engine::Color4B(GXLayerJson2x::parseJsonColor(Json_getItem(json, "FirstColor")), alpha),
                engine::Color4B(GXLayerJson2x::parseJsonColor(Json_getItem(json, "EndColor")), alpha),
                GXLayerJson2x::parseJsonScale(Json_getItem(json, "ColorVector")));
            if (gradient) gradient->setContentSize(size);
            return gradient;
        }
        default: return nullptr;
    }
}

/// The picture background of "FileData": nine-slice with "Scale9Enable", else a plain sprite; null without.
engine::Node* createPictureBackground(Json* json, const engine::Size& size) {
    const char* file = filePath(json, "FileData");
    if (!file) return nullptr;
    // A plain sprite keeps the size of its picture; the given size matters to the nine-slice
    // branch alone.
    if (!GXLayerJson2x::Json_getBool(json, "Scale9Enable", false)) return engine::Sprite::create(file);
    engine::Scale9Sprite* sliced = engine::Scale9Sprite::create(file);
    if (sliced) {
        sliced->setScale9Enabled(true);
        sliced->setContentSize(size);
        sliced->setCapInsets(parseCapInsets(json));
    }
    return sliced;
}

/// "EditorOnly" drops the object, "LayoutOnly" puts a plain node in its place; false to read on.
bool standsApart(Json* json, engine::Node** node) {
    // Tested first, so an object with both flags set is dropped rather than replaced. On true,
    // *node is the reader's final answer; on false it has not been touched.
    if (GXLayerJson2x::Json_getBool(json, "EditorOnly", false)) {
        *node = nullptr;
        return true;
    }
    if (GXLayerJson2x::Json_getBool(json, "LayoutOnly", false)) {
        *node = engine::Node::create();
        return true;
    }
    return false;
}

}  // namespace

engine::Node* GXLayerJson2x::readJsonNodeOptionsLayer(Json* json, engine::Node* node) {
    // Any node that is not a GXLayer goes back unchanged. The scroll layer reader also calls this
    // method, to give its own node the size, clip area and backgrounds.
    auto* layer = dynamic_cast<GXLayer*>(node);
    if (!layer) return node;
    bool sized = false;
    const engine::Size parsed = parseJsonSize(Json_getItem(json, "Size"), &sized);
    // Without a "Size" object the layer keeps the content size it has, while the clip area and the
    // backgrounds below work with a zero size.
    if (sized) layer->setContentSize(parsed);
    const engine::Size size = sized ? parsed : engine::Size::ZERO;
    if (Json_getBool(json, "ClipAble", false))
        layer->setClipArea(engine::Rect(0.0f, 0.0f, size.width, size.height), false);
    // The protected node's children are placed by this point: a layer of 640 by 960 puts them at
    // (320, 480).
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    if (engine::LayerColor* colour = createColorBackground(json, size)) {
        // The anchor has to count in the placement, or the centre point set below would not be the
        // middle of the colour.
        colour->setIgnoreAnchorPointForPosition(false);
        colour->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        colour->setPosition(centre);
        layer->getProtectedNode()->addChild(colour, 0, LAYOUT_BACKGROUND_TAG);
    }
    // Colour and picture do not exclude each other. When an object has both, the picture is added
    // second, with the same z-order and tag.
    if (engine::Node* picture = createPictureBackground(json, size)) {
        picture->setPosition(centre);
        layer->getProtectedNode()->addChild(picture, 0, LAYOUT_BACKGROUND_TAG);
    }
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsSprite(Json* json, engine::Node* node) {
    // The image view and button readers come through here too, so the two flags work for them as
    // well. The node handed in is then given up for null or a plain node.
    if (standsApart(json, &node)) return node;
    auto* sprite = dynamic_cast<GXSprite*>(node);
    if (!sprite) return node;
    // A picture that cannot be loaded leaves the sprite empty.
    if (const char* file = filePath(json, "FileData")) sprite->initWithFile(file, true);
    // These three are set with or without a picture. Missing keys therefore switch the flips off
    // and set the default blend factors 1 and 771.
    sprite->setFlippedX(Json_getBool(json, "FlipX", false));
    sprite->setFlippedY(Json_getBool(json, "FlipY", false));
    sprite->setBlendFunc(parseJsonBlendFunc(Json_getItem(json, "BlendFunc")));
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsImageView(Json* json, engine::Node* node) {
    node = readJsonNodeOptionsSprite(json, node);
    // The cast is made on the returned node, not on the one passed in: after "EditorOnly" it is
    // null and after "LayoutOnly" a plain node. Both fail the cast and are handed on untouched.
    auto* view = dynamic_cast<GXSpriteImageView*>(node);
    if (!view) return node;
    bool sized = false;
    const engine::Size size = parseJsonSize(Json_getItem(json, "Size"), &sized);
    if (sized) view->setContentSize(size);
    // The cap insets are read only when slicing is on; otherwise the four keys have no effect.
    if (Json_getBool(json, "Scale9Enable", false)) {
        view->setCapInsets(parseCapInsets(json));
        view->setScale9Enabled(true);
    }
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsButton(Json* json, engine::Node* node) {
    // The options build up in layers: sprite first, then image view, then button. As in the image
    // view reader, the result must be cast again because the flags may have replaced the node.
    node = readJsonNodeOptionsImageView(json, node);
    auto* button = dynamic_cast<GXButton*>(node);
    if (!button) return node;
    // This is read after the inherited "FileData", so when an object has both, the normal picture
    // is the one loaded last. Its name is also stored beside the other state names.
    const char* normal = filePath(json, "NormalFileData");
    if (normal) {
        button->initWithFile(normal, true);
        button->setNormalFileName(normal);
    }
    if (const char* disabled = filePath(json, "DisabledFileData")) button->setDisabledFileName(disabled);
    // With "a.png" as normal and "b.png" as pressed picture the move effect is switched off. It
    // stays when both paths are equal or when there is no normal picture to compare with.
    if (const char* pressed = filePath(json, "PressedFileData")) {
        button->setSelectedFileName(pressed);
        // A pressed picture of its own is the feedback.
        if (normal && std::strcmp(normal, pressed) != 0) button->noClickMoveEffect();
    }
    const std::string text = Json_getString(json, "ButtonText", "");
    const engine::Color3B colour = parseJsonColor(Json_getItem(json, "TextColor"));
    const auto fontSize = static_cast<float>(Json_getInt(json, "FontSize", 14));
    // A font file goes in together with text, size and colour in one call. Without one, the same
    // three values are set one by one and no font is named. A missing "TextColor" gives white.
    if (const char* font = filePath(json, "FontResource")) {
        button->setTitle(text, font, fontSize, colour);
    } else {
        button->setTitle(text);
        button->setTitleFontSize(fontSize);
        button->setTitleColor(colour);
    }
    // A button without "DisplayState" is enabled.
    button->setEnabled(Json_getBool(json, "DisplayState", true), true);
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsLabel(Json* json, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    // Dimensions need both the flag and a "Size" object; with either missing the label's
    // dimensions are left alone.
    if (Json_getBool(json, "IsCustomSize", false)) {
        bool sized = false;
        const engine::Size size = parseJsonSize(Json_getItem(json, "Size"), &sized);
        if (sized) label->setDimensions(size.width, size.height);
    }
    label->setHorizontalAlignment(parseJsonTextHAlignment(Json_getItem(json, "HorizontalAlignmentType")));
    label->setVerticalAlignment(parseJsonTextVAlignment(Json_getItem(json, "VerticalAlignmentType")));
    const auto fontSize = static_cast<float>(Json_getInt(json, "FontSize", 14));
    // The outline belongs to the font file branch: for a label without "FontResource" the outline
    // keys are not even read.
    if (const char* font = filePath(json, "FontResource")) {
        label->setTTFConfig(engine::TTFConfig(font, fontSize));
        if (Json_getBool(json, "OutlineEnabled", false))
            label->enableOutline(engine::Color4B(parseJsonColor(Json_getItem(json, "OutlineColor")), 255),
                                 Json_getInt(json, "OutlineSize", 1));
    } else {
        label->setSystemFontSize(fontSize);
    }
    // Missing offsets count as 2 and -2. The offsets are read as whole numbers, and the shadow
    // colour is fully opaque.
    if (Json_getBool(json, "ShadowEnabled", false)) {
        const engine::Size offset(static_cast<float>(Json_getInt(json, "ShadowOffsetX", 2)),
                                  static_cast<float>(Json_getInt(json, "ShadowOffsetY", -2)));
        label->enableShadow(engine::Color4B(parseJsonColor(Json_getItem(json, "ShadowColor")), 255), offset, 0);
    }
    // Alpha is fixed at 255 here, since an object's opacity is read with the general options. A
    // missing "CColor" gives white.
    label->setTextColor(engine::Color4B(parseJsonColor(Json_getItem(json, "CColor")), 255));
    // The null default tells a missing key from an empty text: the first leaves the label's string
    // alone, the second sets it to empty.
    if (const char* text = Json_getString(json, "LabelText", nullptr)) label->setString(text);
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsBMFont(Json* json, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) return node;
    // Font and text are independent: either key may be missing, and the label then keeps what it
    // has for that part.
    if (const char* font = filePath(json, "LabelBMFontFile_CNB")) label->setBMFontFilePath(font, engine::Vec2::ZERO);
    if (const char* text = Json_getString(json, "LabelText", nullptr)) label->setString(text);
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsSpine(Json* json, const std::string& name) {
    engine::Node* node = nullptr;
    // This reader makes its own node, so the flags are checked before a skeleton is loaded. An
    // "EditorOnly" or "LayoutOnly" object costs no file access here.
    if (standsApart(json, &node)) return node;
    const char* skeletonFile = filePath(json, "JsonFile");
    if (!skeletonFile) {
        logObject("readJsonNodeOptionsSpine", "skeleton without JsonFile skipped: " + name);
        return nullptr;
    }
    // The atlas is found by name alone: "ui/hero.json" leads to "ui/hero.atlas". The string must
    // live through the call below, which gets a pointer into it.
    const std::string atlasFile = GXUtils::replace(skeletonFile, ".json", ".atlas");
    node = createJsonNodeByType(name, JSON_NODE_SKELETON, skeletonFile, atlasFile.c_str(), false);
    auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(node);
    if (!skeleton) return node;
    const std::string skin = Json_getString(json, "Skin", "");
    if (!skin.empty()) skeleton->setSkin(skin);
    const std::string animation = Json_getString(json, "Animation", "");
    // "AutoPlay" and "Loop" both count as true when missing, so naming an animation is enough to
    // have it run in a loop. Without a name nothing is played.
    if (Json_getBool(json, "AutoPlay", true) && !animation.empty())
        skeleton->playAnimation(animation, Json_getBool(json, "Loop", true), 0);
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsScrollLayer(Json* json, const std::string& name, int kind) {
    const char* directionKey = kind == JSON_NODE_SCROLL_VIEW ? "ScrollDirectionType" : "DirectionType";
    // Only the exact value "Vertical" gives a vertical layer. A missing key, or another spelling
    // such as "vertical", gives a horizontal one, because values are compared with regard to case.
    const bool horizontal = std::strcmp(Json_getString(json, directionKey, ""), "Vertical") != 0;
    engine::Node* node = createJsonNodeByType(name, kind, nullptr, nullptr, horizontal);
    auto* scroll = dynamic_cast<GXScrollLayer*>(node);
    if (!scroll) return node;
    readJsonNodeOptionsLayer(json, scroll);
    // The layer options must be read before this test, since they are what puts backgrounds into
    // the protected node.
    if (scroll->hasProtectedNode()) scroll->lockLayerJsonBackground();
    scroll->setPageMode(kind == JSON_NODE_PAGE_VIEW);
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsParticle(Json* json, const std::string& name) {
    engine::Node* node = createJsonNodeByType(name, JSON_NODE_PARTICLE, filePath(json, "FileData"), nullptr, false);
    auto* particles = dynamic_cast<engine::ParticleSystem*>(node);
    // The cast catches a null node and one of another class alike; in both cases the object is
    // logged and dropped with its subtree.
    if (!particles) {
        logObject("readJsonNodeOptionsParticle", "particle system not made, skipped: " + name);
        return nullptr;
    }
    // Set even when the key is missing, so the factors 1 and 771 then replace those the system was
    // created with.
    particles->setBlendFunc(parseJsonBlendFunc(Json_getItem(json, "BlendFunc")));
    return node;
}

engine::Node* GXLayerJson2x::readJsonNodeOptionsTMXTiledMap(Json* json, const std::string& name) {
    engine::Node* node = createJsonNodeByType(name, JSON_NODE_TILED_MAP, filePath(json, "FileData"), nullptr, false);
    // No cast is needed, as no option is set on the map here. The null is passed on after the log
    // line and skips the object.
    if (!node) logObject("readJsonNodeOptionsTMXTiledMap", "tiled map not made, skipped: " + name);
    return node;
}
