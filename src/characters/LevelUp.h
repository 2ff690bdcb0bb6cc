#pragma once
#include <functional>

#include "engine/WeakNode.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "ui/TRModalDialogEx.h"

namespace engine {
class Node;
}  // namespace engine
class GXSprite;
class PBase;

/// The dialog that greets a new role level. Below level 10 it shows the portraits of the previous and the
/// new level and up to four items the new level unlocks; from level 10 on a fixed panel that pays five hearts
/// to the owner page when closed. The first tap 3 s or more after the show closes it; the back key and taps
/// outside do nothing. The layer itself stays with its page. Main thread only.
class LevelUp : public GXLayer {
public:
    /// An autoreleased dialog, or null (logged) when its layout cannot be built.
    static LevelUp* create();
    /// Builds the layout in a self-removing modal dialog with both panels hidden and the disabled tap catcher
    /// over the visible screen; false (logged) without the layout.
    bool init() override;

    /// The page whose heart counter receives the hearts of a level above 10; not owned.
    void setObject(PBase* page) { owner = page; }
    /// Fills the panel the previous level calls for, sends "level_up" and shows the dialog (kind 2, dimmed);
    /// taps close it from 3 s on.
    void show(int previousLevel, int newLevel);

    /// Runs once after the closing tap, then is cleared; the owner page assigns it.
    std::function<void()> closeCallback;

private:
    /// The panel of a previous level below 10: portraits and the unlocked items' icons.
    void showUnlockedItems(int previousLevel, int newLevel);
    /// The closing tap.
    void closeOnTap();
    /// Five hearts fly from the panel's heart nodes into the owner page's counter; none without an owner.
    void payHearts();

    // Weak: the modal dialog removes itself, with the layout, after its close.
    engine::WeakNode<GXLayerJson> layout;
    engine::WeakNode<TRModalDialogEx> dialog;
    GXSprite* levelLow = nullptr;
    GXSprite* levelHigh = nullptr;
    engine::Node* level10Layer = nullptr;
    engine::Node* level11Layer = nullptr;
    PBase* owner = nullptr;
    GXLayer* touchCatcher = nullptr;

    /// Whether the shown panel pays hearts at the close.
    bool paysHearts = false;
};
