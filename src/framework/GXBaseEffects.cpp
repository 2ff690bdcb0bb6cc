#include "engine/render/GLProgramCache.h"
#include "engine/Node.h"
#include "engine/render/GLProgramState.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXSpriteShaderGray.h"
#include "framework/GXBase.h"

namespace {

/// Sets a value on the node and passes it down unless the node cascades opacity itself: framework children
/// pass it further, plain children just take it.
template <typename Value>
void setDownTheTree(engine::Node* node, Value value, void (GXBase::*onFramework)(Value),
                    void (engine::Node::*onPlain)(Value)) {
    (node->*onPlain)(value);
    if (node->isCascadeOpacityEnabled()) return;
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (GXBase* base = GXBase::convertToGXBase(child)) (base->*onFramework)(value);
        else (child->*onPlain)(value);
    }
}

/// Draws the node with the grey program or with the standard program of ordinary sprites.
void applyGrayProgram(engine::Node* node, bool gray) {
    engine::GLProgramState* state =
        gray ? engine::GLProgramState::getOrCreateWithGLProgram(GXSpriteShaderGray::getShader())
             : engine::GLProgramState::getOrCreateWithGLProgramName(
                   engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP);
    // Without a program the node would draw nothing at all; keep the one it has.
    if (state) node->setGLProgramState(state);
}

}  // namespace

void GXBase::setOpacityAndChildren(uint8_t opacity) {
    setDownTheTree<uint8_t>(nodeInstance(), opacity, &GXBase::setOpacityAndChildren, &engine::Node::setOpacity);
}

void GXBase::setColorAndChildren(const engine::Color3B& color) {
    // The opacity-cascade flag decides here too: a layer cascades both or neither.
    setDownTheTree<const engine::Color3B&>(nodeInstance(), color, &GXBase::setColorAndChildren,
                                           &engine::Node::setColor);
}

void GXBase::setEffect(bool on) {
    if (selectedSuffix_) {
        if (on) loadSpriteTextureAddSuffix(*selectedSuffix_, selectedFile_, selectedAsync_);
        else loadSpriteTextureRemoveSuffix(*selectedSuffix_, selectedAsync_);
    }
    if (effectColorEnabled_) setColorAndChildren(on ? effectColor_ : engine::Color3B::WHITE);
    if (effectOpacityEnabled_) setOpacityAndChildren(on ? effectOpacity_ : 255);
}

void GXBase::setIsSelected(bool selected) {
    selected_ = selected;
    setEffect(selected);
    doEventSelected(nodeInstance(), selected);
}

void GXBase::setSelectedSpriteSuffix(const char* suffix, const char* file, bool async) {
    selectedSuffix_ = suffix ? std::optional<std::string>(suffix) : std::nullopt;
    if (file) selectedFile_ = file;
    selectedAsync_ = async;
}

void GXBase::setSelectedFileName(const char* file) { setSelectedSpriteSuffix(kWholeFileSuffix, file, false); }

void GXBase::setDisabledSpriteSuffix(const char* suffix, const char* file) {
    disabledSuffix_ = suffix ? std::optional<std::string>(suffix) : std::nullopt;
    if (file) disabledFile_ = file;
}

void GXBase::setDisabledFileName(const char* file) { setDisabledSpriteSuffix(kWholeFileSuffix, file); }

GXBase* GXBase::noClickMoveEffect() {
    clickEffect_ = false;
    moveEffect_ = false;
    effectColor_ = engine::Color3B::WHITE;
    effectOpacityEnabled_ = false;
    effectOpacity_ = 255;
    effectColorEnabled_ = false;
    return this;
}

GXBase* GXBase::defaultClickMoveEffect() {
    clickEffect_ = true;
    moveEffect_ = true;
    effectColor_ = engine::Color3B(166, 166, 166);
    effectOpacityEnabled_ = true;
    effectOpacity_ = 180;
    effectColorEnabled_ = true;
    return this;
}

void GXBase::setEnabled(bool enabled, bool recursive) {
    enabled_ = enabled;
    if (recursive) forEachFrameworkChild([enabled](GXBase* child) { child->setEnabled(enabled, true); });
}

void GXBase::setGrayEnabled(bool gray, bool recursive) {
    engine::Node* node = nodeInstance();
    if (gray != grayEnabled_) {
        grayEnabled_ = gray;
        applyGrayProgram(node, gray);
    }
    if (!recursive) return;
    // Children added since the last call get the program too.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (GXBase* base = convertToGXBase(child)) base->setGrayEnabled(gray, true);
        else if (dynamic_cast<engine::Sprite*>(child)) applyGrayProgram(child, gray);
    }
}
