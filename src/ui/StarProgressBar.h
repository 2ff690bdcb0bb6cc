#pragma once
#include <array>

#include "framework/GXLayer.h"
#include "state/HVDirection.h"

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine
class GXLayerJson;
class GXSprite;

/// The vertical bar of three stars docked at a screen side while a page's game runs: each finished main step
/// lights the next star and the fill rises to 25, 55 and 100 percent. Built from the layer
/// "star_progress_layer" of "game/json/sroll_double.json"; its saved position is its place on screen, and it
/// starts one width outside its docking edge with no star lit. Lifecycle as GXLayer's. Main thread only.
class StarProgressBar : public GXLayer {
public:
    /// The shared layout the bar is built from.
    static constexpr const char* kLayoutFile = "game/json/sroll_double.json";
    /// The layout layer that becomes the bar's content.
    static constexpr const char* kContentLayerName = "star_progress_layer";
    /// The picture of the empty star slots behind the stars.
    static constexpr const char* kSlotPicture = "game/01_common/ui/diybarStar_s.png";
    /// The particle each star plays when it has spun in.
    static constexpr const char* kStarParticle = "particles/starRank001.plist";
    /// Local z-order of the bar in its parent.
    static constexpr int kZOrder = 9999999;
    /// Number of stars.
    static constexpr int kStarCount = 3;

    /// A new bar added to the parent, docked on the side (0 left, any other value right); null, nothing
    /// added, for a null parent or when the layout or its content layer cannot be loaded (logged).
    static StarProgressBar* create(engine::Node* parent, _eDirection side);
    /// The set-up of `create`; false when the layer's own set-up fails or the layout is missing.
    bool init(engine::Node* parent, _eDirection side);
    using GXLayer::init;

    /// Brings the bar to its saved place: animated after the delay (with "Common:002" when `sound`), else at
    /// once and silent. On a page the content first lines up under the page's level widget.
    void show(bool animated, float delay, bool sound);
    /// Moves the bar off screen on its side: animated with the move's sound, else at once.
    void hide(bool animated);
    /// Sets the lit count to `stars` (1..3; other counts and the current count change nothing); the stars are
    /// redrawn from the smaller of the old and new counts, animated only when both flags are set, and the fill
    /// follows as the flags say.
    void lightToStar(int stars, bool animated, bool effects);
    /// Lights one more star while fewer than three are lit.
    void lightStar(bool animated, bool effects);
    /// No star lit and the fill empty, at once.
    void clearStars();
    /// Redraws the stars after index `from` for the lit count: unlit ones at scale 0, lit ones at scale 1 or,
    /// animated, spinning in while the fill runs to their threshold.
    void updateStarLight(int from, bool animated);

    /// Number of lit stars, 0..3.
    int getLitCount() const { return litCount_; }
    /// The star of number 1..3, or null.
    GXSprite* getStar(int number) const;
    /// The empty slot behind the star of number 1..3, or null.
    GXSprite* getStarSlot(int number) const;
    /// The fill, or null when the layout has no fill picture.
    engine::ProgressTimer* getFill() const { return fill_; }
    /// The layout layer moved into the bar.
    GXLayer* getContentLayer() const { return contentLayer_; }

    /// Fill percentage at which the star of number 1..3 lights.
    static float thresholdOf(int number);

private:
    /// Moves the layout's fill picture into a progress timer that fills upwards.
    void buildFill();
    /// Finds the stars and puts a slot behind each.
    void buildStars(GXLayerJson* layout);
    /// The fill at once at the threshold of the star number (0: empty), stopping its animation.
    void setFillAt(int number);
    /// The fill runs to the threshold of the star number in 0.1 s.
    void runFillTo(int number);
    /// The side the bar moves to and from: left, or right for any other value.
    _eDirection dockingSide() const;

    _eDirection side_ = kDirectionLeft;
    int litCount_ = 0;
    std::array<GXSprite*, kStarCount> stars_{};
    std::array<GXSprite*, kStarCount> slots_{};
    engine::ProgressTimer* fill_ = nullptr;
    GXLayer* contentLayer_ = nullptr;
};
