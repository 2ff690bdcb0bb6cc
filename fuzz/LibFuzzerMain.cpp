// The libFuzzer driver of one target, chosen at build time by VELLAMOOR_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"
#include "base/Log.h"

namespace {

const fuzz::Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    chosen = fuzz::findTarget(VELLAMOOR_FUZZ_TARGET);
    if (!chosen) {
        std::fprintf(stderr, "no fuzz target %s\n", VELLAMOOR_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::runOne(*chosen, data, size);
    return 0;
}
