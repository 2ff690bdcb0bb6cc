/*
 * Shows one dish at a time and refills the page from the stored recipe lists whenever it turns.
 * init looks up and wires the layout's nodes, but the page stays empty until the entry transition
 * ends; then setCurPageInfo runs at once or from the tutorial's callback. startAllIdle clears each
 * recipe slot and shows it again by the row of kRecipeLooks that its stored state selects. The
 * same four icons, marks and hearts serve all eight dishes, so whatever is started on them has to
 * be undone in clearRecipe. Confirming the cook dialog sets a flag and changes the scene after a
 * short delay.
 */
#include "pages/P008.h"

#include <algorithm>
#include <new>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/GameTech.h"
#include "characters/Heart.h"
#include "characters/ModelName.h"
#include "config/BranchRecipe.h"
#include "config/ConfigDataTemplate.h"
#include "engine/Touch.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/Interaction.h"
#include "ui/TRModalDialogEx.h"

namespace {

// Nodes of the book's layout.
constexpr const char* kBackArrow = "back";
constexpr const char* kNextArrow = "next";
constexpr const char* kDishPicture = "basic2";
constexpr const char* kDishName = "name";
constexpr const char* kCookButton = "cook";
// Layout names count from 001 while icons_, hearts_ and the stored lists count from 0, so recipe
// index 0 is "icon001", "heart001" and "unknow001".
constexpr const char* kIconName = "icon%03d";
constexpr const char* kHeartName = "heart%03d";
constexpr const char* kMarkName = "unknow%03d";
constexpr const char* kTutorialPanel = "Panel_3";
constexpr const char* kTutorialPlaceholder = "mirra";
constexpr const char* kTutorialIcon = "mirraIcon";
constexpr const char* kPlaces = "haha";
/// A "haha" child: game number, recipe index + 1.
constexpr const char* kPlaceName = "%03d_%03d";
// Nodes of the cook confirmation.
constexpr const char* kPopTitle = "title003";
constexpr const char* kPopCancel = "cancel";
constexpr const char* kPopSure = "sure";

// Pictures: game number, then the variant number of the recipe's row.
constexpr const char* kDishFile = "game/03_minigames/p008/p%03d/basic.png";
// The file name is the row's variantNo text, not the recipe index: for dish 9 and a variantNo of
// "002" the path ends in p009/002.png, and its silhouette in p009/002_s.png.
constexpr const char* kIconFile = "game/03_minigames/p008/p%03d/%s.png";
constexpr const char* kSilhouetteFile = "game/03_minigames/p008/p%03d/%s_s.png";
/// A recipe's row: game number, recipe index + 1.
constexpr const char* kRecipeRow = "P%03d_%03d";

constexpr const char* kDishNameMessage = "p008_recipe:name%03d";
constexpr const char* kPopTitleMessage = "p008_recipe:title003";

constexpr const char* kPageTurnSound = "P008:003";
constexpr const char* kNewRecipeVoice = "P008:001";
constexpr const char* kRecipeTapSound = "Common:010";
constexpr const char* kRevealSound = "Common:016";
constexpr const char* kCookSound = "Common:button";

constexpr float kArrowIdleTime = 0.5f;
constexpr float kTutorialDelay = 1.5f;
constexpr const char* kBackClickKey = "game_back";
constexpr const char* kNextClickKey = "game_next";
constexpr const char* kCookClickKey = "game_cook";
constexpr int64_t kClickIntervalMs = 1000;
constexpr float kFadeSeconds = 0.1f;
/// Action tag of the fade-in of an icon, a mark or a heart, stopped when the page turns.
constexpr int kTagFadeIn = 8002;
constexpr float kHeartIdleTime = 1.0f;
constexpr int kHeartWiggle = 4;
constexpr float kHeartWigglePause = 5.0f;
constexpr float kHeartWiggleTime = 1.0f;
constexpr float kRevealDelay = 0.3f;
/// Action tag of a recipe icon's pending reveal.
constexpr int kTagReveal = 8001;
constexpr int kPopZOrder = 9999;
/// Pop with overshoot.
constexpr int kPopKind = 4;
constexpr float kCookDelay = 0.5f;
constexpr const char* kFingerParticle = "xifu.plist";
constexpr int kFingerParticleZOrder = 200;

/// How a recipe shows by the stored lists.
enum RecipeState : int { kRecipeUnknown = 0, kRecipeNew = 1, kRecipeSeen = 2 };

enum class Silhouette { kNone, kTappable, kUntilReveal };
enum class HeartShown { kNever, kAlways, kWhileWaiting };

// One row of the table that drives showRecipe; each field switches one step there. The rows are
// picked by the numeric value of RecipeState, so the table and the enum must keep the same order.
struct RecipeLook {
    /// A silhouette at the icon's place: none, one that fades in and answers taps, or one shown at once
    /// until the reveal 0.3 s later (which then also moves the recipe from the new list to the old).
    Silhouette silhouette;
    /// The unknown mark fades in.
    bool markShown;
    /// Played as the recipe shows; null for none.
    const char* voice;
    /// Whether the heart shows: never, always, or while its reward waits in the heart list.
    HeartShown heart;
    /// The icon shows in colour at once and answers taps.
    bool iconShown;
};

/// By RecipeState.
constexpr RecipeLook kRecipeLooks[] = {
    {Silhouette::kTappable, true, nullptr, HeartShown::kNever, false},
    {Silhouette::kUntilReveal, false, kNewRecipeVoice, HeartShown::kAlways, false},
    {Silhouette::kNone, false, nullptr, HeartShown::kWhileWaiting, true},
};

// The lists hold recipe indexes from 0 to 3, not the 1-based numbers used in node and row names.
bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void bounce(engine::Node* node) { HVActionHelper::playBounceAction(node, 1, false); }

// Has the signature of a click handler, so its address can be given straight to setOnClick.
void bounceWithSound(engine::Node* node, GXTouchEvent*) {
    Common::sound.play(kRecipeTapSound);
    bounce(node);
}

/// Fades the node in over 0.1 s under a tag of its own, so that a page turn can stop it.
void fadeIn(engine::Node* node) {
    // Keeps at most one tagged fade on the node, so two of them never drive its opacity at the
    // same time.
    node->stopActionByTag(kTagFadeIn);
    node->setOpacity(0);
    engine::Action* fade = engine::FadeIn::create(kFadeSeconds);
    fade->setTag(kTagFadeIn);
    node->runAction(fade);
}

// Relies on initRecipes having stored the mark as the icon's user object. Callers use the result
// without a check, so that link must stay in place.
GXSprite* markOf(GXSprite* icon) { return dynamic_cast<GXSprite*>(icon->getUserObject()); }

/// The node, or null with a log line naming it.
template <typename T>
T* required(T* node, const std::string& name) {
    // Only logs and leaves the decision to the caller: init gives up on a null node, while
    // showDialog just leaves that button unwired.
    if (!node) engine::log("P008: the layout has no \"%s\"", name.c_str());
    return node;
}

}  // namespace

