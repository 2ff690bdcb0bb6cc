/*
 * Sets up the sticker layer, captures the shape of its area and answers the questions the other
 * methods ask about points, lists and limits. Both forms of init end in initContainer, which needs
 * the content size already set because the container copies it. In the node form the area is drawn
 * once into an image, and later point tests read that image, not the node. Stickers are tracked
 * twice: as children of the container, which gives drawing and saving, and in per-category lists,
 * which give order and limits. A sticker in its throwing flight is still in the container but no
 * longer in a list, so the two counts can differ.
 */
#include "pages/DecorationLayer.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "state/HVUtils.h"

namespace {

/// One local z-order above the area node puts the stickers over it.
constexpr int kAboveArea = 1;
/// Beyond any texture side; also keeps the cast to int defined.
constexpr float kLargestMaskSide = 1 << 16;

/// A mask side in whole pixels; 0, which no render texture takes, for NaN and sides beyond any texture.
int maskSide(float side) { return side >= 0.0f && side < kLargestMaskSide ? static_cast<int>(side) : 0; }

/// The node's placement that the mask capture moves, put back when it goes.
class AreaPlacementScope {
public:
    // Reads the placement on construction, so the scope has to open before the first setter
    // touches the node. The node is not retained and must outlive the scope.
    explicit AreaPlacementScope(engine::Node* node)
        : node_(node),
          position_(node->getPosition()),
          ignoreAnchor_(node->isIgnoreAnchorPointForPosition()),
          anchor_(node->getAnchorPoint()) {}
    ~AreaPlacementScope() {
        node_->setPosition(position_);
        node_->setIgnoreAnchorPointForPosition(ignoreAnchor_);
        node_->setAnchorPoint(anchor_);
    }
    // A copy would put the placement back a second time, possibly after the node has been moved on
    // purpose.
    AreaPlacementScope(const AreaPlacementScope&) = delete;
    AreaPlacementScope& operator=(const AreaPlacementScope&) = delete;

private:
    engine::Node* node_;
    engine::Vec2 position_;
    bool ignoreAnchor_;
    engine::Vec2 anchor_;
};

}  // namespace

// Each call pairs one retain with one release in the deleter, so two separate holds on the same
// node are independent. A listed sticker therefore survives its removal from the container until
// the list entry and all copies of it are gone.
DecorationRef holdDecoration(engine::Node* node) {
    if (!node) return nullptr;
    node->retain();
    return DecorationRef(node, [](engine::Node* held) { held->release(); });
}

DecorationLayer* DecorationLayer::create(const engine::Size& size, bool rotateAble, bool zoomAble) {
    auto* layer = new DecorationLayer();
    return engine::autoreleaseIfInitialised(layer, layer->init(size, rotateAble, zoomAble));
}

DecorationLayer* DecorationLayer::create(engine::Node* area, bool rotateAble, bool zoomAble) {
    auto* layer = new DecorationLayer();
    return engine::autoreleaseIfInitialised(layer, layer->init(area, rotateAble, zoomAble));
}

