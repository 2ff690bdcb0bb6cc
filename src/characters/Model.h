#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "base/Geometry.h"
#include "base/Value.h"
#include "characters/BubbleType.h"
#include "characters/ModelName.h"
#include "characters/ModelType.h"
#include "config/ModelConfig.h"
#include "framework/GXLayer.h"
#include "framework/GXWeakNode.h"

namespace engine {
class CallFunc;
class Node;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;

/// One skeleton character of the game (the heroine, the guests, her friends, the pets), built by number from
/// its `ModelConfig` row: its skeleton with its dress, its idle, automatic and tap animations, a think bubble
/// with a picture and a lock mark, a heart marker, and the restaurant's bookkeeping of a guest. Every
/// animation runs on track 0 of the skeleton. Main thread only.
class Model : public GXLayer {
public:
    /// Skeleton action of a pending switch of the automatic animations.
    static constexpr int kTagAutoAnimationSwitch = 333;
    /// Skeleton action of a pending switch of the tap reaction.
    static constexpr int kTagClickAnimationSwitch = 334;
    /// Bubble action of its press scale.
    static constexpr int kTagBubblePress = 6111114;
    /// Character action of the heroine's idea loop.
    static constexpr int kTagMirraIdeaLoop = 20171120;
    /// The think bubble's skeleton files, without extension.
    static constexpr const char* kBubbleSkeletonFile = "game/skeleton/common/air/air";
    /// Seconds a bubble stays open when its row's stay time is 100 or more: until code or a tap closes it.
    static constexpr uint32_t kBubbleStayForever = 4294967294u;

    // ---- numbers and creation ----

    /// The model name of the number ("" outside 0..20); the walking variant for 1..7 with `MODEL_TYPE_WALK`.
    static std::string getModeNameByNo(MODELNAME number, ModelType type);
    /// The character of the number, autoreleased, at the placeholder (null: not added anywhere), dressed from
    /// its dress file when asked and it exists; null for a number without a name or a character that cannot
    /// be built (no row, unreadable skeleton).
    static Model* create(engine::Node* placeholder, int number, ModelType type, bool useSavedDress,
                         bool keepSkeletonCache);

    using GXLayer::init;
    /// Builds the character (pages call `create`); false, logged, when its row or skeleton is missing.
    bool init(engine::Node* placeholder, const std::string& name, int number, bool useSavedDress,
              bool keepSkeletonCache);
    /// The row's pet flag.
    bool isAnimal() const;
    /// The character's skeleton, a child of the character.
    GXSkeletonAnimation* getSkeleton() { return skeleton_; }

    // ---- plain accessors ----

    /// The character number.
    virtual int getModelNo() const;
    /// The character's skeleton.
    virtual GXSkeletonAnimation* getSkeleton() const;
    /// The restaurant's waiting place 0..2, or the desk of a seated guest.
    virtual int getWaitPosIndex() const;
    virtual void setWaitPosIndex(int index);
    /// The heroine's idea icon shown last, its number minus one.
    virtual int getMirraBubbleIconIndex() const;
    virtual void setMirraBubbleIconIndex(int index);
    /// The ordered dish 1..8.
    virtual int getFoodIndex() const;
    virtual void setFoodIndex(int index);
    /// The desk of a seated guest.
    virtual int getDeskIndex() const;
    virtual void setDeskIndex(int index);
    /// The hearts the guest pays.
    virtual int getHeartCnt() const;
    virtual void setHeartCnt(int count);
    /// Whether the bubble's pop sounds only on every third opening.
    virtual bool getPlaySoundByBubbleCount() const;
    virtual void setPlaySoundByBubbleCount(bool byCount);
    /// The guest's role in the restaurant; `BUBBLE_DONE` outside it.
    virtual BubbleType getRoleBubbleType() const;
    virtual void setRoleBubbleType(BubbleType type);
    /// The object carrying the food while the character eats; not owned.
    virtual GXBase* getModelHand() const;
    virtual void setModelHand(GXBase* hand);

    // ---- animations ----

