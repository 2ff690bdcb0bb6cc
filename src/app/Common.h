#pragma once
#include "audio/SoundTemplate.h"
#include "audio/TRAudioControllerT.h"

/// The shell's shared services; static members only.
class Common {
public:
    Common() = delete;

    /// The one audio controller of the game, made at static initialisation and kept until process exit.
    static TRAudioControllerT<SoundTemplate> sound;
};
