/*
 * Builds the layer from a parsed 1.x file by two methods that call each other: readJsonNode
 * applies a widget's options and then walks its children, and createAndReadJsonNode makes each
 * child and hands it back to readJsonNode. Options come before children, so a parent's size and
 * anchor are set when its children are placed, and it enters the name table ahead of them. The
 * sheets are registered before the tree is read, and the animations are read last, because they
 * refer to nodes through the table.
 */
#include "framework/GXLayerJson1x.h"

#include <cstring>

#include "android/log.h"
#include "base/Ref.h"
#include "engine/textures/SpriteFrameCache.h"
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

struct KindOfClass {
    const char* classname;
    int kind;
};

// Names are compared exactly, including case. "ImageView" gives the sprite kind, not
// JSON_NODE_IMAGE_VIEW, and the kinds from 10 up do not come from this table, which is why
// readJsonNodeOptions has no case for them.
constexpr KindOfClass kKinds[] = {
    {"Panel", JSON_NODE_LAYER},         {"ImageView", JSON_NODE_SPRITE},     {"Button", JSON_NODE_BUTTON},
    {"Label", JSON_NODE_LABEL},         {"TRSpineView", JSON_NODE_SKELETON}, {"LabelBMFont", JSON_NODE_BMFONT},
    {"ScrollView", JSON_NODE_SCROLL_VIEW}, {"ListView", JSON_NODE_LIST_VIEW}, {"PageView", JSON_NODE_PAGE_VIEW},
};

int elementCount(Json* array) { return array && array->type == engine::JsonType::Array ? array->size : 0; }

/// The text of an array element; empty when it is no string.
std::string elementText(Json* array, int index) {
    const Json* element = engine::Json_getItemAt(array, index);
    return element && element->valueString ? element->valueString : "";
}

}  // namespace

GXLayerJson1x* GXLayerJson1x::create(const std::string& file) {
    return engine::autoreleaseIfInitialised(new GXLayerJson1x(),
                                            [&](GXLayerJson1x* layer) { return layer->initFromJsonFile(file); });
}

bool GXLayerJson1x::initFromJsonFile(const std::string& file) {
    Json* json = readJsonFromFile(file);
    if (!json) return false;
    const bool built = initFromJson(json, file);
    // The tree is freed whether or not the build worked, so nothing built from it may keep a
    // pointer into it.
    disposeJson(json);
    return built;
}

bool GXLayerJson1x::initFromJson(Json* json, const std::string& file) {
    if (!GXLayer::init()) return false;
    GXLayerJson::initFromJson(json, file);
    // Drops what an earlier build left; destroying the records releases their actions.
    animations_.clear();
    readingDepth_ = 0;

    Json* sheets = Json_getItem(json, "textures");
    Json* textures = Json_getItem(json, "texturesPng");
    const int count = elementCount(sheets);
    // Sheets and textures pair by index, so the counts must match: 2 and 2 turn sprite frames on,
    // 2 and 1 leave them off and register nothing. The first test keeps 0 and 0 from counting as a
    // pair.
    useSpriteFrames_ = count > 0 && count == elementCount(textures);
    if (useSpriteFrames_) {
        const std::string folder = GXUtils::getFilePath(file);
        for (int i = 0; i < count; ++i)
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(folder + elementText(sheets, i),
                                                                             folder + elementText(textures, i));
    }
    // The layer itself stands in for the root widget. The result is not checked: a root of unknown
    // class adds no widgets, and the build still returns true.
    readJsonNode(Json_getItem(json, "widgetTree"), this);
    readAllJsonAnimation(Json_getItem(json, "animation"));
    return true;
}

int GXLayerJson1x::getJsonNodeType(Json* json) {
    const char* classname = Json_getString(json, "classname", nullptr);
    if (!classname) return JSON_NODE_NONE;
    for (const KindOfClass& entry : kKinds)
        if (std::strcmp(entry.classname, classname) == 0) return entry.kind;
    return JSON_NODE_NONE;
}

const char* GXLayerJson1x::getJsonOptionsPath(Json* json, const char* key) {
    return Json_getString(Json_getItem(json, key), "path", nullptr);
}

engine::Node* GXLayerJson1x::createAndReadJsonNode(Json* json) {
    const int kind = getJsonNodeType(json);
    const std::string name = Json_getString(Json_getItem(json, "options"), "name", "");
    if (kind == JSON_NODE_NONE) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "createAndReadJsonNode",
                            ("unknown class " + std::string(Json_getString(json, "classname", "(none)")) +
                             " skipped: " + name)
                                .c_str());
        return nullptr;
    }
    // The root is not counted, as initFromJson reads it directly. Its children are checked at
    // depth 0, so 64 levels below the root are read and the 65th is skipped with its subtree.
    if (readingDepth_ >= kMaxWidgetDepth) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "createAndReadJsonNode",
                            ("widget nested too deep, skipped: " + name).c_str());
        return nullptr;
    }
    engine::Node* node = nullptr;
    // Skeletons and scroll kinds are made by their option readers, so for them a null node is
    // passed on and is no failure.
    if (kind != JSON_NODE_SKELETON && !isScrollKind(kind)) {
        node = createJsonNodeByType(name, kind, nullptr, nullptr, false);
        if (!node) return nullptr;
    }
    // Every early return lies above this line, so the counter is back at its old value whenever
    // the method ends.
    ++readingDepth_;
    node = readJsonNode(json, node);
    --readingDepth_;
    if (node) readJsonNodeCompleted(name, node);
    return node;
}

