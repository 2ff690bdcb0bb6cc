#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/PBase.h"

class GXSprite;
class ScrollDoubleLayer;

/// The restaurant page (game number 21): one layout strip 4566 x 768 that the player drags sideways with
/// inertia and a spring at the soft bounds, that the page pans by itself (camera moves) behind a full-strip
/// input blocker, and whose decorations the left picker restyles. The player's taps are gated by `canClick`.
/// Main thread only.
class P050 : public PBase {
public:
    /// Width and height of the scene strip.
    static constexpr float kStripWidth = 4566.0f;
    static constexpr float kStripHeight = 768.0f;
    /// Tag of every camera move and of the first-game pan.
    static constexpr int kCameraActionTag = 20170908;
    /// The page's layout.
    static constexpr const char* kLayoutFile = "game/json/main.json";

    /// Soft-bound distances inside the strip's left and right ends; 100 each, 250 and 300 once the page
    /// was initialised on a wide screen.
    static float L_SCREEN_BACK_WIDTH;
    static float R_SCREEN_BACK_WIDTH;
    /// Puts the soft-bound distances back to 100.
    static void resetForTesting();

    /// Points per second of a camera move to a node.
    static constexpr float kCameraSpeed = 4000.0f;

    /// The registry's factory: a new autoreleased, initialised page (the result of init is not looked at).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader.
    static void asyncLoadSceneResource();

    // ---- engine steps ----

    /// The page base, the wide-screen soft bounds, then the page's layout.
    bool init() override;
    /// The drag inertia, while it is on.
    void update(float dt) override;

    // ---- page-base hooks ----

    GameNumber getGameNumber() const override { return GAME_RESTAURANT; }
    /// Builds the whole page in its fixed order.
    void initSceneJson(const std::string& file) override;
    /// Opens the decoration picker (tap throttled); the first opening of the process plays its line.
    void onDecoButtonClick(engine::Node* node, GXTouchEvent* event) override;

    // ---- the page's own ----

    virtual bool isCanClick() const { return canClick; }
    virtual void setCanClick(bool can) { canClick = can; }

    // ---- camera ----

    /// Moves the strip by -dx in |duration| s; with a callback the scene is blocked until it has run. Not
    /// animated: only records the strip's x and runs the callback at once. A replaced move's completion runs
    /// at once, without its travel.
    void moveScence(float dx, float duration, const std::function<void()>& callback, bool animate);
    /// Centres the scene node horizontally at 4000 points per second, without blocking; nothing for null.
    void moveScence(engine::Node* node);
    /// Centres the node at 4000 points per second, then runs the callback (empty: no blocking).
    void moveScenceTo(const engine::Node* node, const std::function<void()>& callback);
    /// The first-game pan to the strip's rest position in 7 s; the daily bonus opens at its end when asked.
    void moveMainScence(bool showDailybonus);

    // ---- decoration editor ----

    /// Stores and applies one choice of the category; animate false is the silent form of the page build.
    void changeTool(GXSprite* sprite, const std::string& category, int index, bool animate);
    /// Hides the decoration button and slides the picker fully out.
    void hideDecoButtonAndUI();
    /// The picker's item tap and drop.
    void onItemDragEnd(engine::Node* node, GXTouchEvent* event);

protected:
    P050() = default;

    // ---- build steps owned by the guests, desks, heroine and extras (they do nothing yet) ----

    void initGiftboxAndRateGift();
    void initRole();
    void initDailybonus();
    void initDesk();
    void initSeatTouch();
    void initOtherScenceEnter();
    void initWaitPos();
    void initWaitGuest();
    void initEatGuest();
    /// Opens the daily-bonus dialog.
    void showDailybonusDialog();

    // ---- scene ----

    void initSceneControl();
    bool onSceneTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onSceneWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onSceneTouchEnded(engine::Node* node, GXTouchEvent* event);
    void onSceneTouchCancelled(engine::Node* node, GXTouchEvent* event);
    /// One step of drag inertia and spring.
    void sceneMove(float dt);
    float sceneX() const;

    // ---- camera helpers ----

