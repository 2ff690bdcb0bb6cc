/*
 * Holds one TestApp for the whole process, never deleted, so its destructor does not run at exit,
 * and writes inputs through it.
 */
#include "FuzzEnvironment.h"

namespace fuzz {

testsupport::TestApp& app() {
    static auto* shared = new testsupport::TestApp();
    return *shared;
}

std::string writeInput(const std::string& relativePath, const uint8_t* data, size_t size) {
    return app().writeAsset(relativePath, std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz
