#pragma once

/// How a character is built: standing, or its walking variant (characters 1..7 only), held as an int.
enum ModelType : int {
    MODEL_TYPE_STAND = 0,
    MODEL_TYPE_WALK = 1,
};
