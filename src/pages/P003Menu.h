#pragma once
#include <functional>

#include "framework/GXLayer.h"

class GXLayerJson;
class GXSprite;

/// The find-the-difference page's one-shot chooser: an easy and a hard button beside the heroine. The buttons
/// spin in disabled and then breathe; while one is pressed the chooser takes no other touch; a click runs
/// that button's callback once, releases it and hides the chooser for good. Main thread only.
class P003Menu : public GXLayer {
public:
    /// The chooser's layout.
    static constexpr const char* kLayoutFile = "game/json/p003_menu.json";
    /// Tags of the two buttons.
    static constexpr int kEasyTag = 0;
    static constexpr int kHardTag = 1;

    /// An autoreleased chooser with empty callbacks; null when its layout or a button is missing.
    static P003Menu* create();
    /// The layout, the two buttons at scale 0, the hard button's label and the heroine; false (logged) when
    /// the layout or a button is missing.
    bool init() override;

    /// Replaces the callback run by the first click of the hard button (may be empty).
    void setHardCallBack(const std::function<void()>& callback) { hardCallback_ = callback; }
    /// Replaces the callback run by the first click of the easy button (may be empty).
    void setEasyCallBack(const std::function<void()>& callback) { easyCallback_ = callback; }
    /// "P003:012" 1.8 s later; each button, disabled, waits 2 s, spins once while growing to scale 1 over the
    /// seconds, is enabled and starts breathing.
    void showBtn(float seconds);

    /// A press: the button stops breathing and the whole chooser takes no new touch.
    bool onBtnTouchAble(engine::Node* node, GXTouchEvent* event);
    /// The buttons never move.
    bool onBtnWillMoveTo(engine::Node*, GXTouchEvent*) { return false; }
    /// A release: dragged off, the chooser is enabled again and the button breathes; a click sparkles,
    /// bounces and runs the button's callback once, then hides the chooser.
    void onBtnTouchEnded(engine::Node* node, GXTouchEvent* event);

    GXSprite* getEasyButton() const { return easyButton_; }
    GXSprite* getHardButton() const { return hardButton_; }
    GXLayerJson* getLayout() const { return layout_; }

private:
    P003Menu() = default;
    /// The heroine at the placeholder "model", idling and reacting to taps; nothing (logged) without it.
    void initHeroine();

    GXLayerJson* layout_ = nullptr;
    GXSprite* easyButton_ = nullptr;
    GXSprite* hardButton_ = nullptr;
    std::function<void()> hardCallback_;
    std::function<void()> easyCallback_;
};
