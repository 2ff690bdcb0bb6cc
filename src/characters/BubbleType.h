#pragma once

/// A restaurant character's role, held as an int; the desk records keep 1, 2 or 3.
enum BubbleType : int {
    BUBBLE_WAIT_SEAT = 0,
    BUBBLE_ORDERED = 1,
    BUBBLE_ATE = 2,
    BUBBLE_DONE = 3,
};
