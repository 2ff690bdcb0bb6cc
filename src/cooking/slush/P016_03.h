#pragma once

#include <vector>

#include "app/PBase.h"

namespace engine {
class Action;
class Node;
class ProgressTimer;
}  // namespace engine
class GXSprite;
class MaskTeach;

/// The fruit slush dish's tap game (game number 53). Fruits, ice cubes and ice cubes with a fruit fly across
/// on curves; every tap on one is a hit that fills the bar and, every sixth of the target, fades in a piece
/// of crushed ice. A spotlight tutorial teaches the first tap; at the target the second star lights, the
/// spawning stops and the finishing step (54) opens. Main thread only.
class P016_03 : public PBase {
public:
    /// Names of the flying items, by kind; the name says which list holds the item.
    static constexpr const char* kFruitName = "fruit";
    static constexpr const char* kIceName = "ice";
    static constexpr const char* kIcePlusName = "icePlus";
    /// Tag of the tutorial fruit (its picture number too).
    static constexpr int kTutorialFruit = 3;

    /// The registry's factory: the page, autoreleased and initialised; null when its layout or one of its
    /// nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    ~P016_03() override;

    /// 53.
    GameNumber getGameNumber() const override;
    /// The page base's furniture and the layout set up; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's, then the star bar with the first star, the bar moving in and the tutorial.
    void onEnterTransitionDidFinish() override;
    /// The page base's, then the bar hidden.
    void onSnapshotBefore() override;
    /// The page base's, then the bar shown again.
    void onSnapshotAfter() override;

    // ---- state ----

    int getTargetHits() const { return targetHits_; }
    int getHitCount() const { return hitCount_; }
    /// The bar's progress timer (null before set-up).
    engine::ProgressTimer* getBar() const { return bar_; }
    /// The flying items of each kind, in creation order.
    const std::vector<GXSprite*>& getFruits() const { return fruits_; }
    const std::vector<GXSprite*>& getIces() const { return ices_; }
    const std::vector<GXSprite*>& getIcePluses() const { return icePluses_; }
    /// Crushed-ice piece 1..6.
    engine::Node* getCrushedIce(int piece) const { return crushed_[piece - 1]; }
    /// Whether the spawners run.
    bool isSpawning() const { return !spawners_.empty(); }

    /// One spawn step: a random kind of item created and sent flying.
    void spawn();
    /// A new item of the kind (picture number n where the kind has one), added to the layout and its list.
    GXSprite* createFruit();
    GXSprite* createIce();
    GXSprite* createIcePlus();
    /// The layout's hit test at the point (layout space): the first item hit is handled.
    void hitAt(const engine::Vec2& point);

private:
    bool initdata();
    void inithide();
    void initbar();
    void initpos();
    void hint();
    void onTutorialTap(GXSprite* fruit);
    void addTouchEvent();
    void beginGame();
    GXSprite* addItem(const char* picture, const char* name, int tag, std::vector<GXSprite*>& list);
    void flyIt(GXSprite* item);
    void landed(GXSprite* item);
    void clickFruit(GXSprite* fruit);
    void clickIce(GXSprite* ice);
    void clickFruitPlus(GXSprite* icePlus);
    void playHitParticle(const char* name, const engine::Vec2& at);
    void countHit();
    void cuted(GXSprite* fruit);
    void isSuccess();
    std::vector<GXSprite*>* listNamed(const std::string& name);

    bool ready_ = false;
    int targetHits_ = 30;
    int hitCount_ = 0;
    GXSprite* barFrame_ = nullptr;
    GXSprite* barPicture_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Node* crushed_[6] = {};
    MaskTeach* mask_ = nullptr;
    std::vector<engine::Action*> spawners_;
    std::vector<GXSprite*> fruits_;
    std::vector<GXSprite*> ices_;
    std::vector<GXSprite*> icePluses_;
};
