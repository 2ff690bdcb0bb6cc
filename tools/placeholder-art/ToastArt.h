#pragma once
// Where the toast dish's stand-ins put the dough step's board, ingredients, hand, stick and dough, and how
// long their skeletons play, for the cooking tests. Later toast steps add theirs here.

namespace placeholderart::toast {

struct Place {
    double x, y;
};

/// The dough step's layout.
constexpr const char* kDoughLayoutFile = "game/json/p009_toast.json";

/// The board "caiban" and, on it, the milk spot "caiban_milk" the ingredients are dropped on and the flour
/// pile "caiban_flour" the kneading tap hits (layout space, which is the world's on a 1363 x 768 window).
constexpr Place kBoard = {560, 330};
constexpr int kBoardWidth = 460;
constexpr int kBoardHeight = 260;
constexpr Place kBoardMilk = {560, 360};
constexpr int kBoardPileWidth = 160;
constexpr int kBoardPileHeight = 100;
constexpr Place kBoardFlour = {500, 300};
constexpr Place kBoardEgg = {620, 300};

/// The ingredients at rest: the flour bag, the milk, and the container sprite "egg" whose egg skeleton
/// "eggspine" stands at kEggInSprite in it.
constexpr Place kFlour = {1000, 560};
constexpr int kFlourWidth = 150;
constexpr int kFlourHeight = 200;
constexpr Place kMilk = {1180, 440};
constexpr Place kEggSprite = {600, 150};
constexpr Place kEggInSprite = {560, 60};

/// The hand's rest place, and the stick layer's (with its skeleton at the layer's origin) and the dough's.
constexpr Place kHand = {560, 200};
constexpr Place kStick = {560, 330};
constexpr Place kRoll = {560, 330};

/// Sizes of the stand-in skeletons' figures (they stand on their position, centred across).
constexpr int kEggSkeletonWidth = 80;
constexpr int kEggSkeletonHeight = 100;
constexpr int kStickWidth = 360;
constexpr int kStickHeight = 60;
constexpr int kRollWidth = 300;
constexpr int kRollHeight = 200;

/// Seconds of the skeletons' animations.
constexpr float kMilkPourSeconds = 1.0f;
constexpr float kFlourPourSeconds = 1.0f;
constexpr float kEggCrackSeconds = 0.8f;
constexpr float kEggPourSeconds = 0.6f;
constexpr float kKneadSeconds = 3.0f;
constexpr float kHandSeconds = 2.5f;
constexpr float kFlattenSeconds = 2.0f;
constexpr float kRollupSeconds = 1.6f;

}  // namespace placeholderart::toast