engine::Node* P008::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P008();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P008::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P008::getGameNumber() const { return GAME_RECIPE_BOOK; }

// Index 0 gives dish 9 and index 7 gives dish 16, so kDishCount and the run of game numbers from
// kFirstDish must agree.
GameNumber P008::currentDish() const { return static_cast<GameNumber>(kFirstDish + curIndex_); }

bool P008::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P008: no layout %s", kLayoutFile);
        return false;
    }
    // Later code uses the pointers and vectors filled here without testing them, so the page must
    // not come into being if either step fails.
    if (!initArrowsAndDish() || !initRecipes()) return false;
    initGameTech();
    initSceneTouch();
    // Hidden but kept in the tree, because showRecipe still reads the icon positions from its
    // children.
    places_->setVisible(false);
    return true;
}

bool P008::initArrowsAndDish() {
    // All six lookups run before the test below, so a single run logs every missing name and not
    // just the first.
    backArrow_ = required(_sceneJson->getSubSprite(kBackArrow), kBackArrow);
    nextArrow_ = required(_sceneJson->getSubSprite(kNextArrow), kNextArrow);
    dish_ = required(_sceneJson->getSubSprite(kDishPicture), kDishPicture);
    name_ = required(_sceneJson->getSubLabel(kDishName), kDishName);
    cook_ = required(_sceneJson->getSubSprite(kCookButton), kCookButton);
    places_ = required(_sceneJson->getSubNode(kPlaces), kPlaces);
    if (!backArrow_ || !nextArrow_ || !dish_ || !name_ || !cook_ || !places_) return false;

    backArrow_->setOnClick([this](engine::Node*, GXTouchEvent*) { backBtnClick(); });
    // The book opens on index 0, which has no page before it. From the first fill on,
    // setCurPageInfo decides the visibility of both arrows.
    backArrow_->setVisible(false);
    Interaction::idle(backArrow_, 0, 0.0f, kArrowIdleTime, nullptr);
    nextArrow_->setOnClick([this](engine::Node*, GXTouchEvent*) { nextBtnClick(); });
    Interaction::idle(nextArrow_, 0, 0.0f, kArrowIdleTime, nullptr);

    name_->setOpacity(0);
    // The picture and the cook button act alike: both open the confirmation. They stay transparent
    // until startAllIdle fades them in.
    for (GXSprite* button : {dish_, cook_}) {
        button->setOpacity(0);
        button->noClickMoveEffect();
        button->setOnClick([this](engine::Node* node, GXTouchEvent*) {
            bounce(node);
            showDialog();
        });
    }
    return true;
}

