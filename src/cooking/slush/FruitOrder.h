#pragma once
#include <array>
#include <cstddef>
#include <functional>

namespace cooking {

/// How many fruits the fruit slush takes, and of how many kinds (numbered 1..kFruitKinds).
constexpr int kFruitsPerSlush = 3;
constexpr int kFruitKinds = 6;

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
/// The decoded order, each of its fruits of a known kind handed to `show` with its place (0 for the first
/// fruit); a digit of no fruit (the page opened without the choice step) is skipped with a log line naming
/// the page, whose layout's picture then stays.
FruitOrder showFruitOrder(int order, const char* page, const std::function<void(int place, int fruit)>& show);

}  // namespace cooking
