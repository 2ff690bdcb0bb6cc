#pragma once
#include <string>

#include "engine/nodes/particles/ParticleSystemQuad.h"

/// The particle system of the game's particle functions: an engine quad system that can sound its file's
/// effect ("Effect:" + the file's stem) when it is created. Main thread only.
class ParticleSystemQuadEx : public engine::ParticleSystemQuad {
public:
    /// The system of the particle file, autoreleased, after playing its effect when `withSound`; null (logged,
    /// silent) when the file cannot be read or has no usable texture.
    static ParticleSystemQuadEx* create(const std::string& plistFile, bool withSound);
    /// Plays the sound key "Effect:<stem>" (the path after its last "/" up to its last ".") with its row's
    /// timing and volume; nothing without a "/" or a "." after it, or when the sound table has no such key.
    static void playSoundEffect(const std::string& plistFile);
};
