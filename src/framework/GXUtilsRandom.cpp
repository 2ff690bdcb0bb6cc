#include <cstdlib>

#include "framework/GXUtils.h"

void GXUtils::randomize() { std::srand(static_cast<unsigned int>(millisecond() / 1000)); }

int GXUtils::randomInt(int n) {
    if (n == 0) return 0;
    return std::rand() % n;
}
