/*
 * Opens and closes a popup menu by sliding two lists of tagged buttons, one along x and one along
 * y, away from the main button and back. The public calls test the opened flag, the two Now
 * methods change it, run the owner's callback and lay out both lists, and the main button's
 * picture is refreshed at the end. One step vector for each list carries its spacing and
 * direction, so the same layout code serves left, right, up and down. Without a main button the
 * menu neither opens nor closes.
 */
#include "app/trkit/TRPopupMenu.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "framework/GXButton.h"

namespace {

/// Runs the slide on the button in place of its running one.
void slide(GXButton* button, engine::Action* action) {
    // The shared tag lets a new slide find the one still running; without this stop, two moves
    // would pull the button to different targets when the menu is toggled in mid-slide.
    button->stopActionByTag(TRPopupMenu::kMenuActionTag);
    action->setTag(TRPopupMenu::kMenuActionTag);
    button->runAction(action);
}

}  // namespace

engine::Vec2 TRPopupMenu::horizontalStep() const {
    const GXButton* main = mainButton();
    const float step = static_cast<float>(buttonSpace_) + mainButtonSize_.width;
    // The world position is needed because the window's middle is not in the parent's coordinates.
    // In a window 960 wide a main button at x 700 is past 480, so the step is negative and the row
    // grows to the left; exactly 480 still grows to the right.
    const bool rightHalf = main && main->getPositionWorld().x > engine::Director::getInstance()->getWinSize().width / 2;
    return engine::Vec2(rightHalf ? -step : step, 0.0f);
}

engine::Vec2 TRPopupMenu::verticalStep() const {
    const GXButton* main = mainButton();
    const float step = static_cast<float>(buttonSpace_) + mainButtonSize_.height;
    const bool topHalf = main && main->getPositionWorld().y > engine::Director::getInstance()->getWinSize().height / 2;
    return engine::Vec2(0.0f, topHalf ? -step : step);
}

void TRPopupMenu::openMenu(bool notify) {
    if (!opened_) openMenuNow();
    if (notify) reportMainButton();
}

void TRPopupMenu::closeMenu(bool notify, bool immediate) {
    // An immediate close runs even on a closed menu: it puts the buttons back in their closed
    // places and runs the close callback again.
    if (immediate || opened_) closeMenuNow(!immediate);
    if (notify) reportMainButton();
}

void TRPopupMenu::toggleMenu(bool notify) {
    if (opened_) closeMenuNow(true);
    else openMenuNow();
    if (notify) reportMainButton();
}

void TRPopupMenu::reportMainButton() {
    if (GXButton* main = mainButton()) TRToolbar::onMenuButtonClick(main, nullptr);
}

void TRPopupMenu::openMenuNow() {
    if (opened_ || !mainButton()) return;
    // Set before the callback, so a callback that asks to open the menu again finds it opened and
    // starts no second layout.
    opened_ = true;
    if (onOpenMenu_) onOpenMenu_();
    layOutOpen(horizontalTags_, horizontalStep());
    layOutOpen(verticalTags_, verticalStep());
    refreshMainItem();
}

void TRPopupMenu::closeMenuNow(bool animated) {
    if (!mainButton()) return;
    opened_ = false;
    layOutClosed(horizontalTags_, fixedHorizontalTags_, horizontalStep(), animated);
    layOutClosed(verticalTags_, fixedVerticalTags_, verticalStep(), animated);
    if (onCloseMenu_) onCloseMenu_();
    refreshMainItem();
}

void TRPopupMenu::layOutBothClosedAtOnce() {
    layOutClosed(horizontalTags_, fixedHorizontalTags_, horizontalStep(), false);
    layOutClosed(verticalTags_, fixedVerticalTags_, verticalStep(), false);
}

void TRPopupMenu::layOutOpen(const std::vector<int>& tags, const engine::Vec2& step) {
    const engine::Vec2 origin = mainButton()->getPosition();
    int placed = 0;
    for (const int tag : tags) {
        GXButton* button = getButtonByTag(tag);
        if (!button) continue;
        // Counts the buttons found, not the list positions, so a missing button leaves no gap: if
        // the second of three is missing, the third lands two steps out.
        ++placed;
        const engine::Vec2 target = origin + step * static_cast<float>(placed);
        slide(button, engine::Sequence::create(
                          engine::Show::create(),
                          engine::EaseBackOut::create(engine::MoveTo::create(kSlideDuration, target))));
    }
}

void TRPopupMenu::layOutClosed(const std::vector<int>& tags, const std::vector<int>& fixedTags,
                               const engine::Vec2& step, bool animated) {
    const GXButton* main = mainButton();
    if (!main || tags.empty()) return;
    const engine::Vec2 origin = main->getPosition();
    for (size_t position = 0; position < tags.size(); ++position) {
        GXButton* button = getButtonByTag(tags[position]);
        if (!button) continue;
        // A fixed button keeps the place its index in the fixed list gives it, even when others are missing.
        const int fixedIndex = getTagIndex(fixedTags, tags[position]);
        const bool fixed = fixedIndex >= 0;
        // Index 0 lies one step out, so with a step of 90 the fixed button at index 2 rests 270
        // from the main button.
        const engine::Vec2 place = fixed ? origin + step * static_cast<float>(fixedIndex + 1) : origin;
        if (animated) {
            engine::FiniteTimeAction* move = engine::MoveTo::create(kSlideDuration, place);
            slide(button, fixed ? move : engine::Sequence::create(move, engine::Hide::create()));
            continue;
        }
        // A slide still running would go on moving the button away from the place set below.
        button->stopActionByTag(kMenuActionTag);
        if (!fixed) button->setVisible(false);
        button->setPosition(place);
        // Stacked under the main button, the first of the list nearest to it.
        button->setLocalZOrder(main->getLocalZOrder() - static_cast<int>(position + 1));
    }
}

void TRPopupMenu::refreshMainItem() {
    GXButton* main = mainButton();
    if (!main) return;
    if (opened_) main->loadSpriteTextureAddSuffix("_", kOpenedSuffix, false);
    else main->loadSpriteTextureRemoveSuffix("_", false);
}
