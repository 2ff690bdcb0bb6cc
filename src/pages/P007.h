#pragma once
#include <string>
#include <vector>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine
class GameTech;
class GXSprite;

/// The reward room (game number 7): ten rewards, reward n (1..10) unlocked once the heroine's level reaches
/// n. Locked rewards are grey with a level badge and open the level-too-low dialog when tapped; unlocked ones
/// can be dragged anywhere inside the visible area and keep their places across runs. Each visit unlocks,
/// with a pop, a sparkle and two sounds, what the levels gained since the last visit earned. The first visit
/// of a run opens with the heroine's tutorial. No stars, no hearts. Main thread only.
class P007 : public PBase {
public:
    static constexpr const char* kLayoutFile = "game/json/p007_reward.json";
    /// Rewards of the room, one per level 1..10.
    static constexpr int kRewardCount = 10;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout is missing.
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader.
    static void asyncLoadSceneResource();
    /// "%0.2f|%0.2f" of the position: the stored form of one reward's place.
    static std::string positionText(const engine::Vec2& position);

    /// 7.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout, the rewards and, on the first visit of a run, the tutorial;
    /// false (logged) without the layout.
    bool init() override;
    /// The base's entry, then after 1.5 s the tutorial (when shown) and after it the unlocking.
    void onEnterTransitionDidFinish() override;

    /// Greys, tags, places, disables and badges the ten rewards; those below the last visit's level in colour.
    void initReward();
    /// The unlocking 1.5 s later.
    void showReward();
    /// Unlocks the rewards of the levels gained since the last visit, makes every reward touchable, stores the
    /// flags and the level, then the finger hint.
    void unlockNewRewards();
    /// After the delay, the finger drags from a random unlocked reward to the window centre, for ever; none
    /// while every reward is grey.
    void randomPlayTipFinger1(float delay);
    /// Stops the finger hint.
    void stopPlayTipFinger1();
    /// Whether the node overlaps another reward that is still grey.
    bool isTouchGrayReward(engine::Node* node) const;

    // Reward touches.
    bool onRewardTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onRewardWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onRewardTouchEnded(engine::Node* node, GXTouchEvent* event);

    // ---- state ----

    GameTech* getTutorialOverlay() const { return tutorialOverlay; }
    /// The rewards in order, reward i tagged i.
    const std::vector<GXSprite*>& getRewards() const { return rewards; }
    /// The ten places in stored form.
    const std::vector<std::string>& getPositions() const { return positions; }
    GXSprite* getFingerHint() const { return fingerHint; }
    int getTopZOrder() const { return topZOrder; }

private:
    /// The level badge of the reward, made with its label.
    void initBadge(GXSprite* reward, int index);
    /// The reward in colour, its badge gone.
    static void unlockLook(GXSprite* reward);

    GameTech* tutorialOverlay = nullptr;
    std::vector<GXSprite*> rewards;
    std::vector<GXSprite*> shuffledRewards;
    std::vector<std::string> positions;
    engine::Vec2 grabOffset;
    GXSprite* fingerHint = nullptr;
    int topZOrder = 900;
};
