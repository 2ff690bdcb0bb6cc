#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class TrackEntry;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;

/// The toast dish's dough step (game number 9), its first page. Four small games in a fixed order: the egg,
/// the flour and the milk are dragged onto the board's milk spot, where each pours and leaves to the right;
/// a hand comes up and a tap on the flour pile kneads the dough; the rolling stick is held and moved up and
/// down, the held time (read from the monotonic clock) playing the flattening, until the animation has
/// played or at the 4th press, when the stick leaves and star 1 lights; four upward swipes roll the dough up,
/// and 2 s after the completion burst the oven step (26) opens. It clears the dish's third-star flag when
/// built. Idle finger, arrow and blink hints come back 5 s after a miss. Main thread only.
class P009 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 9.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the page's nodes looked up, placed off screen and hidden.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry only.
    void onEnterTransitionDidFinish() override;
    /// The page base's start, then the star bar slides in after 1 s and the ingredients come in.
    void startGame() override;

    // ---- state ----

    /// Seconds the stick has been held in presses that played the flattening, summed.
    float getKneadTime() const { return kneadTime_; }
    /// Presses that started the flattening.
    int getPressCount() const { return pressCount_; }
    /// Play position of the roll-up, and the upward swipes accepted.
    float getRollTime() const { return rollTime_; }
    int64_t getSwipeCount() const { return swipeCount_; }
    /// Whether the page's nodes were all found.
    bool isReady() const { return ready_; }

private:
    /// The three ingredients, in the order the hint takes them.
    enum Ingredient { kEgg = 0, kFlour = 1, kMilk = 2, kIngredientCount = 3 };

    // Set-up.
    bool initdata();
    void initPos();
    void initAniVec();
    void inithide();

    // Ingredients.
    void beginAni();
    void hint();
    /// Which ingredient the dragged node is; kIngredientCount for none.
    Ingredient ingredientOf(engine::Node* node) const;
    /// The node the player drags for the ingredient.
    engine::Node* dragNodeOf(Ingredient ingredient) const;
    bool thingTouch(engine::Node* node);
    bool thingMove(engine::Node* node, GXTouchEvent* event);
    void thingEnded(engine::Node* node);
    void dropIngredient(Ingredient ingredient, engine::Node* node);
    void playAniAndBye(Ingredient ingredient);
    void pourMilkEnded();
    void pourFlourEnded();
    void crackEggEnded();
    void pourEggEnded();
    /// After the ingredient has left the screen: the others take touches again, then the hand or the hint.
    void finishIngredient(Ingredient ingredient);
    void setEnabledFalse(engine::Node* except);
    void setEnabledTrue(engine::Node* except);
    /// The ingredient's shadow shown or hidden; the egg has none.
    void showShadow(Ingredient ingredient, bool shown);

    // Hand and kneading.
    void rubTheSurface();
    void hint2();
    void knead();
    void kneadingEnded();

    // Flattening.
    void rollDough();
    void hint3();
    void stopHint3();
    bool stickTouch();
    bool stickMove(GXTouchEvent* event);
    void stickEnded();
    void startPress();

    // Rolling up.
    void rollSurface();
    void hint4();
    void cancleHint4();
    bool rollTouch();
    bool rollMove(GXTouchEvent* event);
    void rollEnded();
    void swipeUp(GXTouchEvent* event);
    void finale();

    /// Stops the layout's touch finger and makes it transparent at once.
    void stopFingerTouchTip(engine::Node* node);
    /// Gives the gesture target the page's touch-able, will-move-to and touch-ended callbacks, press effects off.
    void takeTouches(GXBase* target, bool (P009::*touch)(), bool (P009::*move)(GXTouchEvent*), void (P009::*ended)());
    /// Replaces the page's delayed call of the tag by the call after the seconds.
    void restartDelayed(int tag, float seconds, void (P009::*call)());

    bool ready_ = false;

    // Nodes of the layout (owned by the tree).
    GXSkeletonAnimation* eggSkeleton_ = nullptr;
    GXSprite* eggSprite_ = nullptr;
    GXSprite* flourSprite_ = nullptr;
    GXSkeletonAnimation* milkSkeleton_ = nullptr;
    GXSprite* board_ = nullptr;
    GXSkeletonAnimation* flourSkeleton_ = nullptr;
    GXSkeletonAnimation* kneadSkeleton_ = nullptr;
    GXSkeletonAnimation* handSkeleton_ = nullptr;
    GXLayer* stickLayer_ = nullptr;
    GXSkeletonAnimation* stickSkeleton_ = nullptr;
    GXSkeletonAnimation* rollSkeleton_ = nullptr;
    GXSprite* boardMilk_ = nullptr;
    GXSprite* boardFlour_ = nullptr;
    GXSprite* boardEgg_ = nullptr;
    engine::Node* milkShadow_ = nullptr;
    engine::Node* flourShadow_ = nullptr;
    engine::Node* ganmian_ = nullptr;
    engine::Node* stickArrowDown_ = nullptr;
    engine::Node* stickArrowUp_ = nullptr;
    // Made by the page, owned by the tree.
    GXSprite* arrowSprite_ = nullptr;
    engine::ParticleSystemQuad* flourParticles_ = nullptr;

    /// Which ingredients have poured, in the order egg, flour, milk.
    std::array<bool, kIngredientCount> done_{};
    bool busy_ = false;
    engine::TrackEntry* stickEntry_ = nullptr;
    /// Monotonic microseconds at the start of the press; kNoPress while the touch has not begun one.
    int64_t pressStart_ = 0;
    float kneadTime_ = 0.0f;
    int pressCount_ = 0;
    bool stickTouched_ = false;
    engine::TrackEntry* rollEntry_ = nullptr;
    bool kneading_ = false;
    bool rollTouched_ = false;
    float rollTime_ = 0.0f;
    int64_t swipeCount_ = 0;
};
