#pragma once
#include <array>

#include "app/PBase.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;

/// The brownie dish's mould step (game number 49). The bowl of batter dragged into the big mould pours; a shelf
/// of six moulds slides in, and a tapped (or paid) mould flies to the big mould's place and replaces it. Next
/// hands the mould and the stars reached (3 for the wished mould, else 2) to the baking step (50). Main thread
/// only.
class P015_05 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// Mould 0 shown, nothing chosen, the first hint 1.5 s away.
    P015_05();

    /// 49.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry; 1 s later the mould, then the bowl slide in, and the star bar with two stars.
    void onEnterTransitionDidFinish() override;
    /// Hands the mould and the stars over and opens the baking step 2 s later; refused while a mould flies.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// A mould paid for with hearts is chosen without its sound; a declined dialog changes nothing.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;

    // ---- state ----

    /// The index 0..5 of the big mould shown.
    int getCurrentMould() const { return currentMould_; }
    /// Whether the last chosen mould is the guest's wish.
    bool isRightMould() const { return rightMould_; }
    /// Whether a chosen mould is still flying.
    bool isShelfBusy() const { return shelfBusy_; }
    /// Whether the bowl is held or has poured.
    bool isBowlBusy() const { return bowlBusy_; }

private:
    static constexpr int kMoulds = 6;

    bool findNodes();
    void initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();

    bool onBigbowlSwitchTouchAble();
    bool onBigbowlSwitchWillMoveTo(GXTouchEvent* event);
    void onBigbowlSwitchTouchEnded();
    void pour();
    void afterPour();

    bool onShelfChildSwitchTouchAble(int index);
    bool onShelfChildSwitchWillMoveTo();
    void onShelfChildSwitchTouchEnded(int index);
    void choose(int index, bool withSound);

    std::array<GXLayer*, kMoulds> bigMoulds_{};
    std::array<GXSprite*, kMoulds> shelfMoulds_{};
    GXSprite* shelf_ = nullptr;
    GXLayer* bowl_ = nullptr;
    GXSkeletonAnimation* bowlSkeleton_ = nullptr;
    GXLayer* target_ = nullptr;
    GXLayer* pourPlace_ = nullptr;
    GXLayer* hintLayer_ = nullptr;

    int currentMould_ = 0;
    int chosenTag_ = 0;
    bool rightMould_ = false;
    bool shelfBusy_ = false;
    bool bowlBusy_ = false;
    bool bowlOnTarget_ = false;
    /// From the pour's start to its completion: the bowl's animations must not be stopped under it.
    bool pouring_ = false;
    bool particleToggle_ = false;
    int hintCount_ = 0;
    float hintDelay_;
    bool leaving_ = false;
    bool ready_ = false;
};
