#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "framework/GXLayer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine
class GXButton;

/// A photo viewer: shows a capture of a node, or an image file, inside a framed background with a close
/// button (tag 3104) and a row of buttons under the photo, optionally behind a white camera flash. While it
/// shows it swallows every touch and the back key hides it, reporting the close button to the click callback.
/// Created invisible and disabled; reused for every photo of its owner. Main thread only.
class TRSnapshotLayer : public GXLayer {
public:
    /// Local z-orders of the children.
    static constexpr int kBackgroundZOrder = 0;
    static constexpr int kPhotoZOrder = 1;
    static constexpr int kButtonZOrder = 2;
    static constexpr int kFlashZOrder = 10010;
    /// Pictures of the frame and of the flash.
    static constexpr const char* kBackgroundFile = "snapshotBg.png";
    static constexpr const char* kFlashFile = "snapshotEffect.png";
    /// Seconds of the flash's fade, and of the pause after it before the controls come.
    static constexpr float kFlashFadeDuration = 0.25f;
    static constexpr float kFlashPauseDuration = 0.3f;

    /// An autoreleased viewer reporting every button tap to `onClick`; null when it cannot be initialised
    /// (also when the frame picture cannot be loaded).
    static TRSnapshotLayer* create(const GXTouchCallback& onClick);

    /// The layer's init, the whole-window swallowing touch, the frame and the back-key toolbar; false (logged)
    /// when the frame picture is missing or empty.
    virtual bool init(const GXTouchCallback& onClick);
    using GXLayer::init;

    /// A button of the picture, disabled until the viewer shows, at (x, y) when either is not 0 (else `show`
    /// places it); tag 3104 makes it the close button, any other tag appends it to the row. Null, adding
    /// nothing, when the picture cannot be loaded.
    GXButton* addButton(const std::string& file, int tag, float scale, float x, float y, const char* joiner,
                        const char* suffix, int touchPriority);
    /// Replaces the click callback.
    void setOnButtonClick(const GXTouchCallback& onClick) { clickCallback_ = onClick; }

    /// Captures the node (the rectangle; width 0 takes the visible screen) and shows the capture.
    void snapShow(engine::Node* node, const engine::Rect& rect, bool flash, bool fullResolution);
    /// Captures the visible screen of the node and shows it.
    void snapShow(engine::Node* node, bool flash, bool fullResolution);
    /// Shows the image file (it becomes the last screenshot).
    void snapShow(const std::string& file, bool flash);

    /// Replaces the photo by the texture, lays frame, photo and buttons out and shows the viewer, behind the
    /// flash when asked. A null texture is logged and shows nothing.
    void show(engine::Texture2D* texture, bool flash);
    /// Hides and disables the viewer; with notify, reports the close button (no event) to the click callback.
    void hide(bool notify);
    /// The white flash over the window; the controls come when it has ended (0.55 s).
    void playCameraEffect();
    /// Shows and enables the controls (the row with the visibility saved at the first entry), or hides and
    /// disables them.
    void setControlVisibleEnabled(bool on);
    /// A tap on a button: the close button first hides the viewer; every tap then goes to the click callback.
    void onButtonClick(engine::Node* node, GXTouchEvent* event);
    /// The end of the flash: the controls come.
    void onCameraEffectEnded();

    /// The frame's x scale in portrait windows (default: visible width / frame width).
    void setScaleToWidth(float scale) { scaleToWidth_ = scale; }
    /// The frame's y scale in landscape windows (default: visible height / frame height).
    void setScaleToHeight(float scale) { scaleToHeight_ = scale; }
    /// The photo shown last, or null before the first show.
    engine::Sprite* getSnapshotSprite() const { return photo_; }

    /// The layer's enter; the first time also saves each row button's visibility as its rest visibility.
    void onEnter() override;

private:
    /// Scales the frame to the photo's aspect and centres it on the window.
    void layOutBackground(const engine::Size& texturePixels, bool portrait);
    void layOutCloseButton(const engine::Rect& frame, bool portrait);
    /// Scales the photo and hangs it from the frame's top part.
    void layOutPhoto(const engine::Size& texturePixels, const engine::Rect& frame, bool portrait);
    /// The row: one button right-aligned 20 points in, or equal gaps across the photo's width.
    void layOutButtons(const engine::Rect& frame, const engine::Rect& photo);
    /// Shrinks the whole viewer when the frame is larger than the visible area.
    void fitIntoVisibleArea(const engine::Rect& frame);

    float scaleToWidth_ = 1.0f;
    float scaleToHeight_ = 1.0f;
    bool firstEnter_ = true;
    engine::Sprite* photo_ = nullptr;
    engine::Sprite* flash_ = nullptr;
    engine::Sprite* background_ = nullptr;
    GXButton* closeButton_ = nullptr;
    std::vector<GXButton*> buttons_;
    GXTouchCallback clickCallback_;
};
