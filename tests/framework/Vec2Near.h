#pragma once
#include <gtest/gtest.h>

#include "base/Geometry.h"

namespace frameworktest {

/// Expects the two points to agree within a thousandth of a point on each axis.
inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

}  // namespace frameworktest
