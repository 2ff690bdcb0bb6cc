#pragma once
#include <gtest/gtest.h>

#include "base/Geometry.h"

namespace frameworktest {

/// Expects the two points to agree within a thousandth of a point on each axis.
inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

/// Expects the two rectangles' origins and sizes to agree within a thousandth of a point.
inline void expectNear(const engine::Rect& actual, const engine::Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

}  // namespace frameworktest
