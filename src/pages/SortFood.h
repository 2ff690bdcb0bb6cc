#pragma once
#include <string>

#include "framework/GXLayer.h"

class GXSprite;

/// One food of the sort-food game: a framework layer at the anchor (0, 0), positioned by it, holding the food's
/// picture centred on its origin, with the picture folder (fruit kind), the picture in it (food kind), whether
/// it is spoiled and whether it has been dropped where it belongs. Its hit area is the picture's rectangle.
class SortFood : public GXLayer {
public:
    /// The picture of a food: fruit kind and food kind 0..3, spoiled or good.
    static std::string pictureOf(int fruitKind, int foodKind, bool spoiled);
    /// The food, autoreleased; null when its layer cannot be initialised.
    static SortFood* create(int fruitKind, int foodKind, bool spoiled);

    using GXLayer::init;
    /// The layer's init, the values, not dropped yet, and the picture added at (0, 0); false when the layer's
    /// own init fails (a missing picture logs and leaves an empty sprite).
    virtual bool init(int fruitKind, int foodKind, bool spoiled);

    virtual int getFruitKindIndex() const { return fruitKindIndex; }
    virtual void setFruitKindIndex(int kind) { fruitKindIndex = kind; }
    virtual int getFoodKindIndex() const { return foodKindIndex; }
    virtual void setFoodKindIndex(int kind) { foodKindIndex = kind; }
    virtual bool getIsBad() const { return isBad; }
    virtual void setIsBad(bool spoiled) { isBad = spoiled; }
    virtual bool getIsDragOut() const { return isDragOut; }
    virtual void setIsDragOut(bool dropped) { isDragOut = dropped; }

    /// The picture, a child of the food.
    GXSprite* getFoodSprite() const { return foodSprite; }

protected:
    SortFood() = default;

private:
    int fruitKindIndex = 0;
    int foodKindIndex = 0;
    bool isBad = false;
    bool isDragOut = false;
    GXSprite* foodSprite = nullptr;
};
