/*
 * Loads a particle system and sounds the effect whose key is derived from the file's name.
 */
#include "state/ParticleSystemQuadEx.h"

#include "app/Common.h"
#include "config/ConfigDataTemplate.h"

ParticleSystemQuadEx* ParticleSystemQuadEx::create(const std::string& plistFile, bool withSound) {
    auto* system = autoreleaseIfInitialised(new ParticleSystemQuadEx(), [&](ParticleSystemQuadEx* made) {
        return made->initWithFile(plistFile);
    });
    if (system && withSound) playSoundEffect(plistFile);
    return system;
}

void ParticleSystemQuadEx::playSoundEffect(const std::string& plistFile) {
    // Example: "fx/star.big.plist" gives the name "star.big.plist" and the key "Effect:star.big".
    const size_t slash = plistFile.rfind('/');
    if (slash == std::string::npos) return;
    const std::string name = plistFile.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return;
    const std::string key = "Effect:" + name.substr(0, dot);
    // This check comes before the lookup because the row is dereferenced below without a null
    // test.
    if (!isSoundKeyKnown(key)) return;
    const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key);
    Common::sound.play(key, row->duration, row->delay, row->loop, row, row->volume);
}
