#pragma once
#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class LayerColor;
}
class GXLayerJson;
class GXSprite;
class TRToolbar;

/// The welcome page (game number 23): a narrated three-scene intro the player can skip, over the title
/// screen, which then comes alive with the logo, a toolbar of legal links and the music toggle, and the play
/// button that opens the restaurant.
class P052 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used).
    static engine::Node* createSceneNode(void* data);
    /// Queues the welcome and intro layouts on the preloader.
    static void asyncLoadSceneResource();

    /// 23.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the title screen at rest, the hidden toolbar and the intro over them.
    bool init() override;
    /// The page base's entry, then the first intro scene; the skip button comes in 2.6 s later.
    void onEnterTransitionDidFinish() override;
    /// Hides the store's sign-in and more-games buttons, then the page base's exit.
    void onExit() override;

private:
    /// The title toolbar: info (not on some stores), privacy policy, separator, terms of use, music toggle.
    void initToolbar();
    /// The intro layout over the title screen with its skip button.
    void initIntroAnimation();
    /// The optional title-screen extras: the more button on one channel and the age badge.
    void initBadges();
    /// Speaks the current scene and schedules the change to the next one, or the intro's end.
    void playIntroAnimation();
    /// Shows only the current scene and starts its animation.
    void switchIntroScene();
    /// Ends the intro: a tap on skip (node set) or its own end (null); then the title screen.
    void skipIntroAnimation(engine::Node* node, GXTouchEvent* event);
    /// The title screen comes alive.
    void doWelcome();
    /// Opens the restaurant.
    void playClicked(engine::Node* node, GXTouchEvent* event);
    /// The toolbar's info and legal links.
    void onToolbarClick(engine::Node* node, GXTouchEvent* event);

    TRToolbar* toolbar_ = nullptr;
    engine::Vec2 toolbarRestPosition_;
    engine::LayerColor* fadeLayer_ = nullptr;
    GXLayerJson* introLayout_ = nullptr;
    GXSprite* skipButton_ = nullptr;
    int introStage_ = 1;
    GXSprite* playButton_ = nullptr;
    GXSprite* moreButton_ = nullptr;
};