    /// Plays the idle animation looping, unless it is playing already or the skeleton has none.
    void playSkeletonAniIdle();
    /// Plays "aniWalk" looping unless a walk is the current animation.
    void playSkeletonAniWalk(bool unused);
    /// Clears every track and stops every skeleton action (pending switches and delayed calls too).
    void stopAllAnimation();
    /// Plays the animation once and then idles; unless forced, only while idling.
    void playSpecialAnimation(const std::string& name, bool force);
    /// Plays the animation once and runs the action (may be null) when it has run its length; no idle after.
    void playSpecialAnimation(const std::string& name, engine::CallFunc* action);
    /// "aniSmile" once, then the action (may be null), with the "happy" voice when asked; nothing while smiling
    /// or for a skeleton without it.
    void playSkeletonAniSmile(bool voice, engine::CallFunc* action);
    /// "aniSalute" once, then the action (may be null), with the "happy" voice when asked; nothing while
    /// saluting.
    void playSkeletonAniSalute(bool voice, engine::CallFunc* action);
    /// "aniSad" once and then idle, with its voice when asked; nothing while sad.
    void playSkeletonAniSad(bool voice);
    /// Plays the sound key "<model name>:<name>"; its length in seconds, or the audio engine's unknown time.
    float playSkeletonSound(const std::string& name);
    /// Loads the automatic animations from the row and installs their listener.
    void setAutoAnimationFromConfig();
    /// Installs the automatic-animation listener, the first time only.
    void initAutoAnimation();
    /// Loads the tap animations from the row.
    void setClickAnimationFromConfig();
    /// Switches the automatic animations on or off after the delay (at once below 0.01 s) with a new interval
    /// in whole seconds; nothing when the flag already has that value.
    void setAutoAnimationEnable(bool enable, float delay, float interval);
    /// Switches the tap reaction on or off after the delay, always on a later frame; nothing when the flag
    /// already has that value.
    void setClickAnimationEnable(bool enable, float delay);
    /// Makes the tap layer and wires the skeleton's tap reaction; `init` calls it.
    void initClickAnimation();
    /// The tap animation a tap would play now; "" without a list or while not idling.
    std::string getClickAnimationName();
    /// Plays the current tap animation once while idling; then idles (done is not run), or without backToIdle
    /// runs done after it. Not idling or without a list: done at once.
    void playAnimationOnceFromConfig(bool backToIdle, const std::function<void()>& done);
    /// Does nothing.
    void onModelAniComplete(int track, int loopCount);

    // ---- think bubble ----

    /// Makes the bubble, its picture and lock mark, closed and hidden; `init` calls it.
    void initThinkBubble();
    /// The bubble, made bare when none exists yet; null only when its skeleton cannot be read.
    GXSkeletonAnimation* getIdealBubble();
    /// Starts the endless open-stay-close-pause cycle after the delay, replacing a running one.
    void startPopIdeaBubble(float delay, bool playPopSound, bool enableTaps);
    /// Closes the bubble after the delay if its picture is still visible then.
    void endPopIdeaBubble(float delay);
    /// Ends the cycle and closes the bubble now.
    void endPopIdeaBubble();
    /// Whether the bubble is opening or open.
    bool isPopIdeaVisible() const;
    /// Shows the picture at that scale (its new rest scale); the lock keeps its size on screen.
    void changeBubbleIcon(const std::string& file, float scaleX, float scaleY);
    /// Shows or hides the lock mark.
    void updateBubbleLock(bool visible);
    /// Shows or hides the bubble's picture (the lock follows it).
    void setIdeaBubbleSpriteIsVisible(bool visible, bool unused);
    /// Moves the bubble by the offset.
    void setBubbleOffsetPos(const engine::Vec2& offset);
    /// World position of the bubble's picture bone; (0, 0) without a bubble.
    engine::Vec2 getIconWorldPos() const;
    /// Whether presses on the bubble are taken.
    void setCanBubbleClick(bool canClick);
    /// The page's reaction to a tap on the open bubble.
    void setOnThinkBubbleClickCallBack(const GXTouchCallback& callback);
    /// Tap feedback: disables and closes the bubble, ending the heroine's idea loop.
    void doThinkBubbleClickAction();
    /// The heroine's endless idea loop under `kTagMirraIdeaLoop`: after the delay the next saved idea icon
    /// opens for 5 s, then 5 s closed; the flag is only carried on.
    void startPopMirraIdeaBubbleLoop(float delay, bool flag);
    /// Starts breathing every child of the node that does not breathe yet.
    static void breathNodeChildren(engine::Node* node);
    /// Does nothing.
    void initIdeaBubble();

