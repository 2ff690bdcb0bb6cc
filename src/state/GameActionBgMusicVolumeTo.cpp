/*
 * Fades the music volume linearly: starting samples the current volume, and each update writes a
 * value between it and the stored target.
 */
#include "state/GameActionBgMusicVolumeTo.h"

#include "framework/GXUtils.h"

GameActionBgMusicVolumeTo* GameActionBgMusicVolumeTo::create(float duration, float volume) {
    auto* action = new GameActionBgMusicVolumeTo();
    return engine::autoreleaseIfInitialised(action, action->initWithDuration(duration, volume));
}

bool GameActionBgMusicVolumeTo::initWithDuration(float duration, float volume) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    targetVolume_ = volume;
    return true;
}

void GameActionBgMusicVolumeTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Sampled at the start, not at creation, so a fade run after another continues from its final
    // volume.
    startVolume_ = GXUtils::getBackgroundMusicVolume();
}

void GameActionBgMusicVolumeTo::update(float t) {
    GXUtils::setBackgroundMusicVolume(engine::interpolate(startVolume_, targetVolume_, t));
}
