#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/GXLayer.h"

namespace engine {
class Action;
class Event;
class FiniteTimeAction;
class LayerColor;
class Node;
class Touch;
}  // namespace engine
class TRToolbar;
class TRModalDialog;

/// The show animations the base dialog plays; TRModalDialogEx adds kinds 3 to 10.
enum TRModalDialogAnimationType : int {
    /// Half size, overshoot to 1.2, undershoot to 0.8, rest.
    TRModalDialogAnimationTypePop = 1,
    /// Grows from half size with back-out easing.
    TRModalDialogAnimationTypeFade = 2,
};

/// Shown and closed callbacks: (the dialog).
using TRModalDialogCallback = std::function<void(TRModalDialog*)>;

/// A modal wrapper of one framework node: a black mask over the window, every touch outside the content
/// swallowed, typed show and close animations on the content, the back key pressing the content's back (3103)
/// or close (3104) button, and removal from the parent 0.7 s after a close when asked. The caller adds the
/// dialog to a parent and shows it. Lifecycle as GXLayer's. Main thread only.
class TRModalDialog : public GXLayer {
public:
    /// Z-orders of the children.
    static constexpr int kBackKeyZOrder = -1;
    static constexpr int kMaskZOrder = 1;
    static constexpr int kContentZOrder = 100;
    /// Seconds from the start of a close to the hide, and to the removal when auto remove is on.
    static constexpr float kCloseHideDelay = 0.6f;
    static constexpr float kCloseRemoveDelay = 0.7f;

    /// An autoreleased dialog around the content; null (logged) when the content is null or the layer cannot
    /// be initialised.
    static TRModalDialog* create(GXBase* content, bool autoRemove);

    /// Runs the closed callback with the dialog.
    virtual void doEventClosed();
    /// The back key's reaction: presses the content's back button, else its close button, else closes with
    /// the show type; a disabled or hidden button is not pressed and the dialog stays.
    virtual void invokeOrClose();
    /// Hides the dialog 0.6 s from now and, with auto remove, removes it (with cleanup) at 0.7 s.
    virtual void doCloseHide();
    /// Plays the show animation of the type on the content; other types leave it hidden, never shown.
    virtual void doShowAnimation(int type);
    /// Plays the close animation of the type on the content; other types play nothing.
    virtual void doCloseAnimation(int type);
    /// Sets the shown flag and runs the shown callback.
    virtual void onDialogShown();
    /// Fades the mask to the mask opacity over the mask duration.
    virtual void doShowMaskLayer();
    /// Fades the mask to 0 over the mask duration.
    virtual void doHideMaskLayer();
    /// The layer's own init stays reachable beside the dialog's.
    using GXLayer::init;
    /// Wraps the content (defaults, mask, content disabled until shown, back-key handler); false (logged) for
    /// a null content or when the layer's init fails.
    virtual bool init(GXBase* content, bool autoRemove);
    /// show with the type as a number.
    virtual void show(TRModalDialogAnimationType type);
    /// Shows the dialog with the animation type; ignored while it is visible (also early in a close).
    virtual void show(int type);
    /// Closes with the type (-1: the type of the last show); ignored while the content is disabled (before a
    /// show and during a close). The closed callback runs at once, before any animation.
    virtual void close(int type);

    /// Claims touches outside the content while the dialog is visible and enabled; leaves the others.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    /// Whether the dialog is visible.
    bool isShowing() const { return isVisible(); }
    /// Whether the dialog is visible and its show animation has ended.
    bool isShown() const { return isVisible() && shown_; }
    /// The content's engine node (null when the dialog has none).
    engine::Node* getContentNode() const;
    /// The dimming mask, a child at z-order 1.
    engine::LayerColor* getMaskLayer() const { return mask_; }
    /// The back-key handler, or null after setKeyEscapeClose (false).
    TRToolbar* getBackKeyHandler() const { return backKeyHandler_; }
    /// The type of the last show (0 before any).
    int getAnimationType() const { return animationType_; }

    /// Replaces the shown callback.
    void setOnDialogShown(const TRModalDialogCallback& callback) { onDialogShown_ = callback; }
    /// Replaces the closed callback.
    void setOnDialogClose(const TRModalDialogCallback& callback) { onDialogClose_ = callback; }
    /// The callback of a tap outside the content; the dialog stays modal whatever it is.
    void setOnClickOutside(const GXTouchCallback& callback);
    /// True: an outside tap acts as the back key; false: it does nothing.
    void setClickOutsideClose(bool close);
    /// True adds the back-key handler when there is none; false removes it.
    void setKeyEscapeClose(bool escape);
    /// Opacity the mask fades to at the next show (150 by default).
    void setMaskOpacity(uint8_t opacity) { maskOpacity_ = opacity; }
    uint8_t getMaskOpacity() const { return maskOpacity_; }
    /// Seconds of the next mask fades (0.5 by default).
    void setMaskDuration(float seconds) { maskDuration_ = seconds; }
    float getMaskDuration() const { return maskDuration_; }

protected:
    TRModalDialog() = default;

    /// The wrapped node, or null.
    GXBase* getContent() const { return content_; }
    /// Starts the base close animation of type 1 or 2 on the content, ending with `then` when not null;
    /// false for other types (nothing runs, `then` is not used).
    bool runBaseCloseAnimation(int type, engine::FiniteTimeAction* then);
    /// Runs the steps as one sequence on the content node.
    void runOnContent(const std::vector<engine::FiniteTimeAction*>& steps);

private:
    GXBase* content_ = nullptr;
    uint8_t maskOpacity_ = 150;
    float maskDuration_ = 0.5f;
    bool autoRemove_ = false;
    bool shown_ = false;
    TRToolbar* backKeyHandler_ = nullptr;
    engine::LayerColor* mask_ = nullptr;
    int animationType_ = 0;
    TRModalDialogCallback onDialogClose_;
    TRModalDialogCallback onDialogShown_;
};