bool P008::initRecipes() {
    for (int n = 1; n <= kRecipeCount; ++n) {
        const std::string iconName = gxpayload::format(kIconName, n);
        const std::string markName = gxpayload::format(kMarkName, n);
        const std::string heartName = gxpayload::format(kHeartName, n);
        GXSprite* icon = required(_sceneJson->getSubSprite(iconName), iconName);
        GXSprite* mark = required(_sceneJson->getSubSprite(markName), markName);
        GXSprite* heart = required(_sceneJson->getSubSprite(heartName), heartName);
        // Stops at the first incomplete recipe and leaves the vectors short; that is harmless only
        // because init then fails and the page is never shown.
        if (!icon || !mark || !heart) return false;

        icon->setEnabled(false, true);
        icon->setOpacity(0);
        icon->noClickMoveEffect();
        icon->setOnClick([](engine::Node* node, GXTouchEvent*) { bounce(node); });
        icons_.push_back(icon);
        mark->setOpacity(0);
        // The mark takes the user object and the silhouette later takes the user reference, so the
        // icon can lead to both at once.
        icon->setUserObject(mark);

        heart->setOpacity(0);
        heart->setEnabled(false, true);
        // The tag is the 0-based recipe index, so heart001 carries 0; collectHeart passes it on to
        // the stored heart list.
        heart->setTag(n - 1);
        heart->noClickMoveEffect();
        heart->setOnClick([this](engine::Node* node, GXTouchEvent*) { collectHeart(static_cast<GXSprite*>(node)); });
        hearts_.push_back(heart);
    }
    return true;
}

void P008::initGameTech() {
    GXLayer* panel = _sceneJson->getSubLayer(kTutorialPanel);
    // gameTech_ stays null when the tutorial has already run and also when the overlay cannot be
    // created. onEnterTransitionDidFinish reads that null as the sign to fill the page at once.
    if (!GameSaveData::getInstance()->getIsP008ShowGameTech()) {
        gameTech_ = GameTech::create(panel, kTutorialPlaceholder, MODEL_MIRRA, kTutorialIcon);
        if (gameTech_) addChild(gameTech_);
    }
    // Without an overlay the panel's stand-ins must not show.
    if (!gameTech_ && panel) panel->setVisible(false);
}

