#pragma once
// Where the recipe book's stand-ins put the arrows, the dish, the four recipe icons with their marks and
// hearts, and where each dish places its icons, for the book's tests.

namespace placeholderart::recipebook {

struct Place {
    double x, y;
};

/// The arrows at the window's sides, the dish picture with its name below and the cook button under it.
constexpr Place kBackArrow = {110, 384};
constexpr Place kNextArrow = {1253, 384};
constexpr Place kDish = {400, 440};
constexpr Place kName = {400, 250};
constexpr Place kCook = {400, 150};

/// Icons "icon001".."icon004" as the layout places them: two rows of two right of the dish.
constexpr Place kIconPlaces[] = {{760, 520}, {1010, 520}, {760, 260}, {1010, 260}};
/// The unknown marks "unknow%03d" stand on their icons' layout places; the hearts "heart%03d" this far up
/// and right of them.
constexpr Place kHeartOffset = {80, 80};

/// Sizes of the pictures.
constexpr int kIconSize = 150;
constexpr int kDishSize = 300;

/// Where the "haha" child "%03d_%03d" of the dish's game number (9..16) and recipe (1..4) stands: the
/// icon's layout place, moved by 6 points across per dish after the first and by 3 points up per recipe, so
/// that each dish places its icons apart.
constexpr Place recipePlace(int game, int recipe) {
    return {kIconPlaces[recipe - 1].x + 6.0 * (game - 9), kIconPlaces[recipe - 1].y + 3.0 * recipe};
}

}  // namespace placeholderart::recipebook
