#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "characters/ModelType.h"
#include "engine/WeakNode.h"
#include "framework/GXWeakNode.h"
#include "state/RestaurantRecords.h"

class Dailybonus;
class GXSkeletonAnimation;
class GXSprite;
class Model;
class ScrollDoubleLayer;
class TRModalDialog;

/// The restaurant page (game number 21): one layout strip 4566 x 768 that the player drags sideways with
/// inertia and a spring at the soft bounds, that the page pans by itself (camera moves) behind a full-strip
/// input blocker, and whose decorations the left picker restyles. Guests arrive at three waiting places, are
/// seated at six desks (the third bought once for 30 hearts) with an order, and are cooked for or sent away
/// from the order pop-up. The player's taps are gated by `canClick`.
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
    /// Puts the soft-bound distances back to 100 and lets the rating gift show again.
    static void resetForTesting();

    /// Points per second of a camera move to a node.
    static constexpr float kCameraSpeed = 4000.0f;

    /// The registry's factory: a new autoreleased, initialised page (the result of init is not looked at).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader, and the pictures the build puts up by code: the page
    /// base's photo frame and the stored decoration styles.
    static void asyncLoadSceneResource();
    /// The pictures the stored decoration styles put up when the page is built.
    static std::vector<std::string> storedStylePictures();

    // ---- engine steps ----

    /// The page base, the wide-screen soft bounds, then the page's layout.
    bool init() override;
    /// The drag inertia, while it is on.
    void update(float dt) override;
    /// The base's entry, then the daily bonus on a new day, else the ordinary entry.
    void onEnterTransitionDidFinish() override;
    /// The base's exit, the more-games button hidden and a pending start of eating dropped.
    void onExit() override;

    // ---- page-base hooks ----

    GameNumber getGameNumber() const override { return GAME_RESTAURANT; }
    /// Builds the whole page in its fixed order.
    void initSceneJson(const std::string& file) override;
    /// Opens the decoration picker (tap throttled); the first opening of the process plays its line.
    void onDecoButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// The guest-leaves dialog's yes: the guest counts as finished and is sent away; the fifth finished
    /// guest ends the day.
    void onLeaveGuestYesClick(engine::Node* node, GXTouchEvent* event) override;
    /// The guest-leaves dialog's no: the order pop-up stays, its feed advert shown again.
    void onLeaveGuestNoClick(engine::Node* node, GXTouchEvent* event) override;
    /// The no-chair notice's button: the decoration button shows again.
    void onNoChairNoClick(engine::Node* node, GXTouchEvent* event) override;

    // ---- rewards: the rating gift, the gift box and the daily bonus ----

    /// Video key of the gift box.
    static constexpr const char* kGiftBoxVideoKey = "MainWatchAdsGetHeart";
    /// Hearts of the rating gift and of a watched gift-box video.
    static constexpr int kRateGiftHearts = 30;
    static constexpr int kGiftBoxHearts = 10;
    /// The base's handling; an open daily bonus hears of every video; a granted gift-box video starts its reward.
    void onRewardVideoClosed(const std::string& key, bool granted) override;
    /// The base's hook; then, once per installation, the rating is stored and the rating gift pays its hearts.
    void on5StarsRateClosed() override;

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

    // ---- guests, desks and orders ----

    /// Tag of the pending guest arrival.
    static constexpr int kArrivalActionTag = 20171012;
    /// Hearts the third desk costs.
    static constexpr int kThirdDeskPrice = 30;
    /// The order pop-up's layout.
    static constexpr const char* kGuestPopLayoutFile = "game/json/main_guestpop02.json";
    /// A guest's automatic animations start after 5 s and come every 13 s.
    static constexpr float kGuestAutoAnimationDelay = 5.0f;
    static constexpr float kGuestAutoAnimationInterval = 13.0f;
    /// The first pet; lower guest numbers are people.
    static constexpr int kFirstPet = 8;
    /// The order icon faces the other way than the chair icon.
    static constexpr float kOrderIconScaleX = -1.5f;
    static constexpr float kOrderIconScaleY = 1.5f;
    /// A food's dish is its game number: food + 8.
    static constexpr int kDishOfFood = 8;

    /// Schedules the next guest after the delay (5..10 s for 0 or less), unless one is on the way or every
    /// waiting place is taken.
    void randomNpc(float delay);
    /// Creates the guest at the waiting place's height left of the strip and walks it to the place.
    void addOneGuestToWaitRegion(int guestNo, int waitPlace);
    /// A guest of the number in the scene at the position, z-order and waiting place, at scale 0.6; null
    /// (logged) when it cannot be built.
    Model* createModel(int guestNo, ModelType type, const engine::Vec2& position, int zOrder, int waitPlace);
    /// A guest standing at the desk's place (a pet at its pet place), the desk as its waiting place; null
    /// (logged) when the desk has no such place or the guest cannot be built.
    Model* createModel(int guestNo, ModelType type, const DESK_INFO& desk);
    /// Writes the seated guests' hearts and roles into the desk records before the page is left; finished
    /// guests are forgotten and their desks freed.
    void updateEatingGuest();
    /// Records a finished guest of the day.
    void addCompleteGuestToList(COMPLETE_GUEST_TYPE type);
    /// Ends the day: the closing-time page.
    void gotoCloseTime();

    // ---- day entry and serving ----

    /// The entry work: animations, guest arrivals, the returned dish or the rating prompt, the dress-up
    /// greeting, the side page's hand-over, the badges and the drag inertia. After the daily bonus the dish,
    /// the prompt, the greeting and the hand-over wait for a later entry.
    void doEnter(bool afterBonus);
    /// Settles a side page's hand-over: hearts the stars dialog did not pay are paid here; then it is reset.
    void createHeart();
    /// Serves the handed-back dish at the desk; releases it when nobody sits there.
    void addFoodToDish(int desk);
    /// The daily bonus's close-done step: the heroine's loop, the decoration button and the entry.
    void onDailybonusClosed();
    /// The rating prompt, at most once per return from another page than the welcome page.
    void runRatingPromptStep();

    // ---- decoration editor ----

    /// Stores and applies one choice of the category; animate false is the silent form of the page build.
    void changeTool(GXSprite* sprite, const std::string& category, int index, bool animate);
    /// Hides the decoration button and slides the picker fully out.
    void hideDecoButtonAndUI();
    /// Slides the picker in; the first opening of the process plays its line. Nothing without a picker.
    void openDecoPicker();
    /// Slides the picker fully out, silently. Nothing without a picker.
    void closeDecoPicker();
    /// The picker's item tap and drop.
    void onItemDragEnd(engine::Node* node, GXTouchEvent* event);

    // ---- heroine, doors and small hooks ----

    /// Opens the entry of the heroine's bubble menu (the shown icon's number minus one): the decoration
    /// picker in place for 1, otherwise the entry's page at once. Nothing unless taps are open.
    void gotoMirraIcon(int index);
    /// The heroine's idea loop with its first delay of 15 s.
    void showMirraBubble();
    /// Leaves for the page after a sparkle at the sparkle node (the node when null) and, when asked, a bounce
    /// of the node; 1 s later. Nothing for null, for a page the game lacks, within the scene tap throttle or
    /// while taps are closed.
    void gotoScene(engine::Node* node, GameNumber gameNumber, engine::Node* sparkleNode, bool bounce);
    /// The popup menu's main button also brings the decoration button back and closes the picker.
    void onPopupMenuClick(engine::Node* node, GXTouchEvent* event) override;
    /// The picker stays out of the photo.
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;
    /// The next visit from the welcome page starts at the strip's left rest position.
    void onGoHomeClick() override;