void P008::initSceneTouch() {
    // The page listens for its finger particle only, so it lets touches pass on instead of
    // swallowing them.
    setTouchSwallowsTouches(false);
    noClickMoveEffect();
    setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return onSceneTouchBegin(event); });
    setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onSceneTouchMove(event); });
    setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onSceneTouchEnd(); });
}

void P008::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (!gameTech_) {
        setCurPageInfo(curIndex_, false);
        return;
    }
    runActionDelay(kTutorialDelay, [this] {
        gameTech_->showBubble(GAME_RECIPE_BOOK, [this] {
            // Stored only once the bubble calls back, so leaving the page earlier does not mark
            // the tutorial as shown here.
            GameSaveData::getInstance()->setIsP008ShowGameTech(true);
            gameTech_->FadeOut();
            setCurPageInfo(curIndex_, false);
        });
    });
}

void P008::setCurPageInfo(int index, bool playSound) {
    // An index of -1 becomes 0 and one of 8 becomes 7. The member has to be set before
    // startAllIdle, which derives the dish from it through currentDish.
    curIndex_ = std::clamp(index, 0, kDishCount - 1);
    backArrow_->setVisible(curIndex_ >= 1);
    nextArrow_->setVisible(curIndex_ < kDishCount - 1);
    if (playSound) Common::sound.play(kPageTurnSound);
    startAllIdle();
}

void P008::backBtnClick() {
    if (!GXUtils::canClick(kBackClickKey, kClickIntervalMs)) return;
    // Clamping alone would not be enough at the first page: it would refill the same dish and play
    // the page-turn sound.
    if (curIndex_ > 0) setCurPageInfo(curIndex_ - 1, true);
}

void P008::nextBtnClick() {
    if (!GXUtils::canClick(kNextClickKey, kClickIntervalMs)) return;
    if (curIndex_ < kDishCount - 1) setCurPageInfo(curIndex_ + 1, true);
}

void P008::startAllIdle() {
    const GameNumber game = currentDish();
    dish_->loadSpriteTexture(gxpayload::format(kDishFile, game), false, true);
    dish_->runActionFadeIn(kFadeSeconds, 0.0f, false, 0, false);
    GameUtils::setLableString(name_, gxpayload::format(kDishNameMessage, game));
    name_->setOpacity(0);
    name_->runAction(engine::FadeIn::create(kFadeSeconds));
    cook_->runActionFadeIn(kFadeSeconds, 0.0f, false, 0, false);
    cook_->setEnabled(true, true);

    GameSaveData* state = GameSaveData::getInstance();
    // Both lists are copied before the loop, because showRecipe moves recipes from the new list to
    // the old one while the loop runs. Each recipe is thus judged by its state at the moment the
    // page began to fill.
    const std::vector<int> seen = state->getOldRecipeFromFile(game);
    const std::vector<int> found = state->getNewRecipeFromFile(game);
    for (int i = 0; i < kRecipeCount; ++i) {
        // Clearing must come first: it removes the silhouette and stops the reveal held on the
        // icon, which after showRecipe would be the new dish's own.
        clearRecipe(i);
        showRecipe(game, i, contains(seen, i), contains(found, i));
    }
}

