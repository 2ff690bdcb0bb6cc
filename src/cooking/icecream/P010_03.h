#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;

/// The ice-cream dish's toppings step (game number 31). Six rows drop in from above, each with a topping
/// dispenser; a quick downward flick on a dispenser makes it jump over the plate, pour its topping (its
/// picture fades in on the plate) and leave with its row. Each pick appends its row number as a decimal digit
/// to the toppings code; the first lights star 2. After the first pick the next button shows; the serving
/// step (32) opens 1 s after the third pick has left or 0.6 s after a tap on the next button, with the code
/// handed on. Main thread only.
class P010_03 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout, a row, a dispenser or a plate node is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 31.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout, the plate pictures and the rows; false (logged) when a
    /// node is missing.
    bool init() override;
    /// The page base's entry, the star bar with star 1 lit, and the rows dropping in 1 s later.
    void onEnterTransitionDidFinish() override;
    /// While allowed: the base's, the code handed on and the serving step 0.6 s later.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;

    /// The six rows.
    static constexpr int kRowCount = 6;
    /// The most toppings one dish takes.
    static constexpr int kMostPicks = 3;
    /// Whether the next pour shows the particle "deco004" (else "magic"); flips at every pour, for the whole
    /// run.
    static bool pourParticleToggle() { return s_decoParticleNext; }
    /// The toggle back to its first state.
    static void resetForTesting();

    // ---- state ----

    /// Decimal digits of the picked row numbers, first pick first.
    int getToppingsCode() const { return code_; }
    /// Picks whose row has left the screen.
    int getPicksDone() const { return picksDone_; }
    /// Row number 1..6 of the current hint, 0 before the first.
    int getHintedRow() const { return hintedRow_; }
    /// Whether the hint shows.
    bool isHintShown() const { return hintShown_; }

private:
    // Set-up.
    bool initData();
    bool initThingmap();
    bool initVecThing();

    // Rows dropping in and the dispensers' state.
    void movemove();
    void setEnabled4Ani(bool enabled);

    // The flick.
    bool selectTouch();
    bool selectMove(GXSkeletonAnimation* dispenser, GXTouchEvent* event);
    void selectEnded();
    void selectedIt(GXSkeletonAnimation* dispenser);

    // The pour.
    void thingMove(GXSkeletonAnimation* dispenser);
    void pourStepEnded(GXSkeletonAnimation* dispenser, int track, engine::Node* row, const engine::Vec2& jump);
    void addThing(int index, float fadeSeconds);
    void playIt();
    void goOut(GXSkeletonAnimation* dispenser, engine::Node* row);
    void handOnAndLeave(float delay);

    // Hints.
    void hint();
    void stopHint();
    void waitHint();

    static bool s_decoParticleNext;

    bool ready_ = false;
    // Nodes of the layout (owned by the tree).
    std::vector<std::pair<GXSprite*, float>> rows_;
    std::vector<engine::Node*> platePictures_;
    GXLayer* platePanel_ = nullptr;
    GXSprite* plate_ = nullptr;
    GXSprite* plateFront_ = nullptr;

    int code_ = 0;
    int picksDone_ = 0;
    bool busy_ = false;
    bool pickStarted_ = false;
    bool nextAllowed_ = false;
    bool nextShown_ = false;
    bool hintShown_ = false;
    int hintedRow_ = 0;
    int nextPictureZ_ = 0;
    int plateFrontZ_ = 0;
};
