/*
 * Keeps a pen's brush settings and its colour sequence. Setters write to every brush in the pool,
 * while getters read mainBrush_, which is the pool's first entry, so nothing here works before
 * init has succeeded. In smooth mode a colour is a position in the colors_ list: smoothIndex_
 * names an entry and smoothPhase_ how far, out of smoothSteps_, it has blended into the next.
 */
#include "framework/GXPen.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>

#include "base/Ref.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXPenSprite.h"
#include "framework/GXUtils.h"

GXPen* GXPen::create(const std::string& brushFile) {
    auto* pen = new GXPen();
    return engine::autoreleaseIfInitialised(pen, pen->init(brushFile));
}

GXPen::~GXPen() {
    // mainBrush_ is in the pool, so its retain from init is balanced here and it needs no release
    // of its own.
    for (GXPenSprite* brush : pool_) brush->release();
    if (continuousTarget_) continuousTarget_->release();
}

bool GXPen::init(const std::string& brushFile) {
    if (!engine::Node::init()) return false;
    mainBrush_ = GXPenSprite::create(brushFile);
    if (!mainBrush_) return false;
    mainBrush_->retain();
    pool_.push_back(mainBrush_);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    brushFile_ = brushFile;
    return true;
}

GXPen* GXPen::clone() const {
    GXPen* copy = create(brushFile_);
    if (!copy) return nullptr;
    copy->setPenSize(getPenSize());
    // This must follow setPenSize, which collapses the random range to a single value.
    copy->setRandomPenSize(randomSizeMin_, randomSizeMax_);
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(drawStep_);
    return copy;
}

void GXPen::setDrawContinuousLineRender(engine::RenderTexture* target) { engine::assignRetained(continuousTarget_, target); }

void GXPen::resetBatchIndex() { poolIndex_ = -1; }

// ---- brush settings ----

template <typename Setter>
void GXPen::forEachBrush(Setter set) {
    for (GXPenSprite* brush : pool_) set(brush);
}

void GXPen::setPenSize(float scale) {
    forEachBrush([scale](GXPenSprite* brush) { brush->setScale(scale); });
    // Equal bounds stand for a fixed size, so setting one ends any random range.
    randomSizeMin_ = randomSizeMax_ = scale;
}

float GXPen::getPenSize() const { return mainBrush_->getScale(); }

void GXPen::setRandomPenSize(float minimum, float maximum) {
    randomSizeMin_ = minimum;
    randomSizeMax_ = maximum;
    // Differing bounds are only stored; the brushes keep their present scale.
    if (minimum == maximum) setPenSize(minimum);
}

void GXPen::setPenColor(const engine::Color3B& color) {
    forEachBrush([&color](GXPenSprite* brush) { brush->setColor(color); });
}

const engine::Color3B& GXPen::getPenColor() const { return mainBrush_->getColor(); }

void GXPen::setPenOpacity(uint8_t opacity) {
    forEachBrush([opacity](GXPenSprite* brush) { brush->setOpacity(opacity); });
}

uint8_t GXPen::getPenOpacity() const { return mainBrush_->getOpacity(); }

void GXPen::setPenRotate(float degrees) {
    forEachBrush([degrees](GXPenSprite* brush) { brush->setRotation(degrees); });
}

float GXPen::getPenRotation() const { return mainBrush_->getRotation(); }

void GXPen::setPenBlendMode(const engine::BlendFunc& blend) {
    forEachBrush([&blend](GXPenSprite* brush) { brush->setBlendFunc(blend); });
}

const engine::BlendFunc& GXPen::getPenBlendMode() const { return mainBrush_->getBlendFunc(); }

