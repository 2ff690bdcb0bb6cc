#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "app/PhotoHints.h"
#include "base/Geometry.h"
#include "engine/WeakNode.h"
#include "framework/GXLayer.h"
#include "state/HVDirection.h"

namespace engine {
class EventListenerCustom;
class LayerColor;
class Node;
}  // namespace engine
class GXButton;
class GXLayerJson;
class GXSprite;
class Heart;
class Level;
class MainGuestNeed;
class Pettips;
class SnapshotLayerJsonEx;
class StarProgressBar;
class TRModalDialog;
class TRPopupMenu;
class TRSnapshotLayer;
enum SKE_DIR : int;

/// How a HUD item comes in.
enum _eButtonActionType : int {
    /// At once.
    kButtonActionAtOnce = 0,
    /// Flies in from above the screen with a full turn in 0.5 s.
    kButtonActionFlyIn = 1,
    /// Fades in at its place in 0.5 s.
    kButtonActionFadeIn = 2,
};

/// The outcome of an item-lock dialog handed to `PBase::enableItemClicked`.
enum UnlockType : int {
    /// The item was paid for with hearts.
    UNLOCK_PAID_WITH_HEARTS = 2,
    /// The dialog was declined or closed.
    UNLOCK_DECLINED = 3,
};

/// The base of every page: the visible rectangle (centred 1363 x 768 on wide screens), the top and bottom HUD
/// layers, the heart counter and level widget, the grid of HUD buttons with their fly-in and fade animations,
/// the banner frame that keeps the HUD clear of the ad banner, the three-star bar, the guest-need bubble and
/// pet tip of a dish's first page, the page music and the analytics of entry and exit.
///
/// A page derives from it, answers `getGameNumber`, calls `PBase::init` first from its own initialisation
/// (stopping when it returns false) and usually builds its layout with `initSceneJson`. Lifecycle, each
/// override calling the base first: init (furniture) -> onEnter (the two custom-event listeners) ->
/// onEnterTransitionDidFinish (HUD fly-in, bubble icon, banner, music, analytics, guest need or `startGame`,
/// cache purge) -> play -> onExit (last page stored, listeners removed, banner hidden). Callbacks the base
/// binds call the hooks through their virtual slot, so a page's override runs. Every HUD item carries the
/// mark "btn_hide" or "btn_visible" and starts hidden outside the screen. Main thread only.
class PBase : public GXLayer {
public:
    // ---- numbers shared with other classes ----

    /// Action tag of a HUD item's show animation and of the camera button's move.
    static constexpr int kTagHudMove = 32146;
    /// Action tag of the endless banner refresh on the banner frame.
    static constexpr int kTagAdsRefresh = 2547;
    /// Action tag of the banner frame's and the HUD layers' moves caused by the banner.
    static constexpr int kTagAdsMove = 2548;
    /// Local z-order of the two HUD layers.
    static constexpr int kHudZOrder = 1000;
    /// Local z-order of the banner frame.
    static constexpr int kAdsFrameZOrder = 8000;
    /// Width of the design area centred on a wide screen.
    static constexpr float kDesignWidth = 1363.0f;
    /// The visibility marks of HUD items (user strings).
    static constexpr const char* kMarkHidden = "btn_hide";
    static constexpr const char* kMarkVisible = "btn_visible";

    PBase();
    /// Clears the game state's heart node when it is this page's counter.
    ~PBase() override;

    // ---- engine steps ----

    /// The page's common furniture; false only when the layer's own initialisation fails.
    bool init() override;
    /// The layer's enter, then the listeners of "tr5StarsRateClosedNotif" and "trRewardVideoClosedNotif".
    void onEnter() override;
    /// The layer's step, then the page's entry sequence.
    void onEnterTransitionDidFinish() override;
    /// Stores the page as the last page, removes the listeners, the layer's exit, then hides the banner.
    void onExit() override;

    // ---- virtual hooks, in slot order ----

