#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

/// Containers a fixture sound can be written in.
enum class SoundFormat { WAV, OGG, MP3 };

/// Bytes of a 16-bit PCM WAV file holding a quiet 440 Hz tone of the given length in seconds.
std::string wavBytes(double seconds, int sampleRate = 44100, int channels = 1);

/// Writes a quiet tone of the given length to path in the given container (encoded through libsndfile),
/// whatever the path's extension; false when the encoder is missing.
bool writeSound(const std::string& path, double seconds, SoundFormat format, int sampleRate = 44100);

/// How many times the test audio output has started any of the files since it was last cleared.
size_t startedCount(const std::vector<std::string>& files);
/// How many times the test audio output has started the file since it was last cleared.
size_t startedCount(const std::string& file);

}  // namespace testsupport
