#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/audio/AudioDecoder.h"

namespace fuzz {

// The decoder reads files (WAV, OGG, MP3 told apart by their content).
void sound(const uint8_t* data, size_t size) { (void)engine::decodeAudioFile(writeInput("sounds/input", data, size)); }

}  // namespace fuzz
