#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "framework/GXLayer.h"

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine
class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;
class PBase;

/// The easy find-the-difference game: one of five pictures in turn, five of its prepared differences in play,
/// a 60 s clock (a find gives 10 s back, a miss costs 5 s), up to three hints bought for 3 hearts each, and
/// 1 to 3 stars that the restaurant pays as hearts. Created hidden by its page; `doClock` starts it. Main
/// thread only.
class P003Easy : public GXLayer {
public:
    /// How a game ended; a game ends only with WIN or TIME_UP.
    enum END_TYPE { LOSE = 0, WIN = 1, TIME_UP = 2 };

    /// Seconds of a game.
    static constexpr float kGameSeconds = 60.0f;
    /// Differences in play.
    static constexpr int kActiveDifferences = 5;
    /// Hints a game sells.
    static constexpr int kMaxHints = 3;
    /// Hearts a hint costs.
    static constexpr int kHintPrice = 3;
    /// Recharge steps until a bought hint is ready again (0.1 s each).
    static constexpr int kRechargeSteps = 140;
    /// The number of pictures shown in turn.
    static constexpr int kPictureCount = 5;

    /// An autoreleased game of the next picture in turn; null when its layout or one of its names is missing.
    static P003Easy* create();
    /// Builds the picture, the clock, star layer, hint panel, clipping and differences; false (logged) when
    /// the layout or a name of it is missing.
    bool init() override;
    /// The framework layer's step.
    void onEnterTransitionDidFinish() override;

    /// Keeps the owning page (not owned), whose heart counter and star bar the game uses.
    void setGameObj(PBase* page) { page_ = page; }
    /// Brings the page's star bar in after 1 s, animated and silent.
    void showProgressBar();
    /// The clock flies in after 1 s and then starts the game.
    void doClock();
    /// Stops the clock.
    void pauseGame();
    /// Runs the clock again.
    void resumeGame();
    /// The answers that close a hint dialog without buying: run the clock again.
    void noStarClick();
    void noClick();
    /// One clock tick of the seconds since the last.
    void startTime(float seconds);
    /// Marks the difference of the touch area found: time bonus, circles, found bar and stars.
    void clickLayer(GXLayer* touchArea);
    /// Twice the number of differences found (10 when all are).
    int getFoundDiffrentCnt() const;
    /// Whether all five are found.
    bool isFoundAllDiffrent() const;
    /// The found bar follows the number found.
    void updataProcess();
    /// The floating time picture of the file at the position in the game layer.
    void playTimeChange(const std::string& file, const engine::Vec2& position);
    /// Sends the wand to a random unfound difference.
    void randomTipCircle();
    /// A hint is bought: 3 hearts, the wand, and the recharge.
    void yesClick();
    /// One of the 140 recharge steps a bought hint runs, 0.1 s apart; the last makes the hint ready.
    void rechargeHintStep();
    /// The end panel of the kind, 2 s later.
    void showTimesUp(END_TYPE kind);

    // Touch callbacks; each takes its touch.
    bool onHeartTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onSceneTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onCircleTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onHeartWillMoveTo(engine::Node*, GXTouchEvent*) { return false; }
    bool onSceneWillMoveTo(engine::Node*, GXTouchEvent*) { return false; }
    bool onCircleWillMoveTo(engine::Node*, GXTouchEvent*) { return false; }
    void onHeartTouchEnded(engine::Node*, GXTouchEvent*) {}
    void onSceneTouchEnded(engine::Node*, GXTouchEvent*) {}
    void onCircleTouchEnded(engine::Node*, GXTouchEvent*) {}

    // ---- state ----

    /// Seconds used.
    float getElapsed() const { return elapsed_; }
    bool isPaused() const { return paused_; }
    bool isOver() const { return over_; }
    bool isStarted() const { return started_; }
    int getStars() const { return stars_; }
    int getHintUses() const { return hintUses_; }
    bool isHintReady() const { return hintReady_; }
    /// The number of prepared differences of the picture.
    int getDifferenceCount() const { return differenceCount_; }
    /// The first-copy touch area of difference k, or null.
    GXLayer* getTouchArea(int k, bool secondCopy = false) const;
    /// The circle of difference k on either copy, or null.
    engine::Node* getCircle(int k, bool secondCopy = false) const;
    GXLayerJson* getPictureLayout() const { return layout_; }
    GXSprite* getClock() const { return clock_; }
    engine::Node* getClockHand() const { return hand_; }
    GXLayer* getHintPanel() const { return hintPanel_; }
    GXSprite* getHintSprite() const { return hintSprite_; }
    engine::ProgressTimer* getFoundBar() const { return foundBar_; }
    engine::ProgressTimer* getRechargeBar() const { return rechargeBar_; }
    GXSkeletonAnimation* getHintAnimation() const { return hintAnimation_; }

private:
    /// The two copies of one difference.
    struct Difference {
        GXLayer* touch[2] = {nullptr, nullptr};
        engine::Node* circle[2] = {nullptr, nullptr};
    };

    bool initClockAndBars();
    bool initClipping();
    bool initDifferences();
    /// Five differences in play, the others' pictures hidden on both copies.
    void chooseDifferences();
    void startClockRun();
    void miss(const engine::Vec2& location);
    void solveHintedDifference(GXLayer* target);
    void showEndPanel(END_TYPE kind);
    /// The page's stars dialog, handing the stars over when it closes.
    void showStarsDialog();
    void storeHeartsAndGoHome();
    /// The number found so far.
    int foundCount() const;
    void endGame(END_TYPE kind);
    /// Replaces the sprite of the parent by a bar progress timer at its position and z; null when missing.
    static engine::ProgressTimer* replaceByBar(GXSprite* sprite, const engine::Vec2& midpoint,
                                               const engine::Vec2& rate, float percentage);

    PBase* page_ = nullptr;
    GXLayerJson* layout_ = nullptr;
    GXSprite* clock_ = nullptr;
    GXLayer* starLayer_ = nullptr;
    GXLayer* hintPanel_ = nullptr;
    engine::ProgressTimer* foundBar_ = nullptr;
    engine::ProgressTimer* rechargeBar_ = nullptr;
    std::vector<GXLayer*> differences_;
    std::vector<Difference> links_;
    bool over_ = false;
    engine::Node* hand_ = nullptr;
    float elapsed_ = 0.0f;
    bool paused_ = false;
    float recharge_ = 0.0f;
    int hintUses_ = 0;
    bool hintReady_ = true;
    engine::Size visibleSize_;
    engine::Vec2 visibleOrigin_;
    engine::Rect visibleRect_;
    GXSprite* hintSprite_ = nullptr;
    int stars_ = 0;
    int differenceCount_ = 0;
    bool started_ = false;
    GXSkeletonAnimation* hintAnimation_ = nullptr;
    engine::Node* bgLayer_ = nullptr;
};
