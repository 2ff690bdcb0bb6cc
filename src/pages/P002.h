#pragma once
#include "app/PBase.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class GXScrollLayer;

/// The pet choice page (game number 2): a scrolling pet list over six pet buttons "Pet_1" .. "Pet_6". The
/// list slides in from below on every entry and, on the first entry of a run, shows once that it scrolls.
/// It also offers handlers for dragging pet-list items out onto the buttons and for the pet buttons, which
/// its own set-up attaches to no node. Only the developer test menu opens it. Main thread only.
class P002 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its initialisation fails.
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader.
    static void asyncLoadSceneResource();
    /// Makes the next entry of the run the first one again.
    static void resetForTesting();

    /// 2.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the page layout.
    bool init() override;
    /// The page base's layout reading only.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, then the list's entrance.
    void onEnterTransitionDidFinish() override;

    /// Opens the find-the-difference page with the button's layout name, a new `char[]` text the next page
    /// takes over (freed here when no page change starts).
    void onPetButtonClick(engine::Node* node, GXTouchEvent* event);

    // Items of a pet list dragged up out of it onto a pet button, which takes the pet's picture.
    bool onPetScrollItemTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onPetScrollItemWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onPetScrollItemTouchEnded(engine::Node* node, GXTouchEvent* event);
    // Items of a list dragged out to the left and put back where they were.
    bool onPetScrollRightItemTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onPetScrollRightItemWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onPetScrollRightItemTouchEnded(engine::Node* node, GXTouchEvent* event);
    // Items of a list dragged out to the right, leaving a faint copy behind until they return.
    bool onPetScrollLeftItemTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onPetScrollLeftItemWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onPetScrollLeftItemTouchEnded(engine::Node* node, GXTouchEvent* event);

private:
    /// A copy of the item in the page layout at z 100 that follows it; null without a layout or copy.
    engine::Node* followingCopyOf(engine::Node* item) const;
    /// The first pet button whose world rectangle contains the point, or null.
    engine::Node* petButtonAt(const engine::Vec2& world) const;
    /// Shows the text in the status label, when there is one.
    void showStatus(const char* text);

    engine::Label* statusLabel_ = nullptr;
    /// The list has not yet shown that it scrolls in this run.
    static bool s_firstLoad;
};
