#pragma once
// Where the tea dish's stand-ins put the flower runner's panels, flowers, bomb, magnet, heroine and bar, and
// how long their skeletons play, for the cooking tests. Later tea steps add theirs here.

namespace placeholderart::tea {

struct Place {
    double x, y;
};

/// The flower runner's layout.
constexpr const char* kRunnerLayoutFile = "game/json/p012_tea.json";

/// The meadow panels "bg001", "bg002" and the end panel "bg003": all as wide as the widest window the tests
/// use, as high as the design.
constexpr int kPanelWidth = 1700;
constexpr int kPanelHeight = 768;
/// Flowers "flower001".."flower010" of each repeating panel, and their places in the layout: two rows clear
/// of the heroine's path (flower i at kFlowerFirst + i x kFlowerStep across, the odd ones on the upper row).
constexpr int kFlowerSize = 60;
constexpr Place kFlowerFirst = {120, 200};
constexpr double kFlowerStep = 150;
constexpr double kFlowerUpperRow = 600;
/// The bomb area "boomquyu" (with the bomb skeleton "boom" at its centre) and the magnet area "citequyu"
/// (with the picture "citie"): layers of this size, anchored at their corner.
constexpr int kAreaSize = 100;
/// The finish point "terminus" on the end panel.
constexpr Place kFinishPoint = {700, 384};
/// The heroine "model" standing at this height (x is the page's), her hit box "modelLayer" a layer of this
/// size whose lower left corner lies kHitBoxOffset from her position.
constexpr double kHeroineY = 384;
constexpr int kHitBoxWidth = 80;
constexpr int kHitBoxHeight = 100;
constexpr Place kHitBoxOffset = {-40, 0};
/// The bar frame "barframe" and the bar "bar" inside it.
constexpr Place kBarFrame = {680, 700};
constexpr int kBarFrameWidth = 420;
constexpr int kBarFrameHeight = 50;
constexpr int kBarWidth = 400;
constexpr int kBarHeight = 30;

/// Seconds of the skeletons' animations.
constexpr float kFlySeconds = 1.0f;
constexpr float kShockSeconds = 0.6f;
constexpr float kBoomSeconds = 0.8f;
constexpr float kBombIdleSeconds = 1.0f;

}  // namespace placeholderart::tea