    /// The page's number.
    virtual GameNumber getGameNumber() const = 0;
    /// Builds the page's layout from the file once, centred at z 0; a second call reads nothing.
    virtual void initSceneJson(const std::string& file);
    /// The restaurant's popup menu.
    virtual void initPopupMenu();
    /// The banner frame (once): a transparent strip of the banner's size just above the screen, refreshed
    /// every 0.2 s.
    virtual void initAdsBanner();
    /// Marks a running mini game on pages 9..16 and 26..54.
    virtual void startGame();
    /// Nothing; called before the back button leaves the page.
    virtual void pauseGame();
    /// Nothing.
    virtual void resumeGame();
    /// Asks for the bottom banner, when the page has a banner frame and is neither 23 nor 7.
    virtual void showGameAds();
    /// The popup menu's entries.
    virtual void onPopupMenuClick(engine::Node* node, GXTouchEvent* event);
    /// Takes a photo of the page (text may be null).
    virtual void showSnapshot(const char* text);
    /// The photo layer's buttons.
    virtual void onSnapshotClick(engine::Node* node, GXTouchEvent* event);
    /// Before a photo: the HUD and the page's hints hidden.
    virtual void onSnapshotBefore();
    /// Nothing; after the photo is taken.
    virtual void onSnapshotAfter();
    /// After the photo layer closed: the HUD back, and each hint as it was when the photo opened.
    virtual void onSnapshotClosed();
    /// The info dialog.
    virtual void showInfoDialog();
    /// A rewarded video closed: its key and whether it was watched to the end.
    virtual void onRewardVideoClosed(const std::string& key, bool granted);
    /// Plays the page's background music by its game number.
    virtual void playGameBgMusic();
    /// Hides the next button.
    virtual void onVNextButtonClick();
    /// Writes a log line only.
    virtual void on5StarsRateClosed();
    /// Back to the restaurant, throttled at 100 ms.
    virtual void onBackButtonClick(engine::Node* node, GXTouchEvent* event);
    /// A photo, throttled at 2000 ms.
    virtual void onCameraButtonClick(engine::Node* node, GXTouchEvent* event);
    /// The click sound, then `onVNextButtonClick`.
    virtual void onNextButtonClick(engine::Node* node, GXTouchEvent* event);
    /// Hides the sticker button.
    virtual void onPasterButtonClick(engine::Node* node, GXTouchEvent* event);
    /// Closes the popup menu, stops the node's idle animation and hides the decoration button.
    virtual void onDecoButtonClick(engine::Node* node, GXTouchEvent* event);
    /// The watch-a-video-for-hearts dialog.
    virtual void onWatchAdsButtonClick(engine::Node* node, GXTouchEvent* event);
    /// Nothing; run before the popup menu's home entry leaves.
    virtual void onGoHomeClick();
    /// Nothing; the guest-leaves dialog's yes.
    virtual void onLeaveGuestYesClick(engine::Node* node, GXTouchEvent* event);
    /// Nothing; the guest-leaves dialog's no.
    virtual void onLeaveGuestNoClick(engine::Node* node, GXTouchEvent* event);
    /// Nothing; the no-chair dialog's close button.
    virtual void onNoChairNoClick(engine::Node* node, GXTouchEvent* event);
    /// Nothing; called after an item-lock dialog with the item's key part and number (2), or "" and -1 (3).
    virtual void enableItemClicked(UnlockType type, const std::string& keyPart, int number);

    // ---- layout, numbers and bounds ----

    /// A layout of the file centred on the window (anchor (0.5, 0.5)), neither added nor kept; null when it
    /// cannot be built.
    GXLayerJson* initJson(const std::string& file) const;
    /// Whether the number is the first page of a dish (9..16).
    static bool isMiniGame(GameNumber gameNumber);
    /// `isMiniGame` of the page's own number.
    bool isMiniGame() const;
    /// `Common::getGameName` of the page's number.
    std::string getGameName() const;
    /// The page's usable left x: the visible rectangle's, or on a wide screen -(window width - 1363) / 2, the
    /// window's left edge measured from the design area's.
    float getMinX() const;
    /// The page's usable right x: the visible rectangle's, or on a wide screen the window's right edge.
    float getMaxX() const;
    /// The visible rectangle HUD positions are measured from.
    const engine::Rect& getVisibleRect() const { return _visibleRect; }
    /// The page's heart counter, null before `initHeart` or without its art.
    Heart* getHeart() const { return _heart; }
    /// The page's layout, or null.
    GXLayerJson* getSceneJson() const { return _sceneJson; }
    /// The level widget as a framework node, or null.
    GXBase* getLevelWidget() const;

    // ---- HUD buttons ----

