#pragma once
// What the daily bonus's rewards are worth and look like.

#include <string>

namespace dailybonus {

/// Whether the reward is a bag of hearts (its name starts with "star").
bool isHeartBag(const std::string& reward);
/// Hearts of a bag: "star01" 5, "star02" 10, "star03" 7, "star04" 3, other bags 0.
int heartsOf(const std::string& reward);
/// Whether the reward is the restaurant decoration (it flies to the decoration spot, with its own sound).
bool isDecoration(const std::string& reward);
/// The reward's picture.
std::string pictureOf(const std::string& reward);

}  // namespace dailybonus
