#pragma once
#include <array>
#include <cstddef>

namespace cooking {

/// How many fruits the fruit slush takes.
constexpr int kFruitsPerSlush = 3;

/// The fruit numbers (1..6) in the order they were put on the dish.
using FruitOrder = std::array<int, kFruitsPerSlush>;

/// The fruit order handed from step to step as one number: the first fruit in the units digit, the second in
/// the tens, the third in the hundreds ((3, 5, 1) gives 153).
int encodeFruitOrder(const FruitOrder& fruits);
/// The value of the fruit placed as the `placedBefore`-th (from 0): its number times 10 to that power, the
/// share it adds to the encoded order.
int fruitOrderDigit(int fruit, int placedBefore);
/// The three fruit numbers back from the encoded order, first fruit first (321 gives 1, 2, 3); a digit of 0
/// stands for no fruit.
FruitOrder decodeFruitOrder(int order);

}  // namespace cooking
