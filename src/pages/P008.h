#pragma once
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/WeakNode.h"

namespace engine {
class Label;
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GameTech;
class GXSprite;

/// The recipe book (game number 8): one page per dish 9..16, turned with two arrows. A dish page shows the
/// dish picture, its name, a cook button and the dish's four recipes from the three stored recipe lists:
/// seen ones in colour (with a heart while their reward waits), unknown ones as a silhouette with a mark,
/// and ones found since the last visit revealed 0.3 s after the page fills, with a heart worth one heart.
/// Cooking from the book flags the dish, so that its stars lead back here. The first visit of a run shows
/// the heroine's tutorial before the page fills. Main thread only.
class P008 : public PBase {
public:
    /// Dish pages, one per dish from the toast on, and recipes per dish.
    static constexpr int kDishCount = 8;
    static constexpr int kRecipeCount = 4;
    static constexpr GameNumber kFirstDish = GAME_TOAST;
    static constexpr const char* kLayoutFile = "game/json/p008_recipe.json";
    static constexpr const char* kPopLayoutFile = "game/json/p008_pop.json";

    /// The registry's factory: the page on dish index 0, autoreleased and initialised (the data pointer is
    /// not used); null when its layout or one of the nodes it works with is missing.
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader.
    static void asyncLoadSceneResource();

    /// 8.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout with its arrows, dish, icons, marks and hearts wired, the
    /// tutorial overlay unless it ran in this run, and the page's own touch; false (logged) when the layout
    /// or a node the page works with is missing.
    bool init() override;
    /// The page base's entry; then the page fills at once, or after the tutorial's line 1.5 s later.
    void onEnterTransitionDidFinish() override;
    /// The base's, then both arrows hidden with their visibility saved.
    void onSnapshotBefore() override;
    /// The base's, then the arrows' saved visibility back.
    void onSnapshotAfter() override;

    /// Shows the dish page of the index (clamped to 0..7): the arrows the index allows, the page-turn sound
    /// when asked, then `startAllIdle`.
    void setCurPageInfo(int index, bool playSound);
    /// Fills the page for the current dish, first taking away what the previous dish left (silhouettes,
    /// hearts, pending reveals and fades).
    void startAllIdle();
    /// The cook confirmation over the page.
    void showDialog();
    /// The arrows, throttled at one accepted tap a second each; nothing at either end.
    void backBtnClick();
    void nextBtnClick();

    /// The dish index on display, 0..7.
    int getCurIndex() const { return curIndex_; }
    /// The tutorial overlay, or null when it was not created.
    GameTech* getGameTech() const { return gameTech_; }
    /// The particle of the finger on the page, or null once it has ended.
    engine::ParticleSystemQuad* getFingerParticle() const;

private:
    /// Looks up and wires every node the page works with; false (logged) for a missing one.
    bool initArrowsAndDish();
    bool initRecipes();
    /// The overlay over "Panel_3", or the panel hidden when the tutorial ran in this run.
    void initGameTech();
    /// The finger particle follows the page's own touches; the page never moves.
    void initSceneTouch();

    /// Takes away what the previous dish left on recipe i.
    void clearRecipe(int i);
    /// Shows recipe i of dish `game` by its state in the stored lists.
    void showRecipe(GameNumber game, int i, bool seen, bool found);
    /// A silhouette of the picture at the icon's place in its parent, held as the icon's user reference;
    /// tappable ones fade in, the others stand at full opacity until their reveal. Null (logged) when the
    /// picture cannot be loaded.
    GXSprite* addSilhouette(GXSprite* icon, const std::string& picture, bool tappable);
    /// Heart i wiggles and takes taps.
    void showHeart(int i);
    /// The newly found recipe i comes out of its silhouette with the unlock effect.
    void revealRecipe(int i, const engine::WeakNode<GXSprite>& silhouette);
    /// A tap on heart i: one heart flies to the counter and the reward is collected for good.
    void collectHeart(GXSprite* heart);
    /// "sure" of the cook confirmation: the dish's first page 0.5 s later, flagged as started here.
    void onCookConfirmed();
    /// The dish (9..16) of the page on display.
    GameNumber currentDish() const;

    bool onSceneTouchBegin(GXTouchEvent* event);
    bool onSceneTouchMove(GXTouchEvent* event);
    void onSceneTouchEnd();

    GXSprite* backArrow_ = nullptr;
    GXSprite* nextArrow_ = nullptr;
    GXSprite* dish_ = nullptr;
    engine::Label* name_ = nullptr;
    GXSprite* cook_ = nullptr;
    std::vector<GXSprite*> icons_;
    std::vector<GXSprite*> hearts_;
    /// The hidden layer whose children mark where each dish places its icons.
    engine::Node* places_ = nullptr;
    int curIndex_ = 0;
    GameTech* gameTech_ = nullptr;
    engine::WeakNode<engine::ParticleSystemQuad> fingerParticle_;
};
