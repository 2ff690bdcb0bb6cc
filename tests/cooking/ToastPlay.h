#pragma once
// Scripted play of the toast dish's five steps on their stand-ins, shared by each step's own tests and by the
// run of the whole dish: every play starts on the step's page as the harness entered or followed it, at its
// entry, and drives it with touches on its layout's nodes (and the next button) to the moment its page leaves.

#include <string>
#include <vector>

#include "ToastArt.h"
#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class GXSkeletonAnimation;
class GXSprite;

namespace toastplay {

/// Slack of one frame on a measured time.
constexpr double kFrame = 1.0 / 60.0;

/// The dough step: from the entry until the three ingredients take touches (the milk arrives at 2.5 s).
constexpr double kIngredientsReady = 2.6;
/// From a drop on the milk spot to the ingredient's finish, longest of the three (the egg), with slack.
constexpr double kPourDone = 0.5 + 0.1 + placeholderart::toast::kEggCrackSeconds + 0.6 +
                             placeholderart::toast::kEggPourSeconds + 1.0 + 0.3;
/// The ingredients' drag handles, in the hint's order.
constexpr const char* kEgg = "eggspine";
constexpr const char* kFlour = "flour";
constexpr const char* kMilk = "milk";

/// The oven step: from the entry until the dish stands at its rest place and takes touches; from the swipe until
/// the switch takes its click (the push, the burst's wait, the door's 0.5 s).
constexpr double kDishReady = 0.6;
constexpr double kSwitchReady = 0.5 + 1.0 + 0.5 + 0.1;

/// The pattern step: from the entry until the board's items take clicks (2 s, then 0.5 s up and 0.2 s back).
constexpr double kBoardReady = 2.7;
/// From a pick until the bottles take touches: 1 s wiggle, 0.5 s fade, 1.5 s, 0.5 s, then 3 s.
constexpr double kBottlesReady = 6.5;

/// The cooking-page harness with the toast steps' plays. Each play ends as soon as its step is done (the
/// change to the next page may still be on its way); `toNextStep` waits for the change and follows it.
class ToastPlay : public testsupport::CookingPageTest {
protected:
    /// A whole drag of the node by the offset in ten steps, then a frame.
    void dragBy(engine::Node* target, const engine::Vec2& by);
    /// Waits for the page change that the finished step started, until it is over, and follows the page of the
    /// number; null (a test failure) when the change does not come.
    PBase* toNextStep(GameNumber number);

    // The dough step (game 9).
    /// Drags the ingredient onto the board's milk spot.
    void dropIngredient(const std::string& name);
    /// Drops each in turn, waiting for its pour to finish.
    void pourIngredients(const std::vector<std::string>& order);
    /// From the entry through the ingredients, the hand's arrival and the kneading tap, until the stick takes
    /// touches.
    void doughToStick();
    /// A press of the stick held for the seconds on the clock alone, then released.
    void pressStick(double seconds);
    /// From the entry until the flattening is over and the dough takes touches.
    void doughToRolling();
    /// One move step of the dough.
    void swipeDough(float dx, float dy);
    /// The whole step: the dough flattened in one press and rolled up by four swipes.
    void playDough();

    // The oven step (game 26).
    /// One move step of (dx, dy) on the dish, then the release.
    void swipeDish(float dx, float dy);
    /// From the entry until the switch takes its click.
    void ovenToSwitch();
    /// The whole step: the dish pushed in and the switch turned on.
    void playOven();

    // The cutting step (game 27).
    /// From the entry until the knife takes touches.
    void cuttingToKnife();
    /// One drag step that brings the centre of the knife's cutting edge onto the arrow's line at the height.
    void knifeEdgeTo(float offset);
    /// A press of the knife, then one step to each height above the arrow in turn; the finger stays down.
    void strokeKnife(const std::vector<float>& offsets);
    /// The whole step: one stroke through the three middle checkpoints.
    void playCutting();

    // The pattern step (game 28).
    /// The pattern board's item of the number.
    GXSprite* patternItem(int pattern) const;
    /// The shelf's bottle that carries the number.
    GXSprite* bottle(int number) const;
    /// The centre of the holder's drop zone.
    static engine::Vec2 dropZone(int holder);
    /// From the entry through the pick of the pattern until the bottles take touches.
    void patternToBottles(int pattern);
    /// The finger goes down on the bottle and stays there for the lift (0.1 s).
    void holdBottle(int number);
    void moveBottleFinger(const engine::Vec2& by);
    /// One finger step that brings the held bottle's centre to the world point.
    void bottleTo(int number, const engine::Vec2& world);
    void liftBottleFinger();
    /// A whole drag of the bottle onto the world point.
    void placeBottle(int number, const engine::Vec2& world);
    /// The whole step: the pattern picked and its three bottles placed in the holders in the wanted order.
    void playPattern(int pattern);

    // The serving step (game 29).
    GXSkeletonAnimation* dispenser(int n) const;
    /// From the entry until the bowl takes touches, then its pour until the dispensers take touches.
    void pourPattern();
    /// One dispenser dragged onto the toast, until its pour is over and it has gone.
    void dropCandy(int n);
    /// From the third candy until the shelf's items take touches.
    void waitForShelf();
    /// A tap on the shelf item (1-based) and a second for its placement.
    void tapShelfItem(int n);
    /// The whole step up to the stars dialog: the pattern, the three candies, the shelf items tapped onto the
    /// dish, the next button that ends the decorating and, once it is back, the one that opens the dialog.
    void playServing(const std::vector<int>& decorations);

    engine::Vec2 bottleFinger;
};

}  // namespace toastplay
