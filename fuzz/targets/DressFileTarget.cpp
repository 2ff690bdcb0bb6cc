// The heroine's dress file: any bytes as her saved dress, restored as she is created with it, then changed
// and saved back.
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "characters/Model.h"
#include "engine/files/FileUtils.h"
#include "support/CharacterSkeletons.h"

namespace fuzz {

void dressFile(const uint8_t* data, size_t size) {
    static const bool heroineWritten = [] {
        modeltest::writeBubble(app());
        modeltest::writeHeroine(app());
        return true;
    }();
    (void)heroineWritten;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->writeStringToFile(std::string(reinterpret_cast<const char*>(data), size),
                             files->getWritablePath() + "dress_mirra.plist");
    Model* heroine = Model::create(nullptr, 0, MODEL_TYPE_STAND, true, false);
    if (heroine) heroine->changeDressUp("mirra_crown", 2, true);
}

}  // namespace fuzz
