#pragma once
#include <string>

#include "framework/GXLayer.h"

class GXSprite;

/// A row of page dots with a mark laid over the dot of the current page, for a paged scroll layer. Dot i is
/// a child with tag i at z 0, the mark a child with tag -1 at z 1; each dot's step is the mark's width plus
/// the spacing, and the bar is as large as the row. Without a dot picture, or when the mark's picture cannot
/// be loaded, the bar holds no sprites; a dot whose picture cannot be loaded is left out.
class GXTrackBar : public GXLayer {
public:
    /// An autoreleased empty bar; null when it cannot be initialised.
    static GXTrackBar* create();

    /// GXLayer's init, then the anchor (0.5, 0.5), honoured for positioning.
    bool init() override;

    /// Copies the pictures (null: none), scale of every sprite and gap between dots, then rebuilds the sprites.
    void setSpriteFile(const char* dotFile, const char* markFile, float scale, float spacing);
    /// Ignored below 1; else rebuilds the sprites for that many dots and, with two or more, selects dot 1.
    void setCount(int count);
    /// The number of dots.
    int getCount() const { return count_; }
    /// The dot under the mark; -1 before any selection.
    int getSelectedIndex() const { return selectedIndex_; }
    /// Shows the previous dot again, hides the dot and lays the mark over it; ignored for an index out of
    /// range or without a mark.
    void setSelectIndex(int index);
    /// Replaces every child by the dots and the hidden mark; the selected index stays.
    void recreateSprites();

    /// A new autoreleased bar with this one's framework properties, pictures, count, scale and spacing, and
    /// the same dot selected; null when it cannot be made. The flags play no part.
    GXBase* clone(bool copyAll, bool cloneOthers) override;

private:
    /// Where dot `index` stands; needs the mark.
    engine::Vec2 dotPosition(int index) const;

    int selectedIndex_ = -1;
    int count_ = 0;
    std::string dotFile_;
    std::string markFile_;
    float dotScale_ = 1.0f;
    float dotSpacing_ = 0.0f;
    GXSprite* markSprite_ = nullptr;
};
