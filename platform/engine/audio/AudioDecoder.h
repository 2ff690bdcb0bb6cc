#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Decodes a WAV, OGG or MP3 file, telling the format from the content and never from the name.
/// Null, with a log line, when the file is missing, unreadable or holds no sound.
std::shared_ptr<const AudioClip> decodeAudioFile(const std::string& path);

}  // namespace engine
