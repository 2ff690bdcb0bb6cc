#pragma once
#include <cstdint>
#include <string>

#include "base/Geometry.h"

namespace engine {
class Node;
}

/// The framework's static utility functions; no instances.
class GXUtils {
public:
    GXUtils() = delete;

    // Time.
    /// Wall-clock milliseconds since the epoch, read through the engine's clock (virtual in tests).
    static int64_t millisecond();

    // Random numbers, from the standard library's process-wide generator.
    /// Seeds the generator with the current wall-clock time in seconds.
    static void randomize();
    /// 0 when n is 0 (nothing drawn); otherwise the next draw modulo n (0 .. n-1 for a positive n).
    static int randomInt(int n);

    // Strings.
    /// Appends the number in decimal to the text, zero-padded to at least `minDigits` characters
    /// (a minus sign counts as one); longer numbers are never truncated.
    static void stringAddInt(std::string& text, int64_t number, int minDigits);
    /// A copy of the text with the number appended as above: ("key", 12, 1) gives "key12", ("P", 5, 3) "P005".
    static std::string stringAddInt(const std::string& text, int64_t number, int minDigits);

    // Measures along a node's chain of ancestors.
    /// True when the node and every ancestor up to the root are visible; a null node counts as visible.
    static bool isVisibleInParent(const engine::Node* node);
    /// (product of x scales, product of y scales) over the node and its ancestors; (1, 1) for null.
    static engine::Vec2 getNodeToWorldScale(const engine::Node* node);
    /// Sum of the rotations in degrees over the node and its ancestors; 0 for null.
    static float getNodeToWorldRotation(const engine::Node* node);
    /// (sum of x rotation skews, sum of y rotation skews) in degrees over the node and its ancestors.
    static engine::Vec2 getNodeToWorldRotationXY(const engine::Node* node);
};
