#pragma once
#include <string>

#include "base/Geometry.h"
#include "characters/BubbleTouch.h"
#include "characters/BubbleType.h"
#include "framework/GXLayer.h"

namespace engine {
class Node;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;

/// A think bubble standing on its own: the cloud skeleton with a picture on its bone "air" and an optional
/// lock mark on the picture, opening and closing animations, and a tap that runs a callback. Presses follow
/// the character bubble's rules: one held bubble takes the scene's taps until its touch ends, and a touch that
/// drifts 20 points or leaves the cloud is no tap. Main thread only.
class ThinkBubble : public GXLayer {
public:
    /// Action tag of the cloud's press scale, on the cloud.
    static constexpr int kTagPress = bubbletouch::kTagPress;
    /// The cloud's skeleton files, without extension.
    static constexpr const char* kSkeletonFile = "game/skeleton/common/air/air";

    /// A closed bubble showing the picture once opened, autoreleased; null (logged) when it cannot be built.
    static ThinkBubble* create(const std::string& iconFile, bool lockShown);

    using GXLayer::init;
    /// Builds the cloud, its hidden picture and lock mark, closed and refusing touches; false (logged) when the
    /// layer or the cloud's skeleton cannot be had.
    virtual bool init(const std::string& iconFile, bool lockShown);

    // ---- the owner's bookkeeping, plain accessors ----

    /// Set once the open bubble takes taps.
    virtual bool getCanBubbleCall() const;
    virtual void setCanBubbleCall(bool canCall);
    /// The owner's role.
    virtual BubbleType getRoleBubbleType() const;
    virtual void setRoleBubbleType(BubbleType type);
    /// The owner's node; not owned.
    virtual engine::Node* getModelNode() const;
    virtual void setModelNode(engine::Node* node);

    /// The reaction to a tap on the open bubble, replacing the old one.
    void setOnThinkBubbleClickCallBack(const GXTouchCallback& callback);
    /// Opens the bubble after the delay; once "aniStart" has played it takes taps, shows its picture and idles.
    void showBubble(float delay);
    /// Closes an open bubble: touches off at once, "aniEnd" and the picture hidden after the delay. Nothing
    /// for a closed bubble.
    void hideBubble(float delay);
    /// The picture takes the new file.
    void changeBubble(const std::string& file);
    /// Hides the lock mark.
    void updateBubbleLock();
    /// The picture in the cloud.
    GXSprite* getIcon() const { return bubbleIcon_; }
    /// The bubble's kind (0).
    int getType() const { return bubbleType_; }
    /// Whether presses are taken (they are once an opening has played).
    void setCanClick(bool canClick) { canClick_ = canClick; }
    /// Tap feedback: the cloud takes no touches, the picture hides, the cloud goes back to rest.
    void doThinkBubbleClickAction();

    /// The press: taken while taps are on and no other bubble or scene handler holds the scene's taps.
    bool onThinkBubbleBegin(engine::Node* node, GXTouchEvent* event);
    /// Never moves the bubble; a drift or leaving the cloud ends the touch without a tap.
    bool onThinkBubbleMove(engine::Node* node, GXTouchEvent* event);
    /// Gives the scene its taps back; a tap on the cloud runs the callback with the node, an end beside it
    /// lets the bubble take touches again.
    void onThinkBubbleEnd(engine::Node* node, GXTouchEvent* event);

    /// GXLayer's.
    void onEnterTransitionDidFinish() override;
    /// Gives the scene its taps back when the bubble leaves while it holds a press; then GXLayer's.
    void onExit() override;

protected:
    ThinkBubble() = default;

private:
    /// The cloud's completion listener: a finished opening opens the bubble for taps.
    void onCloudAnimationComplete(int track);

    bool canBubbleCall_ = false;
    BubbleType roleBubbleType_ = BUBBLE_WAIT_SEAT;
    engine::Node* modelNode_ = nullptr;
    GXSkeletonAnimation* bubbleSkeleton_ = nullptr;
    GXTouchCallback bubbleClickCallback_;
    GXSprite* bubbleIcon_ = nullptr;
    GXSprite* bubbleLock_ = nullptr;
    int bubbleType_ = 0;
    bool canClick_ = false;
    engine::Vec2 bubbleTouchStart_;
    bool bubbleMoved_ = false;
    bool bubbleHidden_ = true;
    /// A press has taken the scene's taps and its end has not come yet.
    bool bubbleHoldsPress_ = false;
};
