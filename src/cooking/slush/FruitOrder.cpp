#include "cooking/slush/FruitOrder.h"

namespace cooking {

int fruitOrderDigit(int fruit, int placedBefore) {
    int value = fruit;
    for (int i = 0; i < placedBefore; ++i) value *= 10;
    return value;
}

int encodeFruitOrder(const FruitOrder& fruits) {
    int order = 0;
    for (int i = 0; i < kFruitsPerSlush; ++i) order += fruitOrderDigit(fruits[static_cast<size_t>(i)], i);
    return order;
}

FruitOrder decodeFruitOrder(int order) {
    return {order % 10, order / 10 - (order / 100) * 10, order / 100};
}

}  // namespace cooking
