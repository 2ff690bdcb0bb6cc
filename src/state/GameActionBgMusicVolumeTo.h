#pragma once
#include "engine/actions/ActionInterval.h"

/// Fades the background-music volume from its value at the start to a target; the target node is left alone.
/// Copying and reversing are not supported (null).
class GameActionBgMusicVolumeTo : public engine::ActionInterval {
public:
    /// An autoreleased fade to the volume (0..1) over the seconds.
    static GameActionBgMusicVolumeTo* create(float duration, float volume);
    /// The interval's initialisation, then the target; false when the former fails.
    bool initWithDuration(float duration, float volume);
    /// Starts the interval and takes the music volume now as the start, with or without a node.
    void startWithTarget(engine::Node* target) override;
    /// Sets the music volume to start + (target - start) x t.
    void update(float t) override;

private:
    float targetVolume_ = 0.0f;
    float startVolume_ = 0.0f;
};
