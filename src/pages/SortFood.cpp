/*
 * Builds one food as a layer with a picture child: create makes the object and runs init, which
 * stores the kinds and asks pictureOf for the file to load.
 */
#include "pages/SortFood.h"

#include <cstdio>
#include <new>

#include "base/Ref.h"
#include "framework/GXSprite.h"

std::string SortFood::pictureOf(int fruitKind, int foodKind, bool spoiled) {
    char path[96];
    // File numbers start at 1 while the indices start at 0: fruit kind 0, food kind 2, spoiled
    // gives game/03_minigames/p005/food001/003_s.png.
    std::snprintf(path, sizeof path, spoiled ? "game/03_minigames/p005/food%03d/%03d_s.png"
                                             : "game/03_minigames/p005/food%03d/%03d.png",
                  fruitKind + 1, foodKind + 1);
    return path;
}

SortFood* SortFood::create(int fruitKind, int foodKind, bool spoiled) {
    auto* food = new (std::nothrow) SortFood();
    return food ? engine::autoreleaseIfInitialised(food, food->init(fruitKind, foodKind, spoiled)) : nullptr;
}

bool SortFood::init(int fruitKind, int foodKind, bool spoiled) {
    if (!GXLayer::init()) return false;
    fruitKindIndex = fruitKind;
    foodKindIndex = foodKind;
    isBad = spoiled;
    isDragOut = false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2::ZERO);
    foodSprite = GXSprite::create(pictureOf(fruitKind, foodKind, spoiled), true);
    if (foodSprite) {
        foodSprite->setPosition(engine::Vec2::ZERO);
        addChild(foodSprite);
    }
    return true;
}
