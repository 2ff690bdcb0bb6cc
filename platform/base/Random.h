#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The engine's shared, seedable random generator.
class RandomHelper {
public:
    /// The seed the generator starts a process with.
    static constexpr uint32_t kDefaultSeed = 5489u;

    /// Uniform real in [min, max).
    static float random_real(float min, float max);
    /// Uniform integer in [min, max], both included.
    static int random_int(int min, int max);
    /// Uniform real in [0, 1).
    static float random_0_1() { return random_real(0.0f, 1.0f); }
    static void seed(uint32_t value);
    static std::mt19937& engine();
};

/// Uniform real in [0, 1) from the shared generator.
inline float rand_0_1() { return RandomHelper::random_0_1(); }
/// Uniform real in [-1, 1) from the shared generator.
inline float rand_minus1_1() { return RandomHelper::random_real(-1.0f, 1.0f); }
inline int random(int min, int max) { return RandomHelper::random_int(min, max); }

}  // namespace engine
