#pragma once
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "framework/GXSpriteImageView.h"

namespace engine {
class Action;
class Label;
}  // namespace engine

/// The framework's button: an image view with an optional centred title over its picture, a click
/// animation, an idle animation that runs while it waits, and a click sound. The touch model is GXBase's;
/// the button adds its animations and sound in four of its event hooks. Click type, idle type and sound
/// start from class-wide defaults read at construction. Every animation scales around the rest scale, the
/// x scale saved when the scene's entering transition finishes.
class GXButton : public GXSpriteImageView {
public:
    /// Click animation types.
    enum ClickAniType : int32_t {
        kClickAniNone = 0,
        /// A scale pulse on each click; a click while the pulse runs is swallowed.
        kClickAniPulse = 1,
        /// Squashed while the finger is down on the button, bouncing back when it leaves or lifts.
        kClickAniSquash = 2,
    };
    /// Idle animation types; any other value is none.
    enum NormalAniType : int32_t {
        kNormalAniNone = 0,
        /// Every 5 s a pulse to 1.2, 1.15 and 1.1 of the rest scale and back.
        kNormalAniPulse = 1,
        /// Down to 0.8 of the rest scale and back, 1 s each way.
        kNormalAniBreathe = 2,
        /// Narrower, then flatter by 0.95, 1 s each.
        kNormalAniWobble = 3,
    };

    // Action tags of the button's animations.
    /// The click pulse.
    static constexpr int kTagClickPulse = 6387;
    /// The idle animation.
    static constexpr int kTagNormal = 6388;
    /// The jump animation.
    static constexpr int kTagJump = 6389;
    /// The press squash.
    static constexpr int kTagSquash = 6390;
    /// The bounces back from a squash.
    static constexpr int kTagBounce = 6391;

    /// An autoreleased button showing the file (premultiplied); null only when the engine sprite cannot be
    /// initialised, so a missing file gives a button without picture.
    static GXButton* create(const std::string& file);
    /// An autoreleased empty button.
    static GXButton* create();

    /// Takes the class-wide defaults and keeps a size set on it when its picture changes.
    GXButton();

    // Title.
    /// Sets the text of the title (made on demand), shown only when the text is not empty.
    void setTitle(const std::string& text);
    /// Only while there is no title: a TrueType title with the text, font file, size and colour.
    void setTitle(const std::string& text, const std::string& fontFile, float fontSize, const engine::Color3B& color);
    /// Only while there is no title: a system-font title with the text, font name, size and colour.
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Color3B& color);
    /// Replaces the font file of the title's TrueType configuration.
    void setTitleFont(const std::string& fontFile);
    /// The title's TrueType size when it names a font file, else its system font size.
    void setTitleFontSize(float size);
    /// The title node's colour.
    void setTitleColor(const engine::Color3B& color);
    /// The title, or null before one was made.
    engine::Label* getTitleControl() const { return titleLabel_; }

    // Animation types and sound.
    /// Stores the type; the squash type makes a running button movable, so finger moves reach it.
    void setClickAniType(ClickAniType type);
    /// Stores the type; a running button restarts its idle animation at once.
    void setNormalAniType(NormalAniType type);
    virtual ClickAniType getClickAniType() const { return clickAniType_; }
    virtual NormalAniType getNormalAniType() const { return normalAniType_; }
    /// The sound key played on every click; empty is silent.
    virtual const std::string& getClickSoundName() const { return clickSoundName_; }
    virtual void setClickSoundName(const std::string& name) { clickSoundName_ = name; }

    /// Class-wide defaults for buttons constructed afterwards.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& name) { s_defaultClickSoundName = name; }
    /// The defaults as a fresh process has them. The framework's reset for tests calls it.
    static void resetDefaultsForTesting();

    // Animations.
    /// Restarts the idle animation of the current type around the rest scale.
    void playNormalAni();
    /// Starts the click pulse, ending by restarting the idle animation; false, starting nothing, while a
    /// pulse runs.
    bool playClickAniScale();
    /// Replaces the idle animation by a bob of 5 points up and down, three times, then a 3 s rest, for ever.
    void playJumpAni();

    // Event hooks.
    /// The pulse type swallows a click while its pulse runs; otherwise the click sound, then GXBase's.
    void doEventClick(engine::Node* node, GXTouchEvent* event) override;
    /// The squash type squashes the button first; then GXBase's answer.
    bool doEventTouchAble(engine::Node* node, GXTouchEvent* event) override;
    /// The squash type squashes or bounces as the finger enters or leaves, asks GXBase, and answers false,
    /// so the button never moves; other types are GXBase's.
    bool doEventWillMoveTo(engine::Node* node, GXTouchEvent* event) override;
    /// The squash type bounces back when the finger lifts on the button; then GXBase's.
    void doEventTouchEnded(engine::Node* node, GXTouchEvent* event) override;

    /// The engine's, then saves the rest scale, starts the idle animation and makes a squash button movable.
    void onEnterTransitionDidFinish() override;

private:
    /// The title, made on demand: empty, centred on the button, hidden.
    engine::Label* ensureTitleLabel();
    /// Centres the label on the button and puts it above the picture in the protected node.
    void addTitleLabel(engine::Label* label);
    /// The same with the text colour, opaque.
    void addTitleLabel(engine::Label* label, const engine::Color3B& textColor);
    /// Starts the action under the tag.
    void runTagged(engine::Action* action, int tag);
    /// The squash of a press, replacing a running bounce.
    void runSquash();
    /// The bounce back when the finger leaves the button; the idle animation stays stopped.
    void runLeaveBounce();
    /// The bounce back when the finger lifts on the button, ending by restarting the idle animation.
    void runReleaseBounce();

    engine::Label* titleLabel_ = nullptr;
    ClickAniType clickAniType_;
    NormalAniType normalAniType_;
    std::string clickSoundName_;
    bool pressedInside_ = false;

    static ClickAniType s_defaultClickAniType;
    static NormalAniType s_defaultNormalAniType;
    static std::string s_defaultClickSoundName;
};
