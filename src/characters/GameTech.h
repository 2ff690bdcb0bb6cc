#pragma once
#include <functional>
#include <string>

#include "app/GameNumber.h"
#include "framework/GXLayer.h"

namespace engine {
class Node;
}
class Model;

/// The tutorial overlay of a side page: a full-window, touch-swallowing layer dimmed black, with a character
/// standing where the page's panel shows a placeholder and a think bubble showing the placeholder's icon.
/// The character says the page's line; the page fades the overlay out when it is done, and the overlay stays
/// in the page, transparent and letting touches through. Main thread only.
class GameTech : public GXLayer {
public:
    /// The overlay built from the panel, autoreleased; null (logged) when init fails.
    static GameTech* create(GXLayer* panel, const std::string& placeholder, int character, const std::string& icon);

    using GXLayer::init;
    /// Swallows every touch, dims, hides the panel and its placeholder, and stands the character at the
    /// placeholder's place and scale with the icon's picture in its bubble, idling; false (logged) when the
    /// layer's init fails, the panel is null, the placeholder or its icon sprite is missing or the character
    /// cannot be built.
    virtual bool init(GXLayer* panel, const std::string& placeholder, int character, const std::string& icon);

    /// Pops the bubble and plays the next click animation once; for pages 4, 6, 7 and 8 also the page's voice
    /// line, which a character 0..7 speaks with its talk until it ends, and done (may be empty) runs then.
    /// Where no talk can follow (a voice that does not start, a pet) done runs once the bubble has opened.
    /// Other pages play no voice and never run done.
    void showBubble(GameNumber page, const std::function<void()>& done);
    /// Fades the overlay out in 0.2 s and lets touches through to the page below.
    void FadeOut();

    /// The speaking character.
    Model* getCharacter() const { return character_; }

    /// Drops a pending voice-end call, then GXLayer's.
    void onExit() override;

protected:
    GameTech() = default;

private:
    /// Starts the page's voice; whether a character 0..7 now talks until its end, which then runs done.
    bool talkUntilVoiceEnds(const char* voiceKey, const std::function<void()>& done);
    /// The talk stops at its first frame, then done.
    void onVoiceEnded(const std::function<void()>& done);
    /// Forgets the voice-end call of the voice being spoken, if any.
    void dropVoiceCallback();

    Model* character_ = nullptr;
    /// The sound whose end this overlay waits for; -1 for none.
    int voiceId_ = -1;
};
