/*
 * Helpers that change nodes in place: moving them between parents, placing them off screen,
 * limiting where they can be dragged, greying them and showing or hiding parts of a layout.
 * Positions are worked out in world space and then converted into the parent's space, because that
 * is where a node's position is set. Shader programs are shared through the engine's program
 * cache. Most helpers return without effect when given a null node.
 */
#include <algorithm>
#include <string>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXBase.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kOffScreenMargin = 100.0f;
constexpr float kSmallestMeasuredWidth = 5.0f;
constexpr float kFallbackSide = 600.0f;
constexpr char kBannerKind = '1';
constexpr int kTestLayerZOrder = 100;

/// The rectangle's corners taken through `transform`, and the box around them.
template <typename Transform>
Rect boxAround(const Rect& rect, Transform transform) {
    // All four corners are needed because the target space may be rotated. Turned by 45 degrees,
    // two opposite corners of a 10 by 10 square can land on one vertical line, a box without
    // width, while the true box is about 14.1 wide.
    const Vec2 corners[] = {transform(Vec2(rect.getMinX(), rect.getMinY())),
                            transform(Vec2(rect.getMaxX(), rect.getMinY())),
                            transform(Vec2(rect.getMinX(), rect.getMaxY())),
                            transform(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

/// The world rectangle in the node's space (the world itself without a node).
Rect worldRectIn(const Rect& world, const Node* space) {
    if (!space) return world;
    return boxAround(world, [space](const Vec2& point) { return space->convertToNodeSpace(point); });
}

/// The cached program of the fragment file, else one built from the two asset files with the standard
/// attributes bound and cached under the fragment file's name; null (logged) when it does not build.
engine::GLProgram* programFromFiles(const char* vertexFile, const char* fragmentFile) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    // The key is the fragment file alone: a second vertex file used with the same fragment file
    // would get the first program.
    if (engine::GLProgram* cached = cache->getGLProgram(fragmentFile)) return cached;
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile(vertexFile);
    const std::string fragment = files->getStringFromFile(fragmentFile);
    if (vertex.empty() || fragment.empty()) {
        engine::log("HVUtils: shader files %s or %s missing", vertexFile, fragmentFile);
        return nullptr;
    }
    auto* program = new engine::GLProgram();
    // Autoreleased at once, so the early returns below need no cleanup.
    program->autorelease();
    if (!program->initWithByteArrays(vertex.c_str(), fragment.c_str())) return nullptr;
    // Attribute locations take effect at linking, so they must be bound before link().
    program->bindAttribLocation("a_position", 0);
    program->bindAttribLocation("a_color", 1);
    program->bindAttribLocation("a_texCoord", 2);
    if (!program->link()) return nullptr;
    program->updateUniforms();
    // Cached only after a successful link; a failed build is tried again on the next call.
    cache->addGLProgram(program, fragmentFile);
    return program;
}

}  // namespace

void HVUtils::makeNodeChildrenPerformCallback(Node* node, const std::function<void(Node*)>& callback) {
    if (!node || !callback) return;
    // The callbacks run over a copy, since one may add or remove children and upset a loop over
    // the live list. The references are dropped only after the last callback, so a callback may
    // also remove a sibling that is still to be visited.
    std::vector<Node*> children = node->getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) callback(child);
    for (Node* child : children) child->release();
}

// Keeps the node's place, scale and rotation on screen while its parent changes. The world values
// must be read before the removal, because without the old parent they would be different.
void HVUtils::reorderNodeToOtherParent(Node* node, Node* newParent, int zOrder) {
    if (!node || !newParent) return;
    Vec2 position = node->getPosition();
    if (Node* parent = node->getParent()) position = newParent->convertToNodeSpace(parent->convertToWorldSpace(position));
    const Vec2 scale = GXUtils::getNodeToWorldScale(node);
    const Vec2 parentScale = GXUtils::getNodeToWorldScale(newParent);
    const float rotation = GXUtils::getNodeToWorldRotation(node) - GXUtils::getNodeToWorldRotation(newParent);
    // -1 keeps the node's present z order, so it cannot be asked for as a z order here.
    const int z = zOrder == -1 ? node->getLocalZOrder() : zOrder;
    // The old parent may hold the last reference; without this one the removal could delete the
    // node before it is added again.
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->setPosition(position);
    // Dividing by the new parent's scale cancels it: a world scale of 2 under a parent of 0.5
    // needs a local scale of 4.
    node->setScaleX(scale.x / parentScale.x);
    node->setScaleY(scale.y / parentScale.y);
    node->setRotation(rotation);
    newParent->addChild(node, z);
    node->release();
}

void HVUtils::setNodeNewAnchorPoint(Node* node, const Vec2& anchor) { GXUtils::setNodeAnchorPoint2(node, anchor); }

