#include "framework/GXTestNode.h"

#include <algorithm>
#include <cmath>

#include "base/Ref.h"

namespace gxtest {

TestGXNode* TestGXNode::create(const engine::Size& size, const engine::Vec2& position) {
    TestGXNode* node = engine::createAutoreleased<TestGXNode>();
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

void TestGXNode::onEnter() {
    doOnEnter();
    engine::Node::onEnter();
}

void TestGXNode::onExit() {
    doOnExit();
    engine::Node::onExit();
}

void TestGXNode::loadSpriteTexture(bool /*async*/) { log.push_back("load"); }

void TestGXNode::unloadSpriteTexture() { log.push_back("unload"); }

engine::Size TestGXNode::getContentScaleSize() { return getContentRectInWorld().size; }

engine::Rect TestGXNode::getContentRectInWorld() {
    const engine::Vec2 a = convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 b = convertToWorldSpace(engine::Vec2(getContentSize().width, getContentSize().height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

engine::Rect TestGXNode::getContentRectInNode() {
    return engine::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

GXBase* TestGXNode::clone(bool /*copyAll*/, bool /*cloneOthers*/) { return create(getContentSize(), getPosition()); }

void TestGXNode::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool /*async*/) {
    log.push_back("addSuffix:" + suffix + ":" + file);
}

void TestGXNode::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool /*async*/) {
    log.push_back("removeSuffix:" + suffix);
}

void TestGXNode::setOpacityAndChildren(uint8_t opacity) {
    if (logLook) log.push_back("opacity:" + std::to_string(opacity));
    GXBase::setOpacityAndChildren(opacity);
}

void TestGXNode::setColorAndChildren(const engine::Color3B& color) {
    if (logLook) log.push_back("color:" + std::to_string(color.r));
    GXBase::setColorAndChildren(color);
}

void TestGXNode::recordCallbacks(bool click, bool move) {
    const auto record = [this](const char* name) {
        return [this, name](engine::Node*, GXTouchEvent*) { log.push_back(name); };
    };
    setOnTouchAble([this](engine::Node*, GXTouchEvent*) {
        log.push_back("touchAble");
        return touchAbleAnswer;
    });
    setOnTouchEnded(record("touchEnded"));
    setOnTouchCancelled(record("touchCancelled"));
    if (click) {
        setOnClick(record("click"));
        setOnDoubleClick(record("doubleClick"));
    }
    if (move) {
        setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) {
            log.push_back("willMoveTo");
            return willMoveToAnswer;
        });
        setOnMoving(record("moving"));
        setOnMoveEnded(record("moveEnded"));
    }
}

}  // namespace gxtest
