#pragma once
#include <functional>
#include <string>

#include "app/GameNumber.h"
#include "engine/WeakNode.h"
#include "framework/GXLayer.h"

namespace engine {
class LayerColor;
}  // namespace engine
class GXLayerJson;
class Model;
class TRModalDialogEx;

/// One option of a dish while the guest's wish is chosen.
struct _NEED_ICON_STU {
    /// The state of an option that can be used now.
    static constexpr int kUsable = 0;
    /// The state of an option priced in hearts and not yet owned.
    static constexpr int kPriced = 3;

    /// The option's index in its group, from 0, in table order.
    int index = 0;
    /// `kUsable` or `kPriced`.
    int state = kUsable;
};

/// The overlay that opens a dish's first cooking page (9..16): the ordering character slides up from below
/// the screen, the screen dims, the order bubble opens on the wished item and the character says its line;
/// the cook button runs the page's start once and hides the overlay. While visible it swallows every touch
/// below it. Choosing the wish stores its picture as the need icon name in `GameSaveData`. Main thread only.
class MainGuestNeed : public GXLayer {
public:
    /// Seconds of the slide up and of the dimming.
    static constexpr float kSlideSeconds = 0.2f;
    /// How far below its place the character waits, in points.
    static constexpr float kStartBelow = 800.0f;
    /// Opacity the screen dims to.
    static constexpr int kDimOpacity = 150;
    /// Seconds the talk lasts when the voice does not start.
    static constexpr float kSilentTalkSeconds = 3.0f;

    /// The overlay of the character (0..20) for the page, autoreleased; null (logged) when its layout, a node
    /// of it or the character cannot be had.
    static MainGuestNeed* create(int character, GameNumber page);

    using GXLayer::init;
    /// Builds the overlay: whole-window touch swallowing, layout, character 800 below its place, wish
    /// picture, order dialog (hidden), dim layer and title; false (logged) when something is missing.
    virtual bool init(int character, GameNumber page);

    /// Chooses the wish picture of the page (9..16), stores it as the need icon and returns it; "" (logged)
    /// for another page or a group without options. Advances the stored step of the four-step rotation.
    std::string getNeedIcon(GameNumber page);
    /// The stored need icon; "" before `init`.
    const std::string& getNeedIcon() const { return needIcon_; }

    /// After the delay in seconds the character slides up to its place, then the screen dims, the order
    /// dialog opens and the character talks.
    void showGuestNeed(float delay);
    /// Replaces the callback the cook tap runs (at most once).
    void setCookCallBack(const std::function<void()>& callback) { cookCallback_ = callback; }

    /// Drops the voice's finish callback, which would otherwise outlive the overlay, then GXLayer's.
    void onExit() override;

protected:
    MainGuestNeed() = default;

private:
    /// The dim, the dialog, the voice and the talk, once the character stands in its place.
    void talk();
    /// Ends the talk animation: "aniTalk" on track 1 without loop, at time 0, paused.
    void stopTalk();
    /// The cook button's click.
    void onCookClick();
    /// The window covered by the dim layer.
    void placeDimLayer();
    /// The character's voice key; "" for a pet.
    std::string voiceKey() const;

    int characterNo_ = 0;
    GXLayerJson* layout_ = nullptr;
    Model* character_ = nullptr;
    /// Weak: a dialog removes itself once closed.
    engine::WeakNode<TRModalDialogEx> orderDialog_;
    engine::LayerColor* dimLayer_ = nullptr;
    std::function<void()> cookCallback_;
    std::string needIcon_;
    /// The sound id whose finish callback ends the talk; -1 when none is pending.
    int voiceId_ = -1;
};