void P008::clearRecipe(int i) {
    GXSprite* icon = icons_[i];
    // A reveal still pending would run over the next dish's icon with a silhouette that is gone.
    icon->stopActionByTag(kTagReveal);
    icon->stopActionByTag(kTagFadeIn);
    if (auto* silhouette = dynamic_cast<engine::Node*>(icon->getUserRef())) silhouette->removeFromParent();
    // The next dish may show this slot in colour and make no silhouette, so an old reference would
    // linger and be acted on again at the following page turn.
    icon->setUserRef(nullptr);
    // An icon the previous dish showed must not take taps while the next dish hides it.
    icon->setEnabled(false, true);
    icon->setOpacity(0);
    GXSprite* mark = markOf(icon);
    mark->stopActionByTag(kTagFadeIn);
    mark->setOpacity(0);

    GXSprite* heart = hearts_[i];
    // Undoes showHeart completely. The fade is stopped before the opacity is reset, since a
    // running one would raise it again.
    Interaction::stopIdle(heart);
    Interaction::stopTip(heart);
    heart->stopActionByTag(kTagFadeIn);
    heart->setEnabled(false, true);
    heart->setOpacity(0);
}

void P008::showRecipe(GameNumber game, int i, bool seen, bool found) {
    // Dish 9 with index 0 looks up the row "P009_001".
    const BranchRecipe* row = ConfigDataTemplate<BranchRecipe>::find(gxpayload::format(kRecipeRow, game, i + 1));
    // The slot stays as clearRecipe left it, transparent and closed to taps, and the stored lists
    // are not touched.
    if (!row) {
        engine::log("P008: no recipe row for dish %d recipe %d; its icon stays empty", static_cast<int>(game), i + 1);
        return;
    }
    GXSprite* icon = icons_[i];
    const std::string picture = gxpayload::format(kIconFile, game, row->variantNo.c_str());
    icon->loadSpriteTexture(picture, false, true);
    icon->setUserString(picture);
    icon->setOpacity(0);
    // Dish 9 with index 0 takes its place from "009_001". The icon has to be moved before
    // addSilhouette runs, because the silhouette copies the icon's position.
    const std::string placeName = gxpayload::format(kPlaceName, game, i + 1);
    if (engine::Node* place = places_->getChildByName(placeName)) icon->setPosition(icon->getPositionFromNode(place));
    else engine::log("P008: \"%s\" has no place \"%s\"; the icon stays where it is", kPlaces, placeName.c_str());

    // The new list counts only for recipes not seen before.
    const RecipeLook& look = kRecipeLooks[seen ? kRecipeSeen : found ? kRecipeNew : kRecipeUnknown];
    if (look.voice) HVUtils::playVoice(look.voice, 0.0f, 0.0f);
    // A newly found recipe shows its heart without asking the heart list. A seen one asks it, so a
    // heart left untapped can come back on a later visit until collectHeart removes the entry.
    if (look.heart == HeartShown::kAlways ||
        (look.heart == HeartShown::kWhileWaiting && GameSaveData::getInstance()->isGetHeartRecipe(game, i)))
        showHeart(i);
    GXSprite* silhouette = nullptr;
    if (look.silhouette != Silhouette::kNone)
        silhouette = addSilhouette(icon, gxpayload::format(kSilhouetteFile, game, row->variantNo.c_str()),
                                   look.silhouette == Silhouette::kTappable);
    if (look.markShown) fadeIn(markOf(icon));
    if (look.iconShown) {
        icon->setEnabled(true, true);
        icon->setVisible(true);
        fadeIn(icon);
        icon->noClickMoveEffect();
        // Set again because the same node may still carry the handler with the tap sound that
        // revealRecipe gave it for another dish.
        icon->setOnClick([](engine::Node* node, GXTouchEvent*) { bounce(node); });
    }
    if (look.silhouette == Silhouette::kUntilReveal) {
        // Held weakly because the silhouette may be gone by the time the delay ends; it is also
        // null from the start when its picture could not be loaded.
        const engine::WeakNode<GXSprite> held(silhouette);
        // The tag goes on the returned action, which is how clearRecipe finds and cancels the
        // reveal if the page turns within 0.3 s.
        icon->runActionDelay(kRevealDelay, [this, i, held] { revealRecipe(i, held); })->setTag(kTagReveal);
        GameSaveData* state = GameSaveData::getInstance();
        // The move between the lists happens now and not in revealRecipe, so a page turn that
        // cancels the reveal still leaves the recipe seen. It then shows in colour the next time.
        state->delNewRecipeFromFile(game, i);
        state->addRecipeToOldFile(game, i);
    }
}

