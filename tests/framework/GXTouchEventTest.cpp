#include <gtest/gtest.h>

#include "framework/GXTouchEvent.h"

namespace {

GXTouchEvent swipe(float deltaX, float deltaY, float maxDeltaX, float maxDeltaY) {
    GXTouchEvent event;
    event.deltaX = deltaX;
    event.deltaY = deltaY;
    event.maxDeltaX = maxDeltaX;
    event.maxDeltaY = maxDeltaY;
    return event;
}

TEST(GXTouchEvent, SwipeTestsWithTheGamesThresholds) {
    struct Case {
        const char* name;
        GXTouchEvent event;
        bool left, right, up, down, any;
    };
    const Case cases[] = {
        {"clean swipe left", swipe(-30, 5, 30, 5), true, false, false, false, true},
        {"clean swipe right", swipe(30, -5, 30, 5), false, true, false, false, true},
        {"too short", swipe(-10, 0, 10, 0), false, false, false, false, false},
        {"drifted 50 across", swipe(-80, 10, 80, 50), false, false, false, false, false},
        {"too steep to count as sideways", swipe(-12, 40, 12, 40), false, false, true, false, true},
        {"no delta across passes", swipe(-11, 0, 11, 0), true, false, false, false, true},
        {"clean swipe up", swipe(4, 40, 4, 40), false, false, true, false, true},
        {"clean swipe down", swipe(0, -40, 0, 40), false, false, false, true, true},
        {"no movement at all", swipe(0, 0, 0, 0), false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event.isDragOutLeft(20, 50, 10), c.left);
        EXPECT_EQ(c.event.isDragOutRight(20, 50, 10), c.right);
        EXPECT_EQ(c.event.isDragOutLeftRight(20, 50, 10), c.left || c.right);
        EXPECT_EQ(c.event.isDragOutUp(20, 50, 10), c.up);
        EXPECT_EQ(c.event.isDragOutDown(20, 50, 10), c.down);
        EXPECT_EQ(c.event.isDragOutUpDown(20, 50, 10), c.up || c.down);
        EXPECT_EQ(c.event.isDragOut(20, 50, 10), c.any);
    }
}

}  // namespace
