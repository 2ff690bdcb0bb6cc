#pragma once

/// A character by number, held as an int: 0 the heroine; the guests that can arrive are 1..20, people up to
/// 7 and pets from 8.
enum MODELNAME : int {
    MODEL_MIRRA = 0,
    MODEL_FGUEST_A = 1,
    MODEL_FGUEST_B = 2,
    MODEL_FGUEST_C = 3,
    MODEL_QUENBY = 4,
    MODEL_MGUEST_A = 5,
    MODEL_MGUEST_B = 6,
    MODEL_TANSY = 7,
    MODEL_FOX = 8,
    MODEL_KAOLA = 9,
    MODEL_DEER = 10,
    MODEL_PIG = 11,
    MODEL_RABBIT = 12,
    MODEL_CAT = 13,
    MODEL_LION = 14,
    MODEL_DOG = 15,
    MODEL_REDRABBIT = 16,
    MODEL_SQUIRREL = 17,
    MODEL_WHITE = 18,
    MODEL_PURPLE = 19,
    MODEL_YELLOW = 20,
};
