/*
 * Shows a row of dots with a mark standing in place of the selected one, as a page indicator does.
 * Changing the pictures or the count rebuilds all the sprites with the mark hidden, and
 * setSelectIndex then places it. Set the pictures before the count: without a mark sprite the
 * selection made by setCount is ignored. Dots are found again by their tag, which is their index.
 */
#include "framework/GXTrackBar.h"

#include "base/Ref.h"
#include "framework/GXSprite.h"

namespace {

// Negative, so it cannot clash with a dot's index.
constexpr int kMarkTag = -1;
constexpr int kDotZOrder = 0;
constexpr int kMarkZOrder = 1;

/// A sprite of the picture at the scale, anchored at its bottom-left corner; null when it cannot be loaded.
GXSprite* makeSprite(const std::string& file, float scale) {
    GXSprite* sprite = GXSprite::create(file, true);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    return sprite;
}

}  // namespace

GXTrackBar* GXTrackBar::create() { return engine::createAutoreleased<GXTrackBar>(); }

bool GXTrackBar::init() {
    if (!GXLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

void GXTrackBar::setSpriteFile(const char* dotFile, const char* markFile, float scale, float spacing) {
    // A std::string must not be built from null; an empty dot name leaves the bar without a row.
    dotFile_ = dotFile ? dotFile : "";
    markFile_ = markFile ? markFile : "";
    dotScale_ = scale;
    dotSpacing_ = spacing;
    recreateSprites();
}

void GXTrackBar::setCount(int count) {
    if (count < 1) return;
    count_ = count;
    recreateSprites();
    if (count_ >= 2) setSelectIndex(1);
}

engine::Vec2 GXTrackBar::dotPosition(int index) const {
    // The step is the mark's width, whatever the dots' own width.
    const float markWidth = markSprite_->getBoundingBox().size.width;
    // Needs a mark sprite. With a mark 20 wide and spacing 5 the dots start at 0, 25 and 50, and
    // the row is 3 x 20 + 2 x 5 = 70 wide.
    return engine::Vec2(static_cast<float>(index) * (markWidth + dotSpacing_), 0.0f);
}

void GXTrackBar::recreateSprites() {
    removeAllChildrenWithCleanup(true);
    // The mark was among the children just removed, so the pointer must not outlive them.
    markSprite_ = nullptr;
    if (count_ < 1 || dotFile_.empty()) return;
    GXSprite* mark = makeSprite(markFile_, dotScale_);
    // The mark's size lays the row out: without it there is no row.
    if (!mark) return;
    markSprite_ = mark;
    mark->setVisible(false);
    addChild(mark, kMarkZOrder, kMarkTag);
    const engine::Size markSize = mark->getBoundingBox().size;
    setContentSize(engine::Size(static_cast<float>(count_) * markSize.width +
                                    static_cast<float>(count_ - 1) * dotSpacing_,
                                markSize.height));
    for (int i = 0; i < count_; ++i) {
        GXSprite* dot = makeSprite(dotFile_, dotScale_);
        // A dot that fails to load leaves a gap; the others keep their places and tags.
        if (!dot) continue;
        dot->setPosition(dotPosition(i));
        addChild(dot, kDotZOrder, i);
    }
}

void GXTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= count_ || !markSprite_) return;
    if (selectedIndex_ >= 0) {
        // The dot may be gone if the count has shrunk since. Showing the old dot before hiding the
        // new one also makes selecting the same index twice end correctly.
        if (engine::Node* previous = getChildByTag(selectedIndex_)) previous->setVisible(true);
    }
    markSprite_->setVisible(true);
    markSprite_->setPosition(dotPosition(index));
    selectedIndex_ = index;
    if (engine::Node* dot = getChildByTag(index)) dot->setVisible(false);
}

GXBase* GXTrackBar::clone(bool /*copyAll*/, bool /*cloneOthers*/) {
    GXTrackBar* bar = create();
    if (!bar) return nullptr;
    copyProperties(this, bar, true);
    bar->dotFile_ = dotFile_;
    bar->markFile_ = markFile_;
    bar->count_ = count_;
    bar->dotScale_ = dotScale_;
    bar->dotSpacing_ = dotSpacing_;
    // Needs the copied files, count and measures, and must precede the selection, which requires
    // the mark. A negative index selects nothing.
    bar->recreateSprites();
    bar->setSelectIndex(selectedIndex_);
    return bar;
}