// The size is set before initContainer, which copies it to the container. No mask is captured
// here, as the rectangle alone decides.
bool DecorationLayer::init(const engine::Size& size, bool rotateAble, bool zoomAble) {
    if (!GXLayer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return initContainer(true, rotateAble, zoomAble);
}

bool DecorationLayer::init(engine::Node* area, bool rotateAble, bool zoomAble) {
    if (!area || !area->getParent()) {
        engine::log("DecorationLayer: the area node is missing or has no parent");
        return false;
    }
    if (!GXLayer::init()) return false;
    // A failed capture does not fail the initialiser: the layer is still created, but its mask is
    // null.
    setAddDecorationEnableArea(area);
    setContentSize(area->getContentSize());
    // Size, anchor, anchor handling and position are all copied so that a point in the layer's
    // space can be looked up directly as a mask pixel. Changing one of them here without the
    // others shifts the stickers against the mask.
    setIgnoreAnchorPointForPosition(area->isIgnoreAnchorPointForPosition());
    setAnchorPoint(area->getAnchorPoint());
    setPosition(area->getPosition());
    // An area at local z-order 3 gets its layer at 4. The parent holds the layer from here on.
    area->getParent()->addChild(this, area->getLocalZOrder() + kAboveArea);
    return initContainer(false, rotateAble, zoomAble);
}

bool DecorationLayer::initContainer(bool rectArea, bool rotateAble, bool zoomAble) {
    isRectArea_ = rectArea;
    rotateAble_ = rotateAble;
    zoomAble_ = zoomAble;
    decoContainer_ = engine::createAutoreleased<GXLayer>();
    if (!decoContainer_) return false;
    decoContainer_->setContentSize(getContentSize());
    // Being a child keeps the container alive, which is why the member can be a plain pointer.
    addChild(decoContainer_);
    return true;
}

DecorationLayer::~DecorationLayer() {
    if (enableAreaImage_) enableAreaImage_->release();
}

// Draws the node into a hidden, transparent target and keeps the result as an image. Sides are cut
// to whole pixels: 200.7 becomes 200, while 70000 or NaN becomes 0 and ends without a mask.
void DecorationLayer::setAddDecorationEnableArea(engine::Node* area) {
    if (!area) return;
    const engine::Size size = area->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(maskSide(size.width), maskSide(size.height));
    engine::Image* image = nullptr;
    if (target) {
        target->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        target->setVisible(false);
        {
            const AreaPlacementScope placement(area);
            // With its anchor in the middle and its position at half its size, the node fills the
            // target from corner to corner. A 200 x 100 node is drawn at (100, 50) and so covers
            // 0..200 by 0..100.
            area->setPosition(size.width / 2.0f, size.height / 2.0f);
            area->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // If the anchor were ignored, the position would set the node's lower left corner and
            // the picture would be shifted by half its size.
            area->setIgnoreAnchorPointForPosition(false);
            // Clearing to alpha 0 makes what the node does not cover count as outside the area.
            target->beginWithClear(0, 0, 0, 0);
            area->visit();
            target->end();
            // The visit queues the drawing; it has to be carried out now, before newImage reads
            // the pixels.
            engine::Director::getInstance()->getRenderer()->render();
        }
        image = target->newImage(true);
    }
    // Without a capture the mask has no opaque pixel: every drop is thrown away.
    if (!image) engine::log("DecorationLayer: the area mask could not be captured");
    // The old mask goes even when the new capture failed, so a failed recapture leaves no mask
    // instead of an outdated one.
    if (enableAreaImage_) enableAreaImage_->release();
    enableAreaImage_ = image;
}

bool DecorationLayer::isOpaqueAt(const engine::Vec2& layerPoint) const {
    return !HVUtils::isPointTransparentInImage(layerPoint, enableAreaImage_);
}

bool DecorationLayer::isInArea(const engine::Vec2& layerPoint) const {
    if (!isRectArea_) return isOpaqueAt(layerPoint);
    const engine::Size size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(layerPoint);
}

// The rectangle gets no tolerance; the mask does. The search probes four points per step, so a
// radius of 20 costs at most 80 extra lookups. With a single opaque pixel at (100, 100), a drop at
// (95, 100) is accepted at step 5, but one at (95, 95) is refused, because diagonals are not
// probed.
bool DecorationLayer::isAddDecorationEnable(const engine::Vec2& worldPoint) const {
    const engine::Vec2 p = convertToNodeSpace(worldPoint);
    if (isInArea(p)) return true;
    if (isRectArea_) return false;
    for (int i = 1; i <= areaSearchRadius_; ++i) {
        const float d = static_cast<float>(i);
        for (const engine::Vec2& near : {engine::Vec2(p.x - d, p.y), engine::Vec2(p.x + d, p.y),
                                         engine::Vec2(p.x, p.y + d), engine::Vec2(p.x, p.y - d)})
            if (isOpaqueAt(near)) return true;
    }
    return false;
}

// The reference stays valid while other categories are added, since map entries do not move, but
// deleteAllDecorations ends it.
DecorationList& DecorationLayer::listOf(const char* category) {
    return decosByCategory_[category ? category : kCommonCategory];
}

DecorationList DecorationLayer::getDecorations(const char* category) {
    // Null means the whole container here, unlike in listOf, where it means the common category.
    if (category) return listOf(category);
    DecorationList all;
    for (engine::Node* child : decoContainer_->getChildren()) all.push_back(holdDecoration(child));
    return all;
}

int DecorationLayer::getDecorationsCount(const char* category) {
    if (!category) return static_cast<int>(decoContainer_->getChildrenCount());
    return static_cast<int>(listOf(category).size());
}

// Lowering a limit removes nothing; addDecoration is what compares against it. With 5 stickers and
// a new limit of 3, additions are refused until 2 are left.
void DecorationLayer::setMaxDecorations(int max, const char* category) {
    maxDecosByCategory_[category ? category : kCommonCategory] = max;
}

int DecorationLayer::getMaxDecosCount(const char* category) {
    // Asking for an unknown category stores a limit of 0 for it, and addDecoration then refuses
    // every sticker there until setMaxDecorations raises it.
    return maxDecosByCategory_[category ? category : kCommonCategory];
}

// Goes through the container because stickers being deleted have already left their lists; the
// selected flag set by deleteDecoration marks them.
void DecorationLayer::setDecorationsDeletingIsVisible(bool visible) {
    const std::vector<engine::Node*>& children = decoContainer_->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GXBase* base = GXBase::convertToGXBase(*it);
        if (base && base->isSelected()) (*it)->setVisible(visible);
    }
}
