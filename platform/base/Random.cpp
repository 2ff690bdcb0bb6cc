/*
 * Draws uniform numbers from one process-wide generator, so the same seed and the same order of
 * calls repeat the same values.
 */
#include "base/Random.h"

namespace engine {

std::mt19937& RandomHelper::engine() {
    static std::mt19937 generator(kDefaultSeed);
    return generator;
}

float RandomHelper::random_real(float min, float max) {
    if (!(max > min)) return min;
    std::uniform_real_distribution<float> dist(min, max);
    const float value = dist(engine());
    // Float rounding can yield max itself; returning min instead keeps max excluded.
    return value >= max ? min : value;
}

int RandomHelper::random_int(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max);
    return dist(engine());
}

void RandomHelper::seed(uint32_t value) { engine().seed(value); }

}  // namespace engine
