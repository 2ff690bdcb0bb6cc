#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"

/// An expanding button menu: a main button, a horizontal row and a vertical column of buttons that slide out
/// of it in 0.2 s when it is tapped and back into it when it is tapped again. Rows open away from the nearer
/// window edges (right and up from the lower left quarter); fixed buttons stay beside the main button while
/// the menu is closed. All buttons report to the toolbar's click callback; the back key presses the home
/// button even while it is hidden in the closed menu. Main thread only.
class TRPopupMenu : public TRToolbar {
public:
    /// Tag of the slide actions of the buttons.
    static constexpr int kMenuActionTag = 9681;
    /// Seconds a slide takes.
    static constexpr float kSlideDuration = 0.2f;
    /// Seconds from removeItem on an open menu to the button's removal.
    static constexpr float kRemoveDelay = 0.5f;
    /// Suffix of the main button's open picture, joined to the file name by "_".
    static constexpr const char* kOpenedSuffix = "opened";

    /// An autoreleased closed menu whose button taps go to `onClick`; null when it cannot be initialised.
    static TRPopupMenu* create(const GXTouchCallback& onClick);

    /// Sets the invisible back key, so the hidden home button still answers it.
    TRPopupMenu();

    /// The toolbar's init, then the menu's own touch: the whole window, never claimed, closing an open menu
    /// when auto close is on.
    bool init(const GXTouchCallback& onClick) override;
    using TRToolbar::init;
    /// The toolbar's enter, then both lists laid out closed at once.
    void onEnter() override;
    /// A tap on the main button toggles the menu first; then the toolbar's handling (music, click callback).
    void onMenuButtonClick(engine::Node* node, GXTouchEvent* event) override;

    /// Adds the main button (as TRToolbar::addButton) under the tag and records its scaled size; null, with
    /// no main button, when it cannot be made.
    GXButton* setMainButton(const std::string& file, float x, float y, int tag = TOOLBAR_BUTTON_POPUP_MAIN,
                            float scale = 1.0f, const char* joiner = nullptr, const char* suffix = nullptr,
                            int zOrder = 0, int touchPriority = 0);
    /// Takes the button with the tag as main button and lays both lists out closed at once.
    void setMainButtonTag(int tag);
    /// The tag of the main button.
    int getMainButtonTag() const { return mainButtonTag_; }

    /// Appends a button to the row (at (0, 0), z-order 0); null when it cannot be made.
    GXButton* addHorizontalButton(const std::string& file, int tag, float scale = 1.0f, const char* joiner = nullptr,
                                  const char* suffix = nullptr, int touchPriority = 0);
    /// Appends a button to the column; as addHorizontalButton.
    GXButton* addVerticalButton(const std::string& file, int tag, float scale = 1.0f, const char* joiner = nullptr,
                                const char* suffix = nullptr, int touchPriority = 0);
    /// Appends a button to the row that stays beside the main button while closed.
    GXButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1.0f,
                                       const char* joiner = nullptr, const char* suffix = nullptr,
                                       int touchPriority = 0);
    /// Appends a button to the column that stays beside the main button while closed.
    GXButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1.0f,
                                     const char* joiner = nullptr, const char* suffix = nullptr,
                                     int touchPriority = 0);
    /// addFixedVerticalButton; `unused` is ignored.
    GXButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale, const char* joiner,
                                        const char* suffix, int unused, int touchPriority);
    /// Replaces the row's tags (buttons without a tag are skipped) and lays it out closed at once.
    void setHorizontalButtonTags(const std::vector<int>& tags);
    /// Replaces the column's tags and lays it out closed at once.
    void setVerticalButtonTags(const std::vector<int>& tags);
    /// Number of tags in the row.
    int getHorizontalButtonCount() const { return static_cast<int>(horizontalTags_.size()); }
    /// Number of tags in the column.
    int getVerticalButtonCount() const { return static_cast<int>(verticalTags_.size()); }

    /// Opens a closed menu; with notify, reports the main button to the click callback either way.
    void openMenu(bool notify);
    /// Closes an open menu (animated), or lays it out closed at once when immediate; with notify, reports the
    /// main button to the click callback either way.
    void closeMenu(bool notify, bool immediate);
    /// Closes an open menu, else opens it; with notify, reports the main button.
    void toggleMenu(bool notify);
    /// Whether the menu is open.
    bool isOpened() const { return opened_; }

    /// Gap in points between neighbouring buttons (10 by default).
    void setButtonSpace(int space) { buttonSpace_ = space; }
    int getButtonSpace() const { return buttonSpace_; }
    /// Whether a touch anywhere that no button takes closes an open menu.
    void setAutoCloseMenu(bool autoClose) { autoCloseMenu_ = autoClose; }
    bool isAutoCloseMenu() const { return autoCloseMenu_; }
    /// Run when the menu starts to open.
    void setOpenMenuCallBack(const std::function<void()>& callback) { onOpenMenu_ = callback; }
    /// Run when the menu closes.
    void setCloseMenuCallBack(const std::function<void()>& callback) { onCloseMenu_ = callback; }

    /// Removes the button and its tag from every list; an open menu closes first and the button goes 0.5 s
    /// later. Nothing for a tag without button.
    void removeItem(int tag);
    /// Index of the first occurrence of the tag, or -1.
    static int getTagIndex(const std::vector<int>& tags, int tag);
    /// Shows the main button's open picture ("_opened" before the extension) while open, else its own.
    void refreshMainItem();

private:
    /// Adds a button and appends its tag to the list, and to the fixed list when given.
    GXButton* addListButton(std::vector<int>& tags, std::vector<int>* fixedTags, const std::string& file, int tag,
                            float scale, const char* joiner, const char* suffix, int touchPriority);
    /// The main button, or null.
    GXButton* mainButton() const { return getButtonByTag(mainButtonTag_); }
    /// The horizontal and vertical steps from the main button, away from the nearer window edges.
    engine::Vec2 horizontalStep() const;
    engine::Vec2 verticalStep() const;
    void openMenuNow();
    void closeMenuNow(bool animated);
    /// Slides the list's buttons out along the step, leaving no gap for tags without a button.
    void layOutOpen(const std::vector<int>& tags, const engine::Vec2& step);
    /// Puts the list's buttons in their closed places, sliding when animated.
    void layOutClosed(const std::vector<int>& tags, const std::vector<int>& fixedTags, const engine::Vec2& step,
                      bool animated);
    void layOutBothClosedAtOnce();
    /// Reports the main button to the click callback without toggling.
    void reportMainButton();

    int mainButtonTag_ = TOOLBAR_BUTTON_POPUP_MAIN;
    std::function<void()> onOpenMenu_;
    std::function<void()> onCloseMenu_;
    engine::Size mainButtonSize_;
    std::vector<int> horizontalTags_;
    std::vector<int> verticalTags_;
    std::vector<int> fixedHorizontalTags_;
    std::vector<int> fixedVerticalTags_;
    bool opened_ = false;
    int buttonSpace_ = 10;
    bool autoCloseMenu_ = false;
};
