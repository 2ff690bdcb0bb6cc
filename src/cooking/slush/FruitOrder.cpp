/*
 * Packs three fruit numbers into the decimal digits of one int and unpacks them again.
 */
#include "cooking/slush/FruitOrder.h"

#include "base/Log.h"

namespace cooking {

int fruitOrderDigit(int fruit, int placedBefore) {
    int value = fruit;
    // No turn for the first fruit, two for the third: fruit 4 gives 4, then 400.
    for (int i = 0; i < placedBefore; ++i) value *= 10;
    return value;
}

int encodeFruitOrder(const FruitOrder& fruits) {
    int order = 0;
    for (int i = 0; i < kFruitsPerSlush; ++i) order += fruitOrderDigit(fruits[static_cast<size_t>(i)], i);
    return order;
}

FruitOrder decodeFruitOrder(int order) {
    // Subtracting the hundreds isolates the middle digit: for 153, 15 - 1 * 10 = 5.
    return {order % 10, order / 10 - (order / 100) * 10, order / 100};
}

FruitOrder showFruitOrder(int order, const char* page, const std::function<void(int place, int fruit)>& show) {
    const FruitOrder fruits = decodeFruitOrder(order);
    for (int place = 0; place < kFruitsPerSlush; ++place) {
        const int fruit = fruits[static_cast<size_t>(place)];
        // An order of 0 decodes to three zeros, so `show` is not called at all.
        if (fruit < 1 || fruit > kFruitKinds) {
            engine::log("%s: fruit %d of the order %d is none of 1..%d; the layout's picture stays", page, fruit, order,
                        kFruitKinds);
            continue;
        }
        show(place, fruit);
    }
    return fruits;
}

}  // namespace cooking