GXSprite* P008::addSilhouette(GXSprite* icon, const std::string& picture, bool tappable) {
    GXSprite* silhouette = GXSprite::create(picture, true);
    if (!silhouette) {
        engine::log("P008: silhouette %s cannot be loaded", picture.c_str());
        return nullptr;
    }
    // Anchor, position and both scales are copied so that the silhouette covers exactly the spot
    // where the icon will appear.
    silhouette->setAnchorPoint(icon->getAnchorPoint());
    silhouette->setPosition(icon->getPosition());
    silhouette->setScaleX(icon->getScaleX());
    silhouette->setScaleY(icon->getScaleY());
    // It becomes a sibling of the icon, not a child, so the icon's zero opacity cannot affect it.
    // In return clearRecipe has to remove it explicitly, through the user reference set below.
    icon->getParent()->addChild(silhouette, icon->getLocalZOrder());
    silhouette->noClickMoveEffect();
    if (tappable) {
        silhouette->runActionFadeIn(kFadeSeconds, 0.0f, false, 0, false);
        silhouette->setOnClick(&bounceWithSound);
    }
    icon->setUserRef(silhouette);
    return silhouette;
}

void P008::showHeart(int i) {
    GXSprite* heart = hearts_[i];
    fadeIn(heart);
    heart->setEnabled(true, true);
    Interaction::idle(heart, 0, 0.0f, kHeartIdleTime, nullptr);
    Interaction::tip(heart, kHeartWiggle, 0.0f, 0, true, kHeartWigglePause, kHeartWiggleTime, nullptr, nullptr);
}

void P008::revealRecipe(int i, const engine::WeakNode<GXSprite>& silhouette) {
    // Only hidden here. The icon's user reference still names it, and clearRecipe takes it out of
    // the tree at the next page turn.
    if (GXSprite* shown = silhouette.get()) shown->setVisible(false);
    GXSprite* icon = icons_[i];
    fadeIn(icon);
    icon->setEnabled(true, true);
    icon->noClickMoveEffect();
    icon->setOnClick(&bounceWithSound);

    GXSprite* mark = markOf(icon);
    engine::Node* copy = nullptr;
    // The unlock effect gets a copy because the mark itself is needed again for other dishes. The
    // mark is transparent in this state, so the copy is set to full opacity; if cloning fails, the
    // effect is called with a null copy.
    if (GXBase* cloned = mark->cloneToNode(mark->getParent(), mark->getLocalZOrder() + 1, false, false)) {
        copy = cloned->nodeInstance();
        copy->setPosition(mark->getPosition());
        copy->setOpacity(255);
        copy->setVisible(true);
    }
    mark->setOpacity(0);
    Common::sound.play(kRevealSound);
    GameUtils::playUnlockPaticles(icon, copy);
}

void P008::collectHeart(GXSprite* heart) {
    Interaction::stopIdle(heart);
    // The tag and the dish on display together name the entry. They match because every page turn
    // disables the hearts before the new dish shows its own. The entry goes before the animation
    // starts, so the collection does not depend on the page staying open.
    GameSaveData::getInstance()->delHeartRecipeToFile(currentDish(), heart->getTag());
    bounce(heart);
    // Closes the heart to further taps, so one reward cannot be counted twice.
    heart->setEnabled(false, true);
    heart->stopActionByTag(kTagFadeIn);
    heart->setOpacity(0);
    // Without a counter on the page no heart flies, but the stored reward has already been taken
    // off the list.
    if (_heart) _heart->addHeart(heart, engine::Vec2::ZERO, 1, nullptr);
}