    /// The centre of a grid cell of the visible rectangle: columns 104 apart from 52 in from the side edge,
    /// rows 120 apart from 60 below the top edge.
    engine::Vec2 getButtonPosition(bool left, int column, int row) const;
    /// A HUD button of the picture at the grid cell (row 1), at rest there and waiting hidden above the
    /// screen; null, nothing added, when the picture cannot be loaded (logged).
    GXButton* createButton(const std::string& file, bool left, int column);
    /// The home, back, camera and next buttons with their clicks; the next button carries its hint particle
    /// and starts invisible.
    void initCommonButtons();
    /// Brings a hidden HUD item in after the delay by the type; nothing for null or an item already shown.
    void showCommonButton(GXBase* item, float delay, _eButtonActionType type);
    /// Takes a shown HUD button out after the delay, fading in 0.2 s when asked; nothing for null or a hidden
    /// one.
    void hideCommonButton(GXButton* button, float delay, bool fade);
    /// Fades the next button in (when it exists), moving a shown camera button to column 2.
    void showNextButton();
    /// Fades the next button out (when it exists), moving the camera button back to column 1 after 0.2 s.
    void hideNextButton();
    /// Moves the camera button to column 2 or back to 1 of the right side, in 0.3 s when animated, after the
    /// delay; nothing without a camera button.
    void horizontalMoveCameraButton(bool toSecondColumn, bool animated, float delay);
    /// The sticker button of the photo album appears; nothing without it.
    void showPasterButton();
    /// The sticker button disappears; nothing without it.
    void hidePasterButton();
    /// The bottom banner and the decoration button appear, breathing; nothing without the button.
    void showDecoButton();
    /// The decoration button goes back to rest, hidden, and the banner is hidden; nothing without it.
    void hideDecoButton();
    /// Places the node at `from`, then after the delay shows it, plays the sound of the kind (0 "Common:007",
    /// 1 "Common:083", others none) and moves it to `to` with back-out easing; then the callback (may be
    /// empty). Nothing for null.
    void moveInItem(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay,
                    float duration, const std::function<void()>& callback, int soundKind);
    /// The same without sound, with back-in easing; the int argument changes nothing.
    void moveOutItem(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay,
                     float duration, const std::function<void()>& callback, int unused);

    // ---- HUD widgets ----

    /// Moves the heroine's bubble icon on when the page is the one it points at.
    void setMirraBubbleIcon();
    /// The guest-need bubble of a dish's first page: the heroine from the recipe book, else the stored
    /// desk's guest; none without a guest.
    void initGuestNeed();
    /// The pet tip of the need icon chosen by the guest-need bubble; none without one.
    void initPettips();
    /// The three-star bar docked on the left.
    void initProgressBar();
    /// Shows the pet tip, when the page has one.
    void showPettips();
    /// Shows the pet tip with its angel from the side, when the page has one.
    void showPettips(SKE_DIR side);
    /// Tells the pet tip that the wished item was used, when the page has one.
    void completePettips();
    /// Hides the pet tip, when the page has one.
    void hidePettips();
    /// Whether the sprite is the item the pet tip asks for; false without a pet tip.
    bool isRightItem(GXSprite* sprite) const;
    /// Whether one of the node's children "001", "002", ... is the item the pet tip asks for; false for null
    /// or without a pet tip.
    bool isNeedShowPettips(engine::Node* node) const;
    /// The guest-leaves dialog at the window centre (z 1200).
    void showLeaveGuestDialog();
    /// The no-chair dialog at the window centre (z 999).
    void showNochairDialog();
    /// The welcome page's for-parents button flies to its place after 0.5 s (made on the first call).
    void showForParents();
    /// The three-star bar, or null.
    StarProgressBar* getStarProgressBar() const { return _starProgressBar; }
    /// The HUD's next button; null before the HUD is built.
    GXButton* getNextButton() const { return _nextButton; }

    // ---- photos ----

    /// Hides the HUD before a photo (saving what was shown), or brings it back afterwards; a next button the
    /// page showed meanwhile stays.
    void refreshSnapshotUI(bool show);
    /// Adds a node of the page's own (a hint beyond the hint helper's fingers and the hint arrows, which every
    /// photo finds by itself, or a shelf or picker) to those a photo hides and gives back as they were.
    void keepOutOfPhotos(engine::Node* hint) { _photoHints.add(hint); }
    /// The album page's view of a photo file in the photo dialog, the game paused and the banner hidden.
    void showP004Photo(const std::string& picture);
    /// The file of an album slot: the temporary folder, "cache" and "_P004_<slot>.png" joined as they stand,
    /// written here and read by the album page.
    static std::string albumPhotoPath(const std::string& temporaryFolder, int slot);

    // ---- banner and more games ----

