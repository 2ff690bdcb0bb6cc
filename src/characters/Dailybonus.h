#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/WeakNode.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "ui/TRModalDialogEx.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class GXSprite;
class GXTouchEvent;
class Heart;

/// The restaurant's login bonus: seven closed gift boxes and a strip of day numbers. The first tapped box
/// opens to one reward of a shuffled list of seven (a special item not owned yet, or a bag of hearts) and the
/// strip moves on by a day; online, one more box is offered once for a rewarded video. Won items then fly out
/// of a small get-new dialog to their places in the restaurant, the dialog closes and the close callback runs.
/// Never closed by the back key or by a tap outside. Main thread only.
class Dailybonus : public GXLayer {
public:
    /// Runs once the dialog is done and the won items have arrived; empty for none.
    using CloseCallback = std::function<void()>;

    /// Video key of the one-more box.
    static constexpr const char* kOneMoreVideoKey = "DailyBoundsOneMore";
    /// An autoreleased dialog, or null (logged) when its layout cannot be built or lacks a part it needs.
    static Dailybonus* create();
    /// Builds the layout in a self-removing modal dialog, wires the seven gifts and fills the day strip from
    /// the saved login day; false (logged) without the layout, a day box or its gift, "reward", "reward_s" or
    /// a day label.
    bool init() override;

    /// The restaurant's scene layout; its node "mirra_heart_node" is where the clothing rewards fly.
    void setMainScene(GXLayerJson* scene) { mainScene = scene; }
    /// The heart counter that receives heart rewards.
    void setMainHeart(Heart* heart) { mainHeart = heart; }
    /// Where the decoration reward flies, in the space of the page that holds the scene layout.
    void setDecoEndPos(const engine::Vec2& position) { decoEndPos = position; }
    /// Stores a copy of the callback.
    void setCloseCallBackDone(const CloseCallback& callback) { closeCallBack = callback; }

    /// "Common:063" and the show of the modal dialog (kind 2, dimmed); nothing once it has removed itself.
    void showDialog();
    /// Closes the modal dialog with animation type 2.
    void closeDialog();
    /// The page's report of a closed rewarded video: a granted one-more video arms the boxes again, a refused
    /// one shows the offer's buttons again. Other keys, and any key outside the offer, change nothing.
    void onRewardVideoClosed(const std::string& key);
    /// Flies the won items out of the get-new dialog to their places, then runs the callback (when set); runs
    /// it at once when nothing was won.
    void showGetIcon(const CloseCallback& callback);

    /// Opens the touched box unless one is open already; always takes the touch.
    bool onBoxTouchAble(engine::Node* node, GXTouchEvent* event);
    /// A gift never moves.
    bool onBoxWillMoveTo(engine::Node* node, GXTouchEvent* event);
    /// Nothing.
    void onBoxTouchEnded(engine::Node* node, GXTouchEvent* event);

    /// The seven rewards to draw from, shuffled: the specials not owned, then "star01".."star03" when none is
    /// owned, else "star01".."star04" filled up with random bags.
    static std::vector<std::string> rewardList();

protected:
    Dailybonus() = default;
    /// One entry of the shuffled list, uniformly.
    virtual std::string drawReward(const std::vector<std::string>& rewards);

private:
    /// Distance of two days on the strip, and its move by one day.
    static constexpr float kDaySpacing = 66.0f;

    /// Where the dialog stands; every step checks it, so late taps and video reports do nothing.
    enum class Phase { Armed, Opened, Offering, Finishing };

    /// The labels show the days from the saved login day at their rest positions; days above 99 are hidden.
    void fillDayStrip();
    /// After "animation0": the strip moves on by a day, then the hearts fly in or the offer comes.
    void afterRewardAnimation(const std::string& reward);
    /// The one-more offer, or the finish when it cannot be made.
    void offerOneMore();
    /// The one-more button's click: the video is asked for.
    void requestOneMore();
    /// The boxes closed again for the one-more box.
    void rearmBoxes();
    /// The heart counter back, the won items out, the dialog closed.
    void finish();
    /// Where a won item flies, in the fly layer's space.
    engine::Vec2 targetOf(const std::string& item, engine::Node* flyLayer) const;

    engine::Vec2 decoEndPos;
    GXLayerJson* mainScene = nullptr;
    Heart* mainHeart = nullptr;
    // Weak: the modal dialog removes itself, with the layout, after its close.
    engine::WeakNode<GXLayerJson> layout;
    engine::WeakNode<TRModalDialogEx> dialog;
    std::vector<GXSprite*> dayBoxes;
    GXSprite* oneMoreButton = nullptr;
    GXSprite* closeButton = nullptr;
    int openedCount = 0;
    CloseCallback closeCallBack;
    engine::Node* rewardLayer = nullptr;
    std::vector<engine::Label*> dayLabels;
    bool oneMoreAvailable = true;
    std::vector<engine::Vec2> labelRestPositions;
    std::vector<std::string> wonItems;

    GXSprite* rewardSprite = nullptr;
    Phase phase = Phase::Armed;
};
