#pragma once
#include <array>

#include "app/PBase.h"
#include "cooking/slush/FruitOrder.h"

namespace engine {
class Node;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The fruit slush dish's fruit choice step (game number 16), its first page. A dish on legs walks in and the
/// player drags three of six fruits from the cabinet onto it, one at a time; the places on the dish fill in
/// their order whichever one the fruit touched. The third fruit lights the first star and 3 s later the order
/// of the fruits goes to the blender step (52) as one number. Clears the dish's third-star flag when built.
/// Main thread only.
class P016_01 : public PBase {
public:
    /// Fruits in the cabinet.
    static constexpr int kFruitCount = 6;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// 16.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout, then the dish parked off screen and the places hidden; false
    /// (logged) when the layout or one of its nodes is missing.
    bool init() override;
    /// The page base's start, the star bar moving in after 1 s, then the dish walking in.
    void startGame() override;

    // ---- state ----

    /// Fruits on the dish so far, and the order they make (see `encodeFruitOrder`).
    int getFruitsPlaced() const { return placed_; }
    int getFruitOrder() const { return order_; }
    /// Whether the fruit (1..6) lies on the dish.
    bool isOnDish(int fruit) const { return fruits_[static_cast<size_t>(fruit - 1)].onDish; }
    /// Whether a fruit was ever touched: no hint starts after that.
    bool wasTouched() const { return touched_; }

private:
    struct CabinetFruit {
        GXSprite* node = nullptr;
        bool onDish = false;
    };
    struct DishPlace {
        GXSprite* node = nullptr;
        bool free = true;
    };

    bool initData();
    bool initVecDishFruit();
    void initVecFruit();
    void beginAni();
    void hint();

    bool selectTouch(int index, GXTouchEvent* event);
    bool selectMove(int index, GXTouchEvent* event);
    void selectEnded(int index);
    void dropOnDish(int index);
    void setVecFruit(int index);
    /// Each fruit takes touches when `enabled` and it is not on the dish.
    void setEnabled4Fruit(bool enabled);
    void finish();

    bool ready_ = false;
    GXSkeletonAnimation* pet_ = nullptr;
    engine::Node* cabinet_ = nullptr;
    std::array<CabinetFruit, kFruitCount> fruits_{};
    std::array<DishPlace, cooking::kFruitsPerSlush> places_{};
    int placed_ = 0;
    int order_ = 0;
    int fruitZ_ = 0;
    bool hintShown_ = false;
    bool touched_ = false;
    bool dropped_ = false;
};
