#pragma once
// Where the reward room's stand-ins put the ten rewards and how their pictures look, for the room's tests.

namespace placeholderart::rewardroom {

/// Reward i (0..9, the sprite "%03d" of i + 1) is centred at (kRewardX0 + kRewardSpacing (i % 5),
/// kRewardYs[i / 5]) in the layout root.
constexpr double kRewardX0 = 230;
constexpr double kRewardSpacing = 225;
constexpr double kRewardYs[2] = {540, 260};
/// The rewards' pictures: squares of this side, rounded, so that their corners are transparent within
/// kCornerGap points both ways and their middles opaque.
constexpr int kRewardSide = 120;
constexpr double kCornerGap = 6;
/// Each reward's level badge "lv%03d": a child centred at (60, 12) in the reward, of this size.
constexpr int kBadgeWidth = 90;
constexpr int kBadgeHeight = 36;

inline double rewardX(int i) { return kRewardX0 + kRewardSpacing * (i % 5); }
inline double rewardY(int i) { return kRewardYs[i / 5]; }

}  // namespace placeholderart::rewardroom