    // ---- heart over a guest, places and particles ----

    /// Moves the heart (not made a child) onto the heart marker, pops it in and lets it breathe; null: nothing.
    void showClickHeart(GXSprite* heart);
    /// Shrinks the shown heart away where it stands; nothing without one.
    void hideClickHeart();
    /// The callback `onClickHeart` runs after hiding the heart.
    void setOnClickHeart(const GXTouchCallback& callback);
    /// Hides the heart, then runs the heart-tap callback when set.
    void onClickHeart(engine::Node* node, GXTouchEvent* event);
    /// A new plain child at the place of the character's reactions (by its mouth for a person); each call
    /// makes another.
    engine::Node* getHeartPosNode();
    /// Plays the particle with its sound on the skeleton, higher for people than for pets.
    void playParticlesToModel(const std::string& file);

    // ---- dress ----

    /// The one entry for a dress change: a skin category switches the skin and re-applies the rest, a slot
    /// category shows the item in its slots; item 0 takes a slot category off (never a dress). Saved to the
    /// dress file when asked. A category without a `DressConfig` row changes nothing.
    void changeDressUp(const std::string& category, int item, bool save);
    /// Shows the item (or the empty picture) in every slot of the slot category.
    void changeDressItem(const std::string& category, int item);
    /// Applies every category -> item entry of the map, after the guests' take-offs.
    void refreshWithDataMap(const engine::ValueMap& dress);
    /// The heroine's default dress (hair 1, dress 1); other characters keep their skeleton's look.
    void showWithDefaultConfig(bool unused);
    /// The item stored for the category, 0 when none; changes nothing.
    int getCategorySelectedIndex(const std::string& category) const;
    /// The category of the last dress change asked for; "" before any.
    const std::string& getLastDressCategory() const { return lastDressCategory_; }
    /// Writes the dress choices to "dress_<model name>.plist" in the writable folder.
    void saveDataToFile();
    /// The item's picture of the slot when it exists, else the slot's empty picture.
    std::string getSlotFile(const std::string& category, const std::string& slot, int item, bool severalSlots) const;
    /// The slot's empty picture.
    std::string getSlotEmputyFile(const std::string& category, const std::string& slot, bool severalSlots) const;
    /// The name of the slot's attachment that dress pictures go into.
    std::string getSlotAttchmentName(const std::string& category, const std::string& slot, bool unused) const;
    /// The eating sequence with the food node for the dish; its length in seconds.
    float playSkeletonAniEat(int count, engine::Node* food, GameNumber dish);

    // ---- engine hooks ----

    /// GXLayer's.
    void onEnter() override;
    /// GXLayer's, then the per-frame update.
    void onEnterTransitionDidFinish() override;
    /// Gives the scene taps back when the character leaves while its bubble holds a press, whose end never
    /// comes then; then GXLayer's.
    void onExit() override;
    /// Nothing.
    void update(float dt) override;

    /// Page-set texts of the tap particle and of the tap and automatic voices.
    std::string clickParticleFile;
    std::string clickVoiceKey;
    std::string autoVoiceKey;