    /// Follows the platform's banner: moves the frame and the HUD layer on the banner's side in the seconds
    /// when the banner came up or went away; nothing while its state is unchanged.
    void refreshAdBanner(float duration);
    /// The restaurant's more-games button.
    void showMainSceneMoregame();

    // ---- analytics ----

    /// The page's analytics key at entry, at the home button and at the finish; "" means no event.
    std::string getUmengKeyMiniGameIn() const;
    std::string getUmengKeyMiniGameBack() const;
    std::string getUmengKeyMiniGameFinish() const;
    /// Whether the events of entry, home button and finish take the ending "_pack" (else "_free").
    bool isLockMiniGameIn() const;
    bool isLockMiniGameBack() const;
    bool isLockMiniGameFinish() const;

    // ---- stars dialog, food photo and chosen variants ----

    /// Where the stars dialog's layout and the food photo's layout are read from.
    static constexpr const char* kStarsLayoutFile = "game/json/stars02.json";
    static constexpr const char* kFoodPhotoLayoutFile = "game/json/takepic.json";
    /// Local z-order of the stars dialog.
    static constexpr int kStarsZOrder = 999;

    /// The result of 1..3 stars: hides the HUD, records the finished dish, pays the stars as hearts online
    /// (flown in at the next tap, or doubled by a video) or leaves them for the restaurant offline, then runs
    /// onClose or opens the restaurant (the recipe book for a dish started there). Stars of 0 or less only run
    /// onClose (may be empty); a second call does nothing.
    void showStars(int stars, const std::function<void()>& onClose = nullptr);
    /// Whether the stars dialog has paid the page's stars itself.
    bool isStarsPaid() const { return _starsPaid; }
    /// The stars dialog's close of a small game: stores the hearts as the hand-over the restaurant pays on
    /// entry (unless the dialog has paid them) and opens the restaurant.
    static void storeHeartsAndGoHome(int hearts);
    /// Photographs the dish layer and shows it in the photo dialog, stamped when asked; nothing for null.
    void showGameFoodPhoto(GXLayer* dish, bool stamp);
    /// The dish a page belongs to: 9..16 themselves, the further cooking steps their dish, others 24.
    static GameNumber changeToBranchRecipeGameNumber(GameNumber gameNumber);
    /// The dish of the page's own number.
    GameNumber changeToBranchRecipeGameNumber() const;
    /// Lists or withdraws a chosen variant (0-based) in the page's dish; nothing on a page of no dish.
    void addIndexToBranchRecipeList(int index);
    void delIndexFromBranchRecipeList(int index);

    // ---- info, contest and reward dialogs ----

    /// The message of the key; empty when the message table has none.
    static std::string messageText(const std::string& key);

    /// The contest tip the first time on this page (for good), afterwards the contest mail.
    void showContestDialog();
    /// The contest mail with the last photo attached.
    void showContest();

    // ---- item locks and recipes ----

    /// Registers item number i (from 0) of its container: free without a "star%03d" marker beside it, nothing
    /// when owned already (the marker hidden), else priced by the marker's label, the marker moved into the
    /// item. Nothing for null.
    void initlockItem(int i, GXBase* item);
    /// Whether the tap on the node is taken by its lock: a priced, unpaid item with a visible marker opens the
    /// use-hearts or the not-enough-hearts dialog, whose answer reaches `enableItemClicked`.
    bool KmClickItem(engine::Node* node);
    /// The unlock look without payment for a registered item: marker hidden with particles.
    void itemUnlocked(engine::Node* node);
    /// Whether the chosen variant (0-based) unlocks a recipe of the game not seen yet among the rows
    /// first + 1 .. first + count; `recipe` gets its position among the rows with a variant.
    bool isUnlockRecipe(GameNumber game, int first, int count, int variantIndex, int& recipe) const;
    /// Marks the recipes that the variants chosen on this page's dish unlock as new with a heart reward, then
    /// empties the dish's list.
    void addNewRecipe();

protected:
    /// The photo layer with its close and share buttons, once.
    void initSnapshot();
    /// The restaurant's heart counter, level widget, gift box (online only) and decoration button.
    void initMainSceneTool();
    /// The platform's native-ad panel over the layout's "adsframe"/"adspic", its "adsfbutton" hidden; nothing
    /// without "adsframe".
    void showFeedPanel(GXLayerJson* layout) const;

