#include "app/Common.h"

TRAudioControllerT<SoundTemplate> Common::sound;
