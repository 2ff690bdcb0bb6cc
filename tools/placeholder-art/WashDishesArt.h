#pragma once
// Where the wash-dishes game's and the set-the-table game's stand-ins put the sink, the dishes, the tool, the
// hand and the table, for the games' tests.

namespace placeholderart::washdishes {

/// The sink dish "dish_place", centred here; every dish picture "000".."004" is an opaque square of this side
/// (the grid tests replace them by pictures with the transparent parts they need). The stain "dirty" lies on
/// it, as large.
constexpr double kSinkX = 680;
constexpr double kSinkY = 380;
constexpr int kDishSide = 240;
/// The cleaning tool "clean", centred at its home.
constexpr double kToolX = 1100;
constexpr double kToolY = 300;
constexpr int kToolSide = 120;
/// The wash page's hand "hand", centred here, its "dish" child at the hand's own (kHandSide / 2, kHandSide).
constexpr double kWashHandX = 200;
constexpr double kWashHandY = 300;
constexpr int kHandSide = 200;

/// The table's targets "cup", "frok", "knife", "towel", "dish", "bowl": centres at kTargetX0 + kTargetSpacing i,
/// kTargetY; the towel lies in a panel "napkin_place" moved by (kPanelX, kPanelY) and scaled by kPanelScale,
/// so that its parent's space is not the world's. Every item and shadow picture is a square of kItemSide.
constexpr double kTargetX0 = 280;
constexpr double kTargetSpacing = 160;
constexpr double kTargetY = 500;
constexpr int kItemSide = 100;
constexpr double kPanelX = 300;
constexpr double kPanelY = 100;
constexpr double kPanelScale = 2.0;
/// The table page's hand "hand" at its raised place, centred; its "dish" child as on the wash page.
constexpr double kTableHandX = 680;
constexpr double kTableHandY = 160;

}  // namespace placeholderart::washdishes