void P008::showDialog() {
    GXLayerJson* layout = initJson(kPopLayoutFile);
    if (!layout) {
        engine::log("P008: no cook confirmation %s", kPopLayoutFile);
        return;
    }
    GameUtils::setLableString(layout->getSubLabel(kPopTitle), kPopTitleMessage);
    TRModalDialogEx* dialog = TRModalDialogEx::create(layout, true);
    if (!dialog) return;
    addChild(dialog, kPopZOrder);
    dialog->setKeyEscapeClose(false);
    dialog->show(kPopKind, true);
    // Wired by name after the dialog is up; a missing button is logged and the dialog still shows.
    if (GXBase* cancel = required(layout->getSubBase(kPopCancel), kPopCancel))
        cancel->setOnClick([dialog](engine::Node*, GXTouchEvent*) { dialog->close(kPopKind); });
    if (GXBase* sure = required(layout->getSubBase(kPopSure), kPopSure))
        sure->setOnClick([this](engine::Node*, GXTouchEvent*) { onCookConfirmed(); });
}

void P008::onCookConfirmed() {
    // Taken by value into the delayed call below, so the scene that opens is the dish that was
    // confirmed.
    const GameNumber dish = currentDish();
    // Left set, the flag would send the next dish cooked from the restaurant back to the book.
    if (!PLoader::getLoader(dish)) {
        engine::log("P008: dish %d is not part of the game; the book stays", static_cast<int>(dish));
        return;
    }
    if (!GXUtils::canClick(kCookClickKey, kClickIntervalMs)) return;
    Common::sound.play(kCookSound);
    setEnabled(false, true);
    // Set only after the loader test and the click throttle have passed, so a refused tap leaves
    // the flag as it was.
    GameSaveData::getInstance()->setIsMiniGameFromRecipe(true);
    // The dialog stays: the page change removes it.
    runActionDelay(kCookDelay, [dish] { Loading::gotoScene(dish, nullptr); });
}

bool P008::onSceneTouchBegin(GXTouchEvent* event) {
    engine::ParticleSystemQuad* particle = HVUtils::playParticle(kFingerParticle, this, kFingerParticleZOrder);
    // A weak handle, since the particle ends its own life; each new touch points it at a new
    // particle.
    fingerParticle_.reset(particle);
    if (particle && event->touch) particle->setPosition(convertToNodeSpace(event->touch->getLocation()));
    // Accepts the touch, so that the move and end handlers are called for it.
    return true;
}

bool P008::onSceneTouchMove(GXTouchEvent* event) {
    engine::ParticleSystemQuad* particle = fingerParticle_.get();
    if (particle && event->touch) particle->setPosition(convertToNodeSpace(event->touch->getLocation()));
    // Refuses the move: the particle follows the finger while the page stays where it is.
    return false;
}

engine::ParticleSystemQuad* P008::getFingerParticle() const { return fingerParticle_.get(); }

void P008::onSceneTouchEnd() {
    // The particle removes itself once its last dots are gone.
    if (engine::ParticleSystemQuad* particle = fingerParticle_.get()) particle->stopSystem();
}

void P008::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    for (GXSprite* arrow : {backArrow_, nextArrow_}) {
        // Saving has to come before hiding, or the saved state would be hidden for both arrows.
        arrow->saveCurrentVisible();
        arrow->setVisible(false);
    }
}

void P008::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    // Restores instead of simply showing: on index 0 the back arrow was hidden before the snapshot
    // and must stay so.
    for (GXSprite* arrow : {backArrow_, nextArrow_}) arrow->restoreSavedVisible();
}

namespace {
// The constructor of this object runs during static initialisation and ties the game number to the
// page's factory and its preload function; nothing else has to call it.
const PLoader registration(GAME_RECIPE_BOOK, &P008::createSceneNode, &P008::asyncLoadSceneResource);
}  // namespace
