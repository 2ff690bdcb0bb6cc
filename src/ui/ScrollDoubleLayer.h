#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/ScrollBaseLayer.h"

/// The two-level item picker (kind 2): a column of category icons; choosing one shrinks the item column,
/// loads that category's items into it and grows it again. The item column starts shrunk until a category is
/// chosen.
class ScrollDoubleLayer : public ScrollBaseLayer {
public:
    /// Tag of the shrink, load and grow cycle on the item background.
    static constexpr int kCategoryChangeTag = 222;
    /// Gap between two category icons in the column.
    static constexpr float kCategorySpacing = 12.0f;

    /// A picker docked at the side of the parent (added to it) with no categories yet; null, with a log line,
    /// when it cannot be built. Autoreleased.
    static ScrollDoubleLayer* create(_eDirection side, engine::Node* parent);

    /// Builds the category column of the ids in order and forgets the selection and every selected item; the
    /// float does not change the column.
    void initCategoryIcons(const std::vector<std::string>& categories, float unused);
    /// The same with the `count` category texts that follow; a count unlike the texts given (or a null text)
    /// is refused with a log line and changes nothing.
    template <typename... Names>
    void initCategoryIcons(int count, float unused, Names... names) {
        std::vector<std::string> categories;
        if (collectTexts("initCategoryIcons", count, categories, names...)) initCategoryIcons(categories, unused);
    }
    /// Chooses the icon's category (throttled to one in 800 ms); a re-tap of the chosen one only bounces it.
    /// True when a new category was chosen.
    bool clickedCategory(GXSprite* icon, bool playSound);
    /// Moves the selected mark to the icon's background (null: none).
    void setCategoryIconIsSelected(GXSprite* icon, bool selected);
    /// Scales the item column to 1 (open) or 0.01, over 0.2 s when animated.
    void setItemsBar(bool open, bool animated);
    /// Opens the first category without sound; nothing without categories.
    void showSecendMenu();

    const std::vector<GXSprite*>& getCategoryIcons() const { return _categoryIcons; }
    GXSprite* getSelectedCategoryIcon() const { return _selectedCategoryIcon; }
    bool isBannerHidden() const { return _isBannerHidden; }

    /// Runs first whenever a category icon is tapped or dragged out.
    std::function<void(engine::Node*, GXTouchEvent*)> _categoryTouchedCallback;
    /// Replaces clickedCategory for taps and drag-outs of category icons.
    std::function<void(engine::Node*, GXTouchEvent*)> _categoryClickCallback;

private:
    /// A tap or drag-out chose the icon.
    void onCategoryChosen(GXSprite* icon, GXTouchEvent* event);
    /// Wires the category icon's touches to this picker.
    void bindCategoryTouches(GXSprite* icon);
    bool isCategoryDraggedOut(const GXTouchEvent* event) const;

    bool _isBannerHidden = false;
    GXSprite* _selectedCategoryIcon = nullptr;
    /// Not retained: they belong to their backgrounds.
    std::vector<GXSprite*> _categoryIcons;
};
