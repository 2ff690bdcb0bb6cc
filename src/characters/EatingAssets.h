#pragma once
// What a served guest's eating loads: the animations of a person and of its hand (the hand is a second
// character of the same skeleton, which holds both), a pet's, and the food pictures a person's hand carries.
// The stand-in art writes them and its tests look for them.

#include "app/GameNumber.h"

namespace eating {

/// A person's bites: the first, the one repeated and the last, on the character and on its hand.
constexpr const char* kFirstBite = "aniEat01";
constexpr const char* kBite = "aniEat02";
constexpr const char* kLastBite = "aniEat03";
constexpr const char* kFirstBiteHand = "aniEat01hand";
constexpr const char* kBiteHand = "aniEat02hand";
constexpr const char* kLastBiteHand = "aniEat03hand";
/// A person's sips of tea and of slush, on the character and on its hand.
constexpr const char* kTeaSip = "aniTea";
constexpr const char* kTeaSipHand = "aniTeahand";
constexpr const char* kSlushSip = "aniIce";
constexpr const char* kSlushSipHand = "aniIcehand";
/// A pet looks down at its food and eats.
constexpr const char* kPetLookDown = "aniLookdown";
constexpr const char* kPetBite = "aniEat";

constexpr const char* kPersonAnimations[] = {kFirstBite,     kBite,   kLastBite,   kFirstBiteHand,
                                             kBiteHand,      kLastBiteHand, kTeaSip, kTeaSipHand,
                                             kSlushSip,      kSlushSipHand};
constexpr const char* kPetAnimations[] = {kPetLookDown, kPetBite};

/// The picture of a bitten dish in the hand, "game/01_common/food/%s.png" of its name; the drinks have none.
constexpr const char* kFoodPictureFormat = "game/01_common/food/%s.png";
struct BittenFood {
    GameNumber dish;
    const char* name;
};
constexpr BittenFood kBittenFoods[] = {{GAME_TOAST, "cloth001_food"},    {GAME_ICE_CREAM, "cloth002_food"},
                                       {GAME_CHIPS, "cloth003_food"},    {GAME_MACARONI, "cloth004_food"},
                                       {GAME_BAGEL, "cloth005_food"},    {GAME_BROWNIE, "cloth006_food"}};

}  // namespace eating
