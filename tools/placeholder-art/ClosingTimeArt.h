#pragma once
// Where the closing-time page's stand-in stage puts its characters, for the page's tests.

#include <string>

namespace placeholderart::closingtime {

struct Place {
    const char* name;
    double x, y, scaleX, scaleY;
};

/// The heroine "mirra", the two walkers off the left edge ("model001walk", "model002walk") and where each
/// stops ("model001", "model002").
constexpr Place kPlaces[] = {
    {"mirra", 300, 100, 1.0, 1.0},    {"model001walk", -150, 120, 0.8, 0.8}, {"model002walk", -350, 130, 0.7, 0.7},
    {"model001", 800, 110, 0.9, 0.9}, {"model002", 1100, 100, -0.6, 0.6},
};

}  // namespace placeholderart::closingtime
