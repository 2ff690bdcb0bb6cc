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

/// What the two find-the-difference games share: the 60 s clock (a find gives 10 s back, a miss costs 5 s),
/// the floating time pictures, the hint panel with its dialog, wand and 14 s recharge (at most three hints
/// of 3 hearts each), the end panel with the page's stars dialog, and the differences of one or more
/// pictures, each linked pair of touch areas, circles and picture sprites. A game adds its picture layout,
/// its rules and its hint target. Created hidden by its page; `doClock` starts it. Main thread only.
class P003Game : public GXLayer {
public:
    /// How a game ended; a game ends only with WIN or TIME_UP.
    enum END_TYPE { LOSE = 0, WIN = 1, TIME_UP = 2 };

    /// Seconds of a game.
    static constexpr float kGameSeconds = 60.0f;
    /// Hints a game sells.
    static constexpr int kMaxHints = 3;
    /// Hearts a hint costs.
    static constexpr int kHintPrice = 3;
    /// Recharge steps until a bought hint is ready again (0.1 s each).
    static constexpr int kRechargeSteps = 140;
    /// The pictures (the easy game's in turn, the hard game's planes) and their prepared differences.
    static constexpr int kPictureCount = 5;
    static constexpr int kDifferenceCounts[kPictureCount] = {11, 10, 13, 13, 11};

    /// Where the games differ in their rules.
    struct Rules {
        /// The class name the log lines start with.
        const char* name;
        /// Differences in play per picture.
        int inPlayPerPicture;
        /// Hearts taken home per star.
        int heartsPerStar;
        /// "P003:001" is spoken when the clock has arrived.
        bool startVoice;
        /// The first hint dialog of a run speaks "P003:002" as a voice (else a plain sound).
        bool firstHintVoice;
        /// A find that leaves 10 s or more used stops the clock's wiggle.
        bool findStopsWiggle;
    };

    /// The framework layer's step.
    void onEnterTransitionDidFinish() override;

    /// Keeps the owning page (not owned), whose star bar the game lights.
    void setGameObj(PBase* page) { page_ = page; }
    /// Brings the page's star bar in after 1 s, animated and silent.
    void showProgressBar();
    /// The clock flies in after 1 s and then starts the game.
    void doClock();
    /// Stops the clock (and whatever else the game runs on it).
    void pauseGame();
    /// Runs the clock again.
    void resumeGame();
    /// The answers that close a hint dialog without buying: run the clock again.
    void noStarClick();
    void noClick();
    /// One clock tick of the seconds since the last.
    void startTime(float seconds);
    /// Marks the difference of the touch area found: time bonus, circles, found bar and stars; nothing for an
    /// area that is no difference of the game.
    void clickLayer(GXLayer* touchArea);
    /// Twice the number of differences found.
    int getFoundDiffrentCnt() const;
    /// Whether every difference in play is found.
    virtual bool isFoundAllDiffrent() const;
    /// The found bar follows the number found.
    virtual void updataProcess();
    /// The floating time picture of the file at the position in the game layer.
    void playTimeChange(const std::string& file, const engine::Vec2& position);
    /// Sends the wand to the game's hint target; false when all are found or there is no target.
    bool randomTipCircle();
    /// A hint is bought: the wand and, when it flies, 3 hearts and the recharge.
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
    GXLayerJson* getPictureLayout() const { return layout_; }
    GXSprite* getClock() const { return clock_; }
    engine::Node* getClockHand() const { return hand_; }
    GXLayer* getHintPanel() const { return hintPanel_; }
    GXSprite* getHintSprite() const { return hintSprite_; }
    engine::ProgressTimer* getFoundBar() const { return foundBar_; }
    engine::ProgressTimer* getRechargeBar() const { return rechargeBar_; }
    GXSkeletonAnimation* getHintAnimation() const { return hintAnimation_; }

protected:

    /// The two copies of one difference.
    struct Difference {
        GXLayer* touch[2] = {nullptr, nullptr};
        engine::Node* circle[2] = {nullptr, nullptr};
    };
    /// The differences of one picture: their links in layout order and the first touch areas in the
    /// picture's (shuffled) order.
    struct Picture {
        engine::Node* bgLayer = nullptr;
        std::vector<Difference> links;
        std::vector<GXLayer*> order;
    };

    explicit P003Game(const Rules& rules) : rules_(rules) {}

    /// The framework layer's init, the layout of the file, the visible area, the clock, star layer, hint
    /// panel and bars, the layer of the name cut to "mengban", and the game layer's own touch; false
    /// (logged) when the layout or a name is missing.
    bool initGame(const std::string& layoutFile, const char* clippedName);
    /// Links the count of differences found under the three layers as one picture, all disabled, then puts
    /// the picture's in-play number of them in play at random and hides the others' picture sprites; false
    /// (logged) when a name is missing.
    bool addPicture(engine::Node* bgLayer, engine::Node* touchLayer, engine::Node* circleLayer, int count);
    /// The touch area of difference k of the picture on the copy, or null.
    GXLayer* touchAreaOf(int picture, int k, bool secondCopy) const;
    /// The circle of difference k of the picture on the copy, or null.
    engine::Node* circleOf(int picture, int k, bool secondCopy) const;
    /// The format (one %d or %03d) filled with the number.
    static std::string numbered(const char* format, int number);
    /// Logs the missing name; whether the node is there.
    bool present(const void* node, const std::string& name) const;
    /// The touch's world location.
    static engine::Vec2 worldLocationOf(engine::Node* node, const GXTouchEvent* event);
    /// The number found so far.
    int foundCount() const;
    /// The number of first touch areas that are disabled.
    int disabledCount() const;
    /// The number of differences in play.
    int inPlayCount() const;

    /// The stars of the number found.
    virtual int starsFor(int found) const = 0;
    /// The unfound difference the wand flies to, or null.
    virtual GXLayer* hintTarget() = 0;
    /// Whether a tap at the world point counts (as a find or a miss).
    virtual bool countsTapAt(const engine::Vec2& /*world*/) const { return true; }
    /// Called once the clock runs.
    virtual void onClockRunning() {}

    std::vector<Picture> pictures_;
    PBase* page_ = nullptr;
    GXLayerJson* layout_ = nullptr;
    GXSprite* clock_ = nullptr;
    GXLayer* starLayer_ = nullptr;
    GXLayer* hintPanel_ = nullptr;
    engine::ProgressTimer* foundBar_ = nullptr;
    engine::ProgressTimer* rechargeBar_ = nullptr;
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
    bool started_ = false;
    GXSkeletonAnimation* hintAnimation_ = nullptr;

private:
    bool initClockAndBars();
    bool clipToMask(const char* clippedName);
    void startClockRun();
    void miss(const engine::Vec2& location);
    /// The hint's feedback when no difference can be hinted: sound, voice and the panel's wiggle.
    void refuseHint();
    void solveHintedDifference(GXLayer* target);
    void showEndPanel(END_TYPE kind);
    /// The page's stars dialog, handing the hearts over when it closes.
    void showStarsDialog();
    /// The hearts the stars found take home.
    int heartsEarned() const { return stars_ * rules_.heartsPerStar; }
    /// The difference of the touch area, or null.
    const Difference* differenceOf(const GXLayer* touchArea) const;
    /// Replaces the sprite of the parent by a bar progress timer at its position and z; null when missing.
    static engine::ProgressTimer* replaceByBar(GXSprite* sprite, const engine::Vec2& midpoint,
                                               const engine::Vec2& rate, float percentage);

    const Rules rules_;
};
