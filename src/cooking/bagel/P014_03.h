#pragma once
#include <array>
#include <string>

#include "app/PBase.h"
#include "cooking/bagel/ChosenCard.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSprite;

/// The bagel dish's shape step (game number 43). Four shape cards drop in one after another; while the player
/// waits a random card shakes; the first card taken (by a tap, or by paying hearts for a locked one) becomes
/// the bagel's shape: `P014_03Bound` gets its index and `P014_03Index` 2 when it was the guest's wish, else 1,
/// and 3 s later the painting step (44) opens. Stars 1 and 2 show lit. Main thread only.
class P014_03 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    P014_03();
    ~P014_03() override;

    /// 43.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the cards' move-in 1 s later, and the star bar with star 2 lit.
    void onEnterTransitionDidFinish() override;
    /// A heart payment for card `number` (1 .. 4) chooses it, without the tap's sound and leaving the shaking
    /// on; a declined dialog (-1) changes nothing.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;

    // ---- state ----

    int getMoveInIndex() const { return moveInIndex_; }
    int getRecordedVariant() const { return recordedVariant_; }
    bool isChoiceMade() const { return choiceMade_; }
    bool isShakingStopped() const { return shakingStopped_; }

private:
    static constexpr int kCards = cooking::bagel::kCards;

    bool initGameStart();
    void showGameStart();
    void ShowShapeMoveIn();
    void ObjectsShaking();
    bool onShapeSwitchTouchAble(int index);
    void onShapeSwitchTouchEnded(int index);
    /// The choice of the card: hand-over fields, the variant list, the pop, the others faded, the page change.
    void choose(int index, bool tapped);

    std::array<GXLayer*, kCards> shapeLayers_{};
    std::array<GXSprite*, kCards> cards_{};
    int moveInIndex_ = 0;
    int recordedVariant_ = 0;
    bool choiceMade_ = false;
    bool shakingStopped_ = false;
    bool ready_ = false;
};