    engine::Size _winSize;
    engine::Size _visibleSize;
    engine::Rect _visibleRect;
    engine::Vec2 _visibleOrigin;
    GXLayer* _topHudLayer = nullptr;
    GXLayer* _bottomHudLayer = nullptr;
    GXLayerJson* _sceneJson = nullptr;
    TRPopupMenu* _popupMenu = nullptr;
    engine::LayerColor* _adsFrame = nullptr;
    bool _isAdsShown = false;
    engine::EventListenerCustom* _rateClosedListener = nullptr;
    engine::EventListenerCustom* _rewardVideoClosedListener = nullptr;
    std::function<void()> _starsCloseCallback;
    GXSprite* _doubleButton = nullptr;
    Heart* _heart = nullptr;
    Level* _level = nullptr;
    GXSprite* _giftBox = nullptr;
    GXButton* _homeButton = nullptr;
    GXButton* _forParentsButton = nullptr;
    GXButton* _backButton = nullptr;
    GXButton* _cameraButton = nullptr;
    GXButton* _nextButton = nullptr;
    GXButton* _pasterButton = nullptr;
    StarProgressBar* _starProgressBar = nullptr;
    GXSprite* _decoButton = nullptr;
    TRSnapshotLayer* _snapshotLayer = nullptr;
    MainGuestNeed* _guestNeed = nullptr;
    Pettips* _petTips = nullptr;
    GXLayerJson* _starsJson = nullptr;
    /// The finished-dish photo and its album icon: the dialog removes itself (and the icon) when closed.
    engine::WeakNode<GXSprite> _albumIcon;
    engine::WeakNode<SnapshotLayerJsonEx> _photoDialog;
    PhotoHints _photoHints;
    std::vector<engine::Node*> _lockItems;
    std::map<engine::Node*, GXSprite*> _lockMarkers;
    std::string _unlockingKey;
    GXBase* _unlockingItem = nullptr;

private:
    /// A new HUD layer at rest where it stands, added at z 1000; null when it cannot be initialised.
    GXLayer* addHudLayer();
    /// The back-key handling of the page by its number.
    void initBackKey();
    /// The heart counter and the level widget, each waiting hidden outside the screen.
    void initHeart();
    void initLevel();
    /// The sticker button of the photo album.
    void initPasterButton();
    /// The home button's tap: the back event, the page disabled, then the restaurant after 0.2 s.
    void onHomeButtonClick();
    /// Step 2 of the entry: the HUD items fly in.
    void showEntryHud();
    /// Step 6 of the entry on a dish's first page: the guest-need bubble, else `startGame` at once.
    void startDishEntry();
    /// The entry's analytics event.
    void sendEntryEvent() const;
    /// Adds (and keeps) the two custom-event listeners, replacing earlier ones.
    void addListeners();
    void removeListeners();
    /// Moves the node to the position over the seconds under the banner tag, stopping a running move first.
    static void moveForBanner(engine::Node* node, const engine::Vec2& position, float duration);
    /// The for-parents button's tap: the platform dialog with the app id and the address of the language.
    void onForParentsClick();

    /// 2 s after the stars dialog opened: online the hand-over and the double button, offline the end.
    void onStarsShown(int stars, bool online);
    /// The end without payment in the dialog: the stars stay as the hand-over for the restaurant.
    void endStarsUnpaid(int stars);
    /// The next button appears with the payment of the stars as its tap; nothing once paid.
    void offerStarsNext();
    /// Flies max(1, hand-over) hearts from the double button (paid at once), then the exit step after 2 s.
    void onStarsNextTapped();
    /// Whether this is the dialog's first payment; later ones (a video after a tap) neither pay nor leave.
    bool claimStarsPayment();
    /// The exit step: onClose, or the hand-over back to 0 and the page change.
    void exitStars();
    /// The restaurant, or the recipe book told the dish when the dish was started there.
    void leaveAfterStars();
    /// The info dialog's tapped entry.
    void onInfoClick(const std::string& entry, TRModalDialog* dialog);
    /// Clears the key's earlier grant and asks for its video.
    static void requestRewardVideo(const std::string& key);
    /// The double button's tap: the double-hearts video.
    void onDoubleButtonClick();
    /// Pays the double-hearts video once: 2 x the hand-over (2 for 0), then the exit step after 2 s.
    void payDoubleHearts();
    /// The use-hearts dialog's answer for the item being paid.
    void onUnlockAnswer(const std::string& answer, engine::Node* marker);
    /// A lock dialog declined or closed: the paying fields cleared, then `enableItemClicked` (3, "", -1).
    void declineUnlock();

    /// The stars dialog was asked for (at most once a page) and its stars were paid.
    bool _starsShown = false;
    bool _starsPaid = false;
};