    /// How far the node lies right of the window centre, in the page's space.
    float offsetFromCentre(const engine::Node* node) const;
    /// The end of a camera move: records x and, for a move with a completion, runs it and opens input.
    void finishCameraMove(const std::function<void()>& completion);
    /// Stops the running camera move, running its completion at once when it has one.
    void replaceCameraMove();

    // ---- decoration editor ----

    /// One picker category: its name, its stored index and its change operation (none for decorations).
    struct DecoCategory;
    /// The twelve categories in icon order, which is also the order of the restore at build.
    static const std::vector<DecoCategory>& decoCategories();
    void initScrollDecorate();
    void changeChair(const std::string& category, int index, bool animate);
    void changeCheckout(const std::string& category, int index, bool animate);
    void changeWall(const std::string& category, int index, bool animate);
    void changeFloor(const std::string& category, int index, bool animate);
    void changeDesk(const std::string& category, int index, bool animate);
    void changeXiangce(const std::string& category, int index, bool animate);
    void changeJiangbei(const std::string& category, int index, bool animate);
    void changeMenu(const std::string& category, int index, bool animate);
    void changeClean(const std::string& category, int index, bool animate);
    void changeGuilei(const std::string& category, int index, bool animate);
    void changeZhaocha(const std::string& category, int index, bool animate);
    /// The four quarters "f001".."f004" of the wall or floor layer take the style's pictures, where they are.
    void changeQuarters(const std::string& layer, const std::string& category, int index, bool animate);
    /// Camera to the target node, then the sprite takes the picture and sparkles.
    void changeOnePicture(const char* target, const char* sprite, const std::string& picture, bool animate);
    /// The same, and the sign sprite (when not null) takes the picture's stem + "_s.png".
    void changeWithSign(const char* target, const char* sprite, const char* sign, const std::string& picture,
                        bool animate);
    void changeDeco(GXSprite* sprite, const std::string& category, int index, bool animate);
    void addDecoToList(const std::string& name);
    void deleteDecoFromList(const std::string& name);
    void deleteLastDeco();

    /// Moves the camera to the node (animated) and then runs the apply step; at once when not animated or
    /// without a target.
    void changeStyleAt(const engine::Node* target, bool animate, const std::function<void()>& apply);
    /// The scene sprite of the name takes the picture; skipped with a log line when it is missing.
    void setScenePicture(const std::string& name, const std::string& file);
    void setPicture(GXSprite* sprite, const std::string& file);
    /// The node's world position (the framework's for framework nodes).
    static engine::Vec2 worldPositionOf(const engine::Node* node);
    /// A sparkle of the particle file at the node, on the scene layout.
    void sparkleAt(const engine::Node* node, const std::string& file);
    /// The next "particles/deco%03d.plist" sparkle file; advances the index.
    std::string nextDecoParticle();
    /// Marks an item of the picker selected or not.
    void setPickerItemSelected(const std::string& category, int index, bool selected);
    /// The named child sprites of the scene layer (for example "f001" of "wall").
    std::vector<GXSprite*> layerSprites(const std::string& layer, int count, const char* format) const;

    // ---- restaurant scene and camera ----
    bool canClick = false;
    bool cameraMoving = false;
    bool sceneInertiaOn = false;
    bool sceneTouching = false;
    float lastSceneX = 0.0f;
    float prevSceneVelocity = 0.0f;
    float sceneVelocity = 0.0f;
    int sceneMaxX = 0;
    int sceneMinX = 0;
    int sceneSoftMinX = 0;
    int sceneSoftMaxX = 0;
    GXLayer* inputBlocker = nullptr;
    /// The completion of the running camera move; empty when it has none.
    std::function<void()> cameraCompletion;

    // ---- serving (set by the serving flow) ----
    bool servingDish = false;

    // ---- daily bonus (the dialog is opened by the extras) ----
    bool dailyBonusClosed = true;

    // ---- decoration editor ----
    ScrollDoubleLayer* decoPicker = nullptr;
    std::vector<std::string> shownDecos;
    int decoChangeCount = 0;
    int decoParticleIndex = 0;
    int chairParticleIndex = 0;
};