// Puts the node beyond one screen edge, visible and opaque, for instance before it slides in. One
// coordinate changes and the other keeps its value. Any side other than left, right or top means
// bottom.
void HVUtils::setNodeOutScreen(Node* node, _eDirection side) {
    if (!node) return;
    Size size = node->getContentSize();
    if (node->getScaleX() > 1.0f) size = Size(size.width * node->getScaleX(), size.height * node->getScaleX());
    if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(node)) {
        // A skeleton is measured by its own content rectangle, which replaces the size worked out
        // above; the update of zero seconds comes first so that the measurement follows it.
        skeleton->update(0.0f);
        size = skeleton->getContentRectInNode().size;
    }
    // A node with almost no width has no useful size, so a large one is assumed to get it well
    // clear of the edge.
    if (size.width < kSmallestMeasuredWidth) size = Size(kFallbackSide, kFallbackSide);
    node->setOpacity(255);
    node->setVisible(true);

    const Vec2 origin = Common::getVisibleOrigin();
    const Size visible = Common::getVisibleSize();
    const bool horizontal = side == kDirectionLeft || side == kDirectionRight;
    Vec2 world;
    if (side == kDirectionLeft) {
        // The margin is added to the full size: with the origin at 0 and a width of 200, x becomes
        // -300.
        world.x = origin.x - size.width - kOffScreenMargin;
    } else if (side == kDirectionRight) {
        world.x = origin.x + visible.width + size.width + kOffScreenMargin;
    } else if (side == kDirectionTop) {
        world.y = origin.y + visible.height + size.height + kOffScreenMargin;
    } else {
        world.y = origin.y - size.height - kOffScreenMargin;
    }
    const Node* parent = node->getParent();
    const Vec2 local = parent ? parent->convertToNodeSpace(world) : world;
    if (horizontal) {
        node->setPositionX(local.x);
    } else {
        node->setPositionY(local.y);
    }
}

// Gives a GXBase node the visible screen as the area it may be moved in; other nodes are ignored.
// The area is in the parent's space, so it has to be set again after the parent moves or changes.
void HVUtils::setNodeJustMoveAbleInScreen(Node* node, bool avoidBanner, const Vec2& anchor) {
    auto* base = dynamic_cast<GXBase*>(node);
    if (!base) return;
    auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(node);
    if (skeleton) skeleton->update(0.0f);
    const Node* parent = node->getParent();
    const Rect nodeRect = worldRectIn(base->getContentRectInWorld(), parent);

    const Vec2 origin = Common::getVisibleOrigin();
    const Size visible = Common::getVisibleSize();
    Rect screen(origin.x, origin.y, visible.width, visible.height);
    if (avoidBanner) {
        const float banner = GXUtils::getAdsSize(kBannerKind).height;
        // The banner's strip is cut from the bottom: on a screen 1000 high, a banner of 100 leaves
        // 900, starting at y = 100.
        screen = Rect(origin.x, origin.y + banner, visible.width, visible.height - banner);
    }
    Rect limit = worldRectIn(screen, parent);
    // Shifts a skeleton's area by the distance of the anchor from the middle. An anchor y of 0.5
    // changes nothing; 0 with a world scale of 1 and a height of 200 moves the area down by 100.
    if (skeleton) limit.origin.y += (anchor.y - 0.5f) * GXUtils::getNodeToWorldScale(node).y * nodeRect.size.height;
    base->setMoveAbleRect(limit);
}

void HVUtils::setNodeGrayEffect(Node* node, bool grey) {
    if (!node) return;
    if (!grey) {
        node->setGLProgram(engine::GLProgramCache::getInstance()->getGLProgram(
            engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
        return;
    }
    // If the program cannot be built, the node keeps the one it has.
    if (engine::GLProgram* program = programFromFiles("shader/gray.vsh", "shader/gray.fsh")) node->setGLProgram(program);
}

void HVUtils::setLayoutNodesVisible(GXLayerJson* layout, bool visible, const std::vector<const char*>& names) {
    if (!layout) return;
    for (const char* name : names) {
        // Null names and names the layout does not know are skipped, so one list can serve several
        // layouts.
        if (Node* found = name ? layout->getSubNode(name) : nullptr) found->setVisible(visible);
    }
}

void HVUtils::delayExecuteWithNode(Node* node, float seconds, engine::FiniteTimeAction* action) {
    if (!node || !action) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), action));
}

void HVUtils::replaceSpritePic(GXSprite* sprite, const char* file) {
    if (!sprite || !file) return;
    sprite->loadSpriteTexture(file, false, true);
    // The purge follows the load, when this sprite no longer needs its old texture. It covers the
    // whole cache, so unused textures loaded ahead for later are dropped too.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Covers the content rectangle with translucent red to make it visible while testing. Each call
// adds another layer.
void HVUtils::addTestLayerColorToNode(Node* node) {
    if (!node) return;
    const Size size = node->getContentSize();
    node->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 100), size.width, size.height),
                   kTestLayerZOrder);
}
