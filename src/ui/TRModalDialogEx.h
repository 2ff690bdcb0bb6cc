#pragma once
#include <string>
#include <vector>

#include "app/trkit/TRModalDialog.h"

class GXLayerJson;

/// The modal dialog of the game's own dialogs: the base dialog with ten kinds of show and close animation
/// (1 pop, 2 back-out grow, 3 and 4 small pops, 5 shrink in, 6 drop from the top, 7 rise from the bottom,
/// 8 unfold, 9 fade, 10 at once), the "Common:popup" and "Common:close" sounds, an optional slower dimming of
/// the mask, layout sprites that pop in one after another, and a close-done callback that runs when the
/// close animation has ended (before the hide at 0.6 s). Main thread only.
class TRModalDialogEx : public TRModalDialog {
public:
    /// Delay between two animated buttons that create sets, in seconds.
    static constexpr float kDefaultButtonInterval = 0.2f;

    /// An autoreleased dialog around the content with the sound on; null (logged) when the content is null
    /// or the layer cannot be initialised.
    static TRModalDialogEx* create(GXBase* content, bool autoRemove);
    /// The game's small dialogs: the content centred on the host (which its caller places) in a dialog that
    /// removes itself after closing and ignores the back key, added to the host; null when it cannot be made.
    static TRModalDialogEx* addCentred(engine::Node* host, GXLayerJson* content);

    /// Shows with the kind (1..10; others only dim and leave the content hidden); dim false hides the mask,
    /// dim true restarts its fade to the mask opacity over 1 s after a wait of the mask duration. The mask
    /// part runs even while the dialog is visible.
    virtual void show(int kind, bool dim);
    /// Runs the close-done callback with the dialog.
    virtual void onDialogClosedDone();

    /// The popup sound and the kind's show recipe, then the pop-in of the animated buttons.
    void doShowAnimation(int kind) override;
    /// The close sound and the kind's close recipe, ending with onDialogClosedDone.
    void doCloseAnimation(int kind) override;
    /// The base dialog's init, then an empty close-done callback and the sound on.
    bool init(GXBase* content, bool autoRemove) override;
    using TRModalDialog::init;
    using TRModalDialog::show;

    /// Appends the name of a sprite of the content layout to the buttons that pop in after a show.
    void addAniButton(const std::string& name) { aniButtonNames_.push_back(name); }
    /// Seconds between two animated buttons.
    void setAddButtonInterval(float seconds) { buttonInterval_ = seconds; }
    /// Pops in the animated buttons the content layout has, the i-th (from 0) after 0.2 + i x interval s.
    void playButtonShowAni();
    /// Replaces the close-done callback.
    void setOnDialogCloseDone(const TRModalDialogCallback& callback) { onDialogCloseDone_ = callback; }

protected:
    /// Sound off, so a subclass that skips this class's init stays silent.
    TRModalDialogEx() = default;

private:
    std::vector<std::string> aniButtonNames_;
    float buttonInterval_ = kDefaultButtonInterval;
    bool soundOn_ = false;
    TRModalDialogCallback onDialogCloseDone_;
};
