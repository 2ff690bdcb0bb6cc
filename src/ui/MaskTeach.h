#pragma once
#include <functional>

#include "base/Geometry.h"
#include "framework/GXLayer.h"

namespace engine {
class RenderTexture;
}
class GXSprite;

/// A first-time lesson: darkens the screen but for a spotlight on one target and blocks every other touch
/// until the target is tapped. The spotlight closes in from wide open, waits for the tap, widens again and
/// the mask hides itself; then the end callback runs once. Calling order: create, add to the page,
/// setMaskEndPos, optionally setEndTechCallBack, beginTeach. Lifecycle as GXLayer's; leaving the scene stops
/// the drawing.
class MaskTeach : public GXLayer {
public:
    /// The spotlight picture, drawn with an erasing blend into the overlay.
    static constexpr const char* kHolePicture = "game/01_common/teachMask.png";
    /// Distance in design points from the spotlight within which a tap ends the lesson.
    static constexpr float kTapRadius = 20.0f;

    /// A new mask (autoreleased) that takes every touch of the screen from now on; null when the layer or its
    /// overlay cannot be set up.
    static MaskTeach* create();
    /// The set-up; false as for create.
    bool init() override;

    /// Places the spotlight at the world point (making it on the first call).
    void setMaskEndPos(const engine::Vec2& worldPoint);
    /// Shows the overlay and closes the spotlight in to the scale over 1 s; then the target may be tapped.
    /// Without spotlight the overlay shows whole and the tap is taken after the same second.
    void beginTeach(float scale);
    /// The callback run once when the lesson ends (replaces any earlier one; may be empty).
    void setEndTechCallBack(const std::function<void()>& callback) { endCallback_ = callback; }
    /// Ends the lesson as if the target had been tapped; only the first call counts.
    void endTouch();
    /// Stops drawing, hides everything and runs the end callback.
    void endTeach();
    /// Draws the dark overlay with the spotlight punched out; scheduled every frame during the lesson.
    void updateRender(float dt);

    /// Always true: the touch layer takes every touch on it.
    bool onLayerTouchAble(engine::Node* node, GXTouchEvent* event);
    /// Always false: nothing is dragged.
    bool onLayerTouchMoving(engine::Node* node, GXTouchEvent* event);
    /// A click near the spotlight ends the lesson; other touches are swallowed.
    void onLayerTouchEnded(engine::Node* node, GXTouchEvent* event);

    /// Stops the drawing, then GXLayer's exit.
    void onExit() override;

private:
    /// Hole user tags: waiting for the tap, ending.
    static constexpr float kWaiting = 0.0f;
    static constexpr float kEnding = 1.0f;

    GXLayer* touchLayer_ = nullptr;
    GXSprite* hole_ = nullptr;
    engine::RenderTexture* overlay_ = nullptr;
    std::function<void()> endCallback_;
};