protected:
    P050() = default;

    // ---- heroine and doors ----

    /// The heroine at the layout's "mirra", with her idea menu and her tap.
    void initRole();
    /// Every scenery door opens its page.
    void initOtherScenceEnter();

    bool onMirraBegin(engine::Node* node, GXTouchEvent* event);
    bool onMirraMove(engine::Node* node, GXTouchEvent* event);
    void onMirraEnd(engine::Node* node, GXTouchEvent* event);
    /// A tap on the heroine's open bubble (the model has closed it and ended her loop).
    void onMirraBubbleClicked();
    /// Taps closed, the seated guests written back and the picker closed before the page is left.
    void prepareLeaving();
    /// Stores where the strip stands and opens the page.
    void leaveFor(GameNumber gameNumber);
    /// Whether the game has the page; a way out to a page it lacks keeps the restaurant open (logged).
    static bool hasPage(GameNumber gameNumber);

    // ---- payment ----

    /// Collects the payment of the desk's guest, who has eaten (its seat tapped): hearts, one experience
    /// point, the desk freed; input stays blocked until the experience has flown in.
    void collectPayment(int desk);
    /// The experience has arrived: the guest fades and leaves, then the level-up dialog, the day's end or the
    /// rating prompt.
    void onPaymentCollected(Model* guest, int desk);
    /// Opens the level-up dialog under the HUD; its close ends the day after the fifth finished guest.
    void showLevelUp();

    // ---- day entry ----

    /// The heroine's idea loop after the delay; nothing before she exists.
    void startHeroineIdeaLoop(float delay);
    /// The heroine's welcome back from the dress-up room.
    void greetFromDressUp();
    /// The "new" badges of the recipe book and the photo album.
    void showNewBadges();
    /// Pops the holder's badge child in and lets it breathe, with its sparkle and, when on screen, its sound.
    void showNewBadge(engine::Node* holder, const char* badge);

    // ---- serving and eating ----

    /// Puts the served dish at the desk's dish place, placed by its game number, and returns it.
    engine::Node* takeServedDish(int desk);
    /// The eating sequence of the desk's guest.
    void startEating(int desk);
    void onEatEffectIn(int desk);
    void onEatReaction(int desk);
    void onEatEffectOut();
    void onEatEnd(int desk);
    /// Hides the other desks' guests and lowers their chairs (and the third desk's lock) under the effect.
    void lowerOtherDesks(int desk, int belowZOrder);
    /// Undoes lowerOtherDesks.
    void restoreOtherDesks(int desk);
    /// Serving is over: the page takes input again.
    void openAfterServing();

    // ---- waiting guests ----


    /// The three waiting places, hidden.
    void initWaitPos();
    /// Rebuilds the waiting guests at their places, bubbles cycling, without a walk.
    void initWaitGuest();
    /// A waiting guest's role, chair bubble, animations and bubble tap.
    void prepareWaitingGuest(Model* guest);
    /// The arrival timer: the next guest of the queue takes a free place and walks in.
    void onArrivalTimer();

    // ---- desks and seating ----

    /// The dish places, the third desk's tap area and the free-desk list.
    void initDesk();
    /// Shows the third desk's lock state; fills the free-desk list (all of it when rebuilding).
    void updtaPurchasedThing(bool rebuild);
    /// The six seat tap areas.
    void initSeatTouch();
    bool onSeatTouchBegin(engine::Node* node, GXTouchEvent* event);
    bool onSeatTouchMove(engine::Node* node, GXTouchEvent* event);
    void onSeatTouchEnd(engine::Node* node, GXTouchEvent* event);
    /// The name of desk d's node of the format: its number d + 1 in three digits ("chair%03d").
    static std::string deskNode(const char* format, int desk);
    /// The bubble picture of the food's order.
    static std::string orderIconOf(int foodNo);
    /// A seated guest's animations, order role, desk and bubble tap.
    void prepareSeatedGuest(Model* guest, int desk);
    /// Rebuilds the seated and eaten guests from the desk records.
    void initEatGuest();
    /// The served guest's eating hand: an invisible sprite for a pet, a hidden paused twin for a person.
    void prepareEatingHand(Model* guest, const DESK_INFO& desk);
    /// Every guest's bubble tap.
    void onThinkBubbleClicked(engine::Node* node, GXTouchEvent* event);
    /// Seats the waiting guest at the next free desk with a new order and walks it there.
    void seatWaitingGuest(Model* guest);
    /// No desk for the guest: the notice, or the offer of the third desk.
    void onNoFreeDesk(Model* guest);
    /// The offer of the third desk with the heart counter lifted over it.
    void showDeskOffer();
    /// Lifts the heart counter onto the page over the dialogs, remembering its z-order in the HUD.
    void liftHeartCounter();
    /// The lifted heart counter back into the HUD at its z-order; nothing when it is not lifted.
    void restoreHeartCounter();
    /// The tap on the third desk's panel.
    void onThirdDeskTouched();
    /// The camera to chair 3, which bounces; then the payment.
    void buyThirdDesk();
    /// Pays for the third desk and frees it.
    void onUsestarYesClick();
    /// The not-enough-hearts dialog's no: the decoration button shows again.
    void onNoStarCloseClick();
    /// The node's position in the scene layout.
    engine::Vec2 scenePositionOf(const engine::Node* node) const;

    // ---- orders ----

    /// Opens the order pop-up of the dish (modal, back key off, feed advert); a missing layout runs close.
    void createGuestPop(int foodNo, const std::function<void()>& onClose, const std::function<void()>& onCook,
                        const std::function<void()>& onSendAway);
    /// The bubble tap of a guest with an order.
    void openOrderFromBubble(Model* guest);
    /// The cook button: the hand-over written, then the dish's first cooking page.
    void cookForDesk(int desk, int foodNo);
    /// Frees the desk and takes its guest away.
    void sendGuestAway(int desk);
    /// Fades the guest out, then removes it and its eating hand from the scene.
    void fadeAwayGuest(Model* guest);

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

    /// One picker category: its name, its stored index, its change operation and the pictures of a style
    /// (none for decorations).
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
    /// The sprites that exist take the pictures in order, each with its sparkle when animated.
    void putUp(const std::vector<GXSprite*>& sprites, const std::vector<std::string>& pictures, bool animate);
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

    // ---- guests, desks and orders ----
    bool arrivalPending = false;
    std::vector<GXSkeletonAnimation*> waitPlaces;
    std::array<Model*, 3> waitingGuests{};
    std::array<Model*, 6> deskGuests{};
    std::vector<GXLayer*> seatTouches;
    std::vector<GXSprite*> foodPlaces;
    int thirdDeskPrice = kThirdDeskPrice;
    /// Weak: the pop-up removes itself after closing.
    engine::WeakNode<GXLayerJson> guestPopLayout;
    engine::WeakNode<TRModalDialog> guestPopDialog;
    std::function<void()> leaveGuestAction;
    /// Where the heart counter stood in the HUD while it is lifted.
    int heartCounterZOrder = 0;

    // ---- serving ----
    bool servingDish = false;
    /// The dish on the served desk; weak, it belongs to the scene.
    GXWeakNode servedDish;
    /// The guest being served.
    engine::WeakNode<Model> servedGuest;
    /// The served dish's game number.
    GameNumber servedDishGame = GAME_NONE;
    /// The current serving's eating effect, owned by the scene layout.
    engine::WeakNode<GXLayerJson> eatEffectLayout;
    /// The voice whose end starts eating; -1 for none pending.
    int servingVoiceId = -1;
    /// The other desks' chairs and lock lowered under the effect, with their z-orders.
    std::vector<std::pair<GXWeakNode, int>> loweredNodes;

    // ---- heroine ----
    engine::WeakNode<Model> heroineModel;
    /// World point where the touch on the heroine began.
    engine::Vec2 heroineTouchStart;

    // ---- rewards: the rating gift, the gift box and the daily bonus ----

    /// The rating gift, then the gift box.
    void initGiftboxAndRateGift();
    /// The daily-bonus dialog, made with the page.
    void initDailybonus();
    /// Opens the daily-bonus dialog.
    void showDailybonusDialog();
    /// The close button over the bone "close", shown after the platform's delay, and the rating tap on "box".
    void initRateGift();
    void initGiftBox();
    /// The rating tap: offline a message; online the store page, and the rating counts only when the app
    /// has gone to the background within 2 s.
    void onRateGiftTapped();
    /// The gift box's tap: it bounces and asks for its video.
    void onGiftBoxTapped();
    /// The gift box flies to the window centre behind the touch shield, opens, pays 10 hearts and goes back.
    void runGiftBoxReward();
    /// The touch shield "touchLayerPanel" over the page (up) or back in the scene layout (down).
    void raiseTouchShield();
    void lowerTouchShield();
    /// Everything the gift-box reward moved back where it was; the gift box bounces and takes taps again.
    void endGiftBoxReward();
    /// Pays the hearts, flying from the world point when there is a heart counter.
    void payHearts(const engine::Vec2& from, int hearts);
    /// The touch shield's callbacks: it takes every touch and does nothing with it.
    bool onFullScreenTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onFullScreenWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onFullScreenTouchEnded(engine::Node* node, GXTouchEvent* event);

    /// False once the player closed the rating gift: it stays hidden for the rest of the process.
    static bool rateGiftAllowed;
    engine::WeakNode<GXSkeletonAnimation> rateGift;
    GXWeakNode giftBoxPanel;
    GXWeakNode touchShield;
    /// Where the touch shield and the gift box stood in the scene layout while the reward moves them.
    int touchShieldZOrder = 0;
    int giftBoxZOrder = 0;
    engine::Vec2 giftBoxPosition;
    engine::Vec2 giftBoxScale;
    engine::WeakNode<Dailybonus> dailyBonus;
    /// False from the moment the daily bonus is due until its close-done step; meanwhile videos reach it.
    bool dailyBonusClosed = true;

    // ---- decoration editor ----
    ScrollDoubleLayer* decoPicker = nullptr;
    std::vector<std::string> shownDecos;
    int decoChangeCount = 0;
    int decoParticleIndex = 0;
    int chairParticleIndex = 0;
};