engine::Node* GXLayerJson1x::readJsonNode(Json* json, engine::Node* node) {
    int kind = JSON_NODE_NONE;
    // The option reader may return another node than the one passed in, so only the result is used
    // from here on. Null drops the children as well.
    node = readJsonNodeOptions(Json_getItem(json, "options"), node, &kind);
    if (!node) return nullptr;
    const engine::Vec2 origin = anchorOrigin(node);
    for (Json* child = firstElement(Json_getItem(json, "children")); child; child = child->next) {
        engine::Node* made = createAndReadJsonNode(child);
        if (!made) continue;
        node->addChild(made, made->getLocalZOrder());
        Json* options = Json_getItem(child, "options");
        // Replaces the raw position set by readJsonNodeOptions with one counted from the parent's
        // anchor point.
        made->setPosition(origin + engine::Vec2(Json_getFloat(options, "x", 0.0f), Json_getFloat(options, "y", 0.0f)));
        // The properties were saved before this shift, so the position has to be saved again.
        if (GXBase* base = GXBase::convertToGXBase(made)) base->saveCurrentPosition();
        // Runs only now, when the scroll layer's own children have been added by the recursion and
        // it stands in its parent.
        if (auto* scroll = dynamic_cast<GXScrollLayer*>(made)) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
    }
    // Needs all items in place. It also runs before the list's own initWithSubNodes, which the
    // parent's loop calls after this returns.
    if (kind == JSON_NODE_LIST_VIEW) shiftListItemsIntoView(node);
    return node;
}

Json* GXLayerJson1x::firstElement(Json* array) {
    return array && array->type == engine::JsonType::Array ? array->child : nullptr;
}

// A parent of 200 by 100 with anchor (0.5, 0.5) gives (100, 50), so a child with x 10 and y -20
// lands at (110, 30).
engine::Vec2 GXLayerJson1x::anchorOrigin(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(size.width * node->getAnchorPoint().x, size.height * node->getAnchorPoint().y);
}

engine::Node* GXLayerJson1x::readJsonNodeOptions(Json* options, engine::Node* node, int* outKind) {
    // The class is read from the options object here, while createAndReadJsonNode reads the
    // widget's own. A child needs a known one in both places, or it is skipped.
    const int kind = getJsonNodeType(options);
    if (outKind) *outKind = kind;
    const std::string name = Json_getString(options, "name", "");
    switch (kind) {
        case JSON_NODE_SPRITE:
        case JSON_NODE_BUTTON: node = readPictureOptions(options, node, kind); break;
        case JSON_NODE_LAYER: node = readPanelOptions(options, node); break;
        case JSON_NODE_SCROLL_VIEW:
        case JSON_NODE_LIST_VIEW:
        case JSON_NODE_PAGE_VIEW: node = readScrollOptions(options, name, kind); break;
        case JSON_NODE_LABEL: node = readLabelOptions(options, node); break;
        case JSON_NODE_SKELETON: node = readSkeletonOptions(options, name); break;
        case JSON_NODE_BMFONT: node = readBMFontOptions(options, node); break;
        default: node = nullptr; break;
    }
    if (!node) return nullptr;
    // These settings follow the kind's reader and so replace whatever it set for them, missing
    // keys included: scale then becomes 1 and the anchor the middle.
    node->setLocalZOrder(Json_getInt(options, "ZOrder", 0));
    node->setPosition(Json_getFloat(options, "x", 0.0f), Json_getFloat(options, "y", 0.0f));
    node->setScaleX(Json_getFloat(options, "scaleX", 1.0f));
    node->setScaleY(Json_getFloat(options, "scaleY", 1.0f));
    node->setAnchorPoint(
        engine::Vec2(Json_getFloat(options, "anchorPointX", 0.5f), Json_getFloat(options, "anchorPointY", 0.5f)));
    node->setRotation(Json_getFloat(options, "rotation", 0.0f));
    node->setTag(Json_getInt(options, "tag", 0));
    node->setVisible(Json_getBool(options, "visible", true));
    // The size counts only when "ignoreSize" is present and not the literal true; without the key
    // the skeleton's touch size is left alone.
    if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(node); skeleton && !Json_getBool(options, "ignoreSize", true))
        skeleton->setTouchAbleSize(
            engine::Size(Json_getFloat(options, "width", 0.0f), Json_getFloat(options, "height", 0.0f)));
    if (GXBase* base = GXBase::convertToGXBase(node)) base->saveCurrentProperties();
    // The layer is kept out of its own table, so looking up the root widget's name does not return
    // it.
    if (node != this) {
        addSubNode(name, node);
        node->setName(name);
    }
    return node;
}
