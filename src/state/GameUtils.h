#pragma once
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

/// The game's static helpers; never instantiated.
class GameUtils {
public:
    GameUtils() = delete;

    /// Shuffles the list in place, every order equally likely. Each call seeds a generator of its own from
    /// one read of the system's random device; lists under two elements are left alone without a read.
    template <typename T>
    static void MakeRandomVector(std::vector<T>& list) {
        if (list.size() < 2) return;
        std::random_device device;
        std::mt19937 generator(device());
        for (std::size_t i = 1; i < list.size(); ++i) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            using std::swap;
            swap(list[i], list[pick(generator)]);
        }
    }
};