    /// Releases the strings, lists and callbacks; the child nodes go with the node tree.
    ~Model() override;

protected:
    Model() = default;

private:
    /// The picture, or an empty sprite (logged) when it cannot be loaded.
    static GXSprite* spriteOrEmpty(const std::string& file);
    /// The reaction place in the character's space: by the mouth bone for a person, else half the content
    /// size; then 80 to the right and for a pet 30 lower.
    engine::Vec2 reactionPlace() const;
    /// Duration of the skeleton's animation; 0 when it has none of that name.
    static float durationOf(const GXSkeletonAnimation* skeleton, const std::string& name);
    /// The skeleton's animation-complete listener of the automatic animations.
    void onAutoAnimationComplete(int track);
    /// The skeleton's click callback.
    void onModelClick(engine::Node* node, GXTouchEvent* event);
    /// The bubble skeleton, placed, scaled, hidden and closed; null when it cannot be read.
    GXSkeletonAnimation* makeBubble();
    /// The repeating part of the bubble cycle.
    void runBubbleCycle(bool playPopSound, bool enableTaps);
    /// The bubble's pop sound step.
    void playBubblePopSound();
    /// Scales the bubble back to its rest scale in 0.2 s under the press tag.
    void scaleBubbleToRest();
    bool onThinkBubbleBegin(engine::Node* node, GXTouchEvent* event);
    bool onThinkBubbleMove(engine::Node* node, GXTouchEvent* event);
    void onThinkBubbleEnd(engine::Node* node, GXTouchEvent* event);
    /// Shows or hides every child of the bubble.
    void setBubbleChildrenVisible(bool visible);
    /// One step of the heroine's idea loop: the next icon, opened.
    void showNextMirraIdea();
    /// Applies the dress file, or the default dress when asked not to, or there is none or it reads empty.
    /// The heroine's hair and dress, which she cannot be without, take their default item when the file
    /// gives them none she can wear (logged).
    void dressAtCreation(bool useSavedDress);
    /// Puts the default item on each of the heroine's hair and dress that holds none she has (below 1, past the
    /// picker's items of the category, or a skin the skeleton lacks); the categories it dressed, ", "-joined, ""
    /// for none.
    std::string wearDefaultsWhereMissing();
    /// The dress file's full path.
    std::string dressFilePath() const;
    /// "game/03_minigames/...clothes/<relative>" for this character.
    std::string clothesFile(const std::string& relative) const;
    /// Switches the skin to the item of the skin category and re-applies the other categories; false, with
    /// nothing changed, when the skeleton has no such skin.
    bool changeSkin(const std::string& category, const std::string& skinPrefix, int item);

    int modelNo_ = 0;
    GXSkeletonAnimation* skeleton_ = nullptr;
    int waitPosIndex_ = -1;
    GXTouchCallback clickHeartCallback_;
    /// Not owned; reads null once the page's heart is gone.
    GXWeakNode shownHeart_;
    GXSprite* heartMarker_ = nullptr;
    int bubblePopCount_ = 0;
    int mirraBubbleIconIndex_ = 0;
    int foodIndex_ = 0;
    int deskIndex_ = -1;
    int heartCnt_ = 0;
    bool playSoundByBubbleCount_ = false;
    BubbleType roleBubbleType_ = BUBBLE_DONE;
    GXBase* modelHand_ = nullptr;
    std::string modelName_;
    bool autoListenerSet_ = false;
    std::string lastDressCategory_;
    /// Dress category -> item index (int).
    engine::ValueMap dressData_;
    /// Skeleton slot -> picture now shown in it.
    std::map<std::string, std::string> slotFiles_;
    bool autoAnimationEnabled_ = false;
    int64_t autoAnimationInterval_ = 13;
    std::vector<std::string> autoAnimations_;
    std::vector<std::string> clickAnimations_;
    std::string idleAnimation_;
    int64_t lastActionTime_ = 0;
    bool clickAnimationEnabled_ = false;
    GXSkeletonAnimation* bubble_ = nullptr;
    int clickAnimationIndex_ = 0;
    GXSprite* bubbleIcon_ = nullptr;
    GXSprite* bubbleLock_ = nullptr;
    engine::Vec2 bubbleTouchStart_;
    GXTouchCallback bubbleClickCallback_;
    bool bubbleMoved_ = false;
    bool canBubbleClick_ = true;
    /// A copy of the character's row.
    ModelConfig config_;
    /// A press on the bubble has taken the scene taps and its end has not come yet.
    bool bubbleHoldsPress_ = false;
};