void GXPen::setPenEraserMode(bool eraser) {
    // Erasing adds nothing of the brush and scales what is there by one minus the brush's alpha:
    // alpha 1 clears a pixel, alpha 0.25 leaves three quarters of it. The normal mode adds the
    // brush colour as it is, which suits premultiplied alpha.
    setPenBlendMode(engine::BlendFunc{eraser ? static_cast<unsigned int>(GL_ZERO) : GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
}

void GXPen::setAntiAliasTexParameters() {
    if (engine::Texture2D* texture = mainBrush_->getTexture()) texture->setAntiAliasTexParameters();
}

int GXPen::getPenTextureSize() const {
    const engine::Size size = mainBrush_->getContentSize();
    // The longer side counts and the fraction is cut off: a 65 by 30 brush at scale 0.5 gives 32.
    return static_cast<int>(std::max(size.width, size.height) * mainBrush_->getScale());
}

void GXPen::setDrawStep(int step) {
    // Zero and negative steps are ignored and the former step stays.
    if (step > 0) drawStep_ = step;
}

void GXPen::setRandomPenRotate(bool enabled, int range) {
    randomRotate_ = enabled;
    randomRotateRange_ = range;
}

// ---- colour modes ----

void GXPen::setSmoothPenColorEveryPoint(bool enabled, int steps) {
    // The gradient divides by the steps.
    smoothSteps_ = std::max(1, steps);
    smoothColorEveryPoint_ = enabled;
    // The steps are stored first, because the random phase is drawn from them.
    if (enabled) randomSmoothPenColor();
}

void GXPen::randomSmoothPenColor() {
    smoothIndex_ = GXUtils::randomInt(static_cast<int>(colors_.size()));
    smoothPhase_ = GXUtils::randomInt(smoothSteps_);
}

engine::Color3B GXPen::smoothColorAt() const {
    // The list must not be empty, or the remainders below divide by zero; both callers here return
    // early in that case.
    const int count = static_cast<int>(colors_.size());
    // The list may have been replaced by a shorter one since the entry was chosen.
    const int index = ((smoothIndex_ % count) + count) % count;
    const engine::Color3B& from = colors_[static_cast<size_t>(index)];
    // The last entry blends into the first, so the colours form a ring. A single entry blends with
    // itself and stays constant.
    const engine::Color3B& to = colors_[static_cast<size_t>((index + 1) % count)];
    const auto channel = [this](uint8_t a, uint8_t b) {
        // Multiplying before dividing keeps the integer blend exact: 100 to 200 at phase 3 of 10
        // gives 130, and 200 to 100 gives 170.
        const int value = a + (b - a) * smoothPhase_ / smoothSteps_;
        // setSmoothPenColor can store a negative phase, which overshoots: 0 to 200 at phase -5 of
        // 10 gives -100, held at 0.
        return static_cast<uint8_t>(std::min(255, std::max(0, value)));
    };
    return engine::Color3B(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b));
}

engine::Color3B GXPen::getNextSmoothPenColor() {
    if (colors_.empty()) return engine::Color3B::WHITE;
    // The phase runs up to and including smoothSteps_, where the blend has reached the next entry.
    // The following call moves the index on and starts again at 0.
    if (++smoothPhase_ > smoothSteps_) {
        smoothIndex_ = (smoothIndex_ + 1) % static_cast<int>(colors_.size());
        smoothPhase_ = 0;
    }
    return smoothColorAt();
}

void GXPen::setSmoothPenColor(int index, int phase) {
    if (colors_.empty()) {
        setPenColor(engine::Color3B::WHITE);
        return;
    }
    const int count = static_cast<int>(colors_.size());
    // Whole multiples of the steps move into the index: with 10 steps, index 1 and phase 25 become
    // index 3 and phase 5. A phase equal to the steps is kept as it is.
    if (std::abs(phase) > smoothSteps_) {
        index += phase / smoothSteps_;
        phase %= smoothSteps_;
        // A phase that reduces to 0 stands for the next entry's full colour.
        if (phase <= 0) phase += smoothSteps_;
    }
    index %= count;
    // The remainder of a negative index is negative in C++, so with 4 entries -1 becomes 3.
    if (index < 0) index += count;
    smoothIndex_ = index;
    smoothPhase_ = phase;
    setPenColor(smoothColorAt());
}

engine::Color3B GXPen::getPenRandomColor() const {
    if (!colors_.empty()) return colors_[static_cast<size_t>(GXUtils::randomInt(static_cast<int>(colors_.size())))];
    const auto channel = [] { return static_cast<uint8_t>(GXUtils::randomInt(256)); };
    // Separate statements fix the order of the random draws, which function arguments would leave
    // unspecified.
    const uint8_t r = channel();
    const uint8_t g = channel();
    const uint8_t b = channel();
    return engine::Color3B(r, g, b);
}

void GXPen::randomPenColor() {
    // In smooth mode this only jumps to a random place in the gradient; the brushes keep their
    // colour for now.
    if (smoothColorEveryPoint_) randomSmoothPenColor();
    else setPenColor(getPenRandomColor());
}

// There is one backup slot, so a second backup replaces the first.
void GXPen::backupPenColor() {
    backupColor_ = getPenColor();
    backupIndex_ = smoothIndex_;
    backupPhase_ = smoothPhase_;
}

void GXPen::restorePenColor() {
    // setPenColor does not touch the gradient position, so index and phase are put back
    // separately.
    setPenColor(backupColor_);
    smoothIndex_ = backupIndex_;
    smoothPhase_ = backupPhase_;
}
