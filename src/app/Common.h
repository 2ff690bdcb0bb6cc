#pragma once
#include "audio/SoundTemplate.h"
#include "audio/TRAudioControllerT.h"
#include "base/Geometry.h"

/// The shell's shared services; static members only.
class Common {
public:
    Common() = delete;

    /// The one audio controller of the game, made at static initialisation and kept until process exit.
    static TRAudioControllerT<SoundTemplate> sound;

    /// Whether the window's long side over its short side exceeds 1.7977778 (the design width is then
    /// centred in a wider window).
    static bool isWideScreenDevice();
    /// 1363 x 768 on a wide screen, else the engine's visible size.
    static engine::Size getVisibleSize();
    /// ((window width - 1363) / 2, 0) on a wide screen, else the engine's visible origin.
    static engine::Vec2 getVisibleOrigin();
    /// Requests the banner at y code -1 when `raised`, else -2, unless ads are removed.
    static void showAds(bool raised);
};
