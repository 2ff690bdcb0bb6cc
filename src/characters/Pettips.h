#pragma once
#include <array>
#include <string>

#include "base/Geometry.h"
#include "framework/GXLayer.h"

class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;

/// The screen edge a pet tip's angel comes from, held as an int.
enum SKE_DIR : int {
    SKE_DIR_LEFT = 0,
    SKE_DIR_RIGHT = 1,
    SKE_DIR_UP = 2,
};

/// The cooking pages' hint of the guest's wish: an angel peeks in from a screen edge with a thought bubble
/// showing the wished picture, leaves, waits and comes again, until `complete` plays one farewell with a
/// sparkle. It also tells whether an item sprite is the wished item. Main thread only.
class Pettips : public GXLayer {
public:
    /// Seconds of a slide in or out.
    static constexpr float kSlideSeconds = 0.2f;
    /// How far outside the visible rectangle a hidden angel waits, in points.
    static constexpr float kHiddenDistance = 400.0f;
    /// Seconds the picture shows in one pass of the cycle.
    static constexpr float kIconSeconds = 4.0f;
    /// Seconds out of sight between two passes.
    static constexpr float kPauseSeconds = 10.0f;
    /// Seconds the farewell's sparkle shows.
    static constexpr float kFarewellSeconds = 2.0f;

    /// The pet tip of the wished picture, autoreleased; null (logged) when its layout or an angel's node
    /// cannot be had.
    static Pettips* create(const std::string& iconFile);

    using GXLayer::init;
    /// Builds the layout, picks a side at random and puts its angel out of sight with a closed bubble;
    /// false (logged) when something is missing.
    virtual bool init(const std::string& iconFile);

    /// Starts the endless hint cycle from its first step; nothing once completed.
    void show();
    /// Switches to the angel of the side (out of sight, the one before stops and stays out of sight), then
    /// `show`; a side outside 0..2 is ignored (logged). Nothing once completed.
    void show(SKE_DIR side);
    /// Slides the angel out of sight in 0.2 s and pauses the cycle; only between the first `show` and
    /// `complete`.
    void hide();
    /// Plays the farewell once (opening the bubble first when closed) and ends the pet tip; only after the
    /// first `show` and once.
    void complete();
    /// Whether the item's picture is the wished one or its item picture (the wish with its first "icon/"
    /// read as "/"); false for no item or an item without a picture.
    bool isRightItem(GXSprite* item) const;

    /// The side in use.
    SKE_DIR getSide() const { return side_; }

protected:
    Pettips() = default;

private:
    /// Makes the angel of the side the one in use: visible, placed on its edge (saved as its shown place),
    /// then at its hidden place with the picture loaded and hidden and the bubble closed.
    void useSide(SKE_DIR side);
    /// Bubble opening: flag set, "aniStart" then "aniIdle" looping.
    void openBubble();
    /// Bubble closing: flag cleared, "aniEnd", picture hidden.
    void closeBubble();
    /// The picture shown with its sparkle.
    void sparkle();
    /// Seconds of the bubble's "aniStart"; 0 when it has none.
    float openingSeconds() const;

    std::string iconFile_;
    GXLayerJson* layout_ = nullptr;
    SKE_DIR side_ = SKE_DIR_LEFT;
    std::array<GXSkeletonAnimation*, 3> angels_{};
    std::array<engine::Vec2, 3> angelRestPositions_{};
    GXSkeletonAnimation* angel_ = nullptr;
    GXSkeletonAnimation* bubble_ = nullptr;
    GXSprite* icon_ = nullptr;
    engine::Rect visibleRect_;
    engine::Vec2 restPosition_;
    engine::Vec2 shownPosition_;
    engine::Vec2 hiddenPosition_;
    bool bubbleOpen_ = false;
    bool shown_ = false;
    bool completed_ = false;
};
