/*
 * Makes the engine node for a layout node kind and settles list items after the build.
 * createJsonNodeByType picks the class through createNodeOfKind and passes the result through
 * cascading, so nodes made this way hand their colour and opacity down to their children. A kind
 * without a class here gives null, which cascading lets through for the caller to handle.
 */
#include "base/Ref.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXButton.h"
#include "framework/GXHScrollLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSkeletonData.h"
#include "framework/GXSkeletonDataCache.h"
#include "framework/GXSprite.h"
#include "framework/GXVScrollLayer.h"

namespace {

/// A skeleton node on the cached data of the file when the cache holds it, else on the files themselves.
GXSkeletonAnimation* createSkeleton(const char* skeletonFile, const char* atlasFile) {
    if (!skeletonFile) return nullptr;
    const std::string atlas = atlasFile ? atlasFile : "";
    GXSkeletonData* cached = GXSkeletonDataCache::getInstance()->getSkeletonData(skeletonFile);
    // With nothing cached the node loads from the files, at scale 1; preloading the skeleton
    // beforehand avoids this path.
    if (!cached) return GXSkeletonAnimation::createWithFile(skeletonFile, atlas, 1.0f);
    GXSkeletonAnimation* node = GXSkeletonAnimation::createWithData(cached);
    if (node) {
        // createWithData is given only the data, so the node learns its file names here.
        node->setSkeletonDataFile(skeletonFile);
        node->setAtlasFile(atlas);
    }
    return node;
}

engine::Node* createNodeOfKind(int type, const char* file, const char* secondFile, bool horizontal) {
    switch (type) {
        case JSON_NODE_LAYER: return engine::createAutoreleased<GXLayer>();
        case JSON_NODE_SPRITE: return GXSprite::create();
        case JSON_NODE_BUTTON: return GXButton::create();
        case JSON_NODE_LABEL:
        case JSON_NODE_BMFONT: return engine::Label::create();
        case JSON_NODE_SKELETON: return createSkeleton(file, secondFile);
        case JSON_NODE_SCROLL_VIEW:
        case JSON_NODE_LIST_VIEW:
        case JSON_NODE_PAGE_VIEW:
            // The flag matters to the three scroll kinds only; the other kinds ignore it.
            if (horizontal) return GXHScrollLayer::create();
            return GXVScrollLayer::create();
        default: return nullptr;
    }
}

}  // namespace

engine::Node* GXLayerJson::cascading(engine::Node* node) {
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

engine::Node* GXLayerJson::createJsonNodeByType(const std::string&, int type, const char* file,
                                                const char* secondFile, bool flag) {
    return cascading(createNodeOfKind(type, file, secondFile, flag));
}

bool GXLayerJson::isScrollKind(int kind) {
    return kind == JSON_NODE_SCROLL_VIEW || kind == JSON_NODE_LIST_VIEW || kind == JSON_NODE_PAGE_VIEW;
}

// Moves a vertical list's items down together when the first one sticks out above the list.
// Horizontal lists, empty lists and nodes that are not scroll layers are left alone.
void GXLayerJson::shiftListItemsIntoView(engine::Node* node) {
    auto* list = dynamic_cast<GXScrollLayer*>(node);
    if (!list || list->isHScrollbox() || list->getChildren().empty()) return;
    const engine::Node* first = list->getChildren().front();
    // The top edge depends on the anchor: y 900, height 100 and anchor 0.5 give 950. In a list 800
    // high the overhang is 150, so every item moves down by 150.
    const float top = first->getPositionY() + first->getContentSize().height * (1.0f - first->getAnchorPoint().y);
    const float overhang = top - list->getContentSize().height;
    // Written as a negation so that a NaN overhang also stops here instead of spreading to the
    // positions.
    if (!(overhang > 0.0f)) return;
    for (engine::Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - overhang);
        // This must follow the move, or the saved position would be the one from before the shift.
        if (GXBase* base = GXBase::convertToGXBase(child)) base->saveCurrentPosition();
    }
}
