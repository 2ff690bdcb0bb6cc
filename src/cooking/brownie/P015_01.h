#pragma once
#include <array>
#include <functional>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSprite;
class GXTouchEvent;

/// The brownie dish's melting step (game number 15), its first page. Two pots come onto the cooker with a rack
/// each, the kettle is dragged onto each pot (in either order) and pours water into it, a hand brings the
/// chocolate to pot 1 and the butter to pot 2, and the cooker's two switches, each pressed once, melt them in
/// two picture stages. 4 s after the second switch the first star lights, and 2.5 s later the nut crushing
/// step (46) opens. Main thread only.
class P015_01 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// Nothing reached, filled or pressed; the hint counter at 20 and the first hint 1.5 s away.
    P015_01();

    /// 15.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The opening, then the star bar moving in after 1 s without its sound.
    void startGame() override;

    // ---- state ----

    /// Whether a touch on the kettle was accepted and the kettle has not settled yet.
    bool isKettleBusy() const { return kettleBusy_; }
    /// Pot 1 or 2: reached by the kettle, its pour finished, its switch pressed.
    bool isPotReached(int pot) const { return pots_[index(pot)].reached; }
    bool isPotFilled(int pot) const { return pots_[index(pot)].filled; }
    bool isSwitchOn(int pot) const { return pots_[index(pot)].switchOn; }
    /// Whether the kettle has started to pour into pot 1 (the hint then points at pot 2).
    bool isPot1PourBegun() const { return pot1PourBegun_; }
    int getSwitchesOn() const { return switchesOn_; }
    /// Seconds the next finger hint waits.
    float getHintDelay() const { return hintDelay_; }

private:
    /// One pot with what belongs to it: its layer's children, its drop zone and pour spot, its switch.
    struct Pot {
        GXLayer* layer = nullptr;
        GXSprite* water = nullptr;
        GXSprite* rack = nullptr;
        engine::Node* bowl = nullptr;
        std::array<engine::Node*, 3> stages{};
        engine::ParticleSystemQuad* heat = nullptr;
        engine::Node* zone = nullptr;
        engine::Node* pourSpot = nullptr;
        engine::Node* handItem = nullptr;
        GXSprite* switchSprite = nullptr;
        GXSprite* highlight = nullptr;
        bool reached = false;
        bool filled = false;
        bool switchOn = false;
    };
    static size_t index(int pot) { return static_cast<size_t>(pot - 1); }

    bool findNodes();
    void initGameStart();
    void showGameStart();
    void racksIn();
    void rackIn(int pot, const std::function<void()>& landed);
    void kettleIn();
    void fingerTip();
    void stopFingerTip();

    bool onKettleSwitchTouchAble();
    bool onKettleSwitchWillMoveTo(GXTouchEvent* event);
    void onKettleSwitchTouchEnded();
    void moveKettleToPour(int pot);
    void pour(int pot);
    void afterPour(int pot);
    void settleKettle();

    void switchNext();
    void bringIngredient(int pot, const std::function<void()>& back);
    void TipFood();
    bool onOffSwitchTouchAble();
    bool onOffSwitchWillMoveTo();
    void onOffSwitchTouchEnded(engine::Node* node);
    void finish();

    std::array<Pot, 2> pots_;
    GXSprite* cooker_ = nullptr;
    GXSprite* kettle_ = nullptr;
    engine::ParticleSystemQuad* stream_ = nullptr;
    GXSprite* hand_ = nullptr;
    engine::Node* handDish_ = nullptr;
    GXLayer* hintLayer_ = nullptr;
    engine::Node* background_ = nullptr;
    bool kettleBusy_ = false;
    bool pot1PourBegun_ = false;
    int poursDone_ = 0;
    int switchesOn_ = 0;
    bool blinkPhase_ = false;
    int hintCounter_;
    float hintDelay_;
    bool ready_ = false;
};
