#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Event.h"
#include "framework/GXLayer.h"

class GXButton;

/// A framework layer of buttons that reports every tap to one click callback, owns the music toggle and is
/// the game's only handler of the back and menu keys. Its keyboard listener belongs to the toolbar, so it
/// hears keys only while the toolbar is in the running scene; the engine hands keys to the top-most listener
/// first, and one back-key time shared by all toolbars makes a press act on the first toolbar that takes it.
class TRToolbar : public GXLayer {
public:
    /// Back-key and menu-key presses within this many milliseconds of the last accepted one are dropped.
    static constexpr int64_t kKeyIntervalMs = 800;
    /// Platform action the menu key sends.
    static constexpr int kMenuKeyAction = 16;
    /// Music toggle pictures used while none is set.
    static constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
    static constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

    /// An autoreleased toolbar whose button taps go to `onClick` (may be empty); null when it cannot be
    /// initialised.
    static TRToolbar* create(const GXTouchCallback& onClick);
    /// An autoreleased toolbar without buttons that only turns the back key into `onBackKey`; the caller adds
    /// it to the node whose back key it handles.
    static TRToolbar* createBackKey(const std::function<void()>& onBackKey);

    /// The layer's init, then the keyboard listener on this toolbar; stores the click callback.
    virtual bool init(const GXTouchCallback& onClick);
    using GXLayer::init;

    /// A button showing `file` at (x, y) with the scale and tag, pressed picture variant (joiner, suffix; both
    /// may be null), swallowing touches at the touch priority (0: scene-graph order), its taps going to
    /// `onMenuButtonClick`, added at the z-order; null, adding nothing, when the button cannot be made.
    GXButton* addButton(const std::string& file, float x, float y, int tag, float scale = 1.0f,
                        const char* joiner = nullptr, const char* suffix = nullptr, int zOrder = 0,
                        int touchPriority = 0);
    /// The direct child with the tag when it is a framework button, else null.
    GXButton* getButtonByTag(int tag) const;

    /// Every button tap: the music toggle (3102) switches music and effects mute and its picture first; then
    /// the click callback, if any, with the node and event (null for a back-key press).
    virtual void onMenuButtonClick(engine::Node* node, GXTouchEvent* event);

    /// Loads the off (muted) or on picture into the music toggle, when the toolbar has one.
    void musicButtonStatus();
    /// The same as `musicButtonStatus`.
    void resetMusicButtonStatus() { musicButtonStatus(); }
    /// The toggle's pictures while music plays and while it is muted; empty means the default file.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);

    /// The layer's enter, then the music toggle's picture.
    void onEnter() override;

    /// The back key (6) presses the back, else home, else close button and runs the back-key callback; the
    /// menu key (18) sends action 16. Ignored while this toolbar or an ancestor is hidden.
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event);

    /// Replaces the function run on the back key.
    void setOnBackKey(const std::function<void()>& onBackKey) { backKeyCallback_ = onBackKey; }
    /// Whether the back key may press a button that is hidden.
    void setInvisibleBackKey(bool invisible) { invisibleBackKey_ = invisible; }

    /// Switches the back-key handling of every toolbar on or off (the menu key stays on).
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }
    /// Whether the back key is handled at all.
    static bool isBackKeyEnabled() { return s_backKeyEnabled; }
    /// Back key on and both key times cleared, as in a fresh process. The game's reset for tests calls it.
    static void resetForTesting();

protected:
    /// The button the back key presses: tag 3103, else 3105, else 3104; null when there is none.
    GXButton* findBackKeyButton() const;

    std::string musicOnFile_;
    std::string musicOffFile_;
    GXTouchCallback clickCallback_;
    std::function<void()> backKeyCallback_;
    bool invisibleBackKey_ = false;

    static bool s_backKeyEnabled;
    /// Wall-clock milliseconds of the last accepted back key and menu key, under "back" and "menu".
    static std::map<std::string, int64_t> s_keyClickedTimes;

private:
    /// A back key within the shared time for this toolbar.
    void onBackKey();
    /// A back key for a button: presses it when enabled and shown (or the invisible back key is set), then
    /// runs the back-key callback.
    void pressBackKeyButton(GXButton* button);
};
