#pragma once
#include "app/BuildConstants.h"
#include "app/GameNumber.h"
#include "framework/GXLayer.h"

namespace engine {
class Ref;
}

/// The developer menu: a "Test Menu" title, one entry per page number 1..22 in four columns, and "Back".
class TestGameMenu : public GXLayer {
public:
    /// Opens a new menu in a self-removing modal dialog over the running scene, with the fade animation.
    /// Nothing without a running scene.
    static void show();

    /// The engine layer's set-up, then the title and the menu of entries.
    bool init() override;
    /// Changes to the page, marked as started from the recipe book, when a page is registered for the number;
    /// otherwise nothing.
    void onMenuItemClick(engine::Ref* sender, GameNumber gameNumber);
    /// Closes the dialog holding the menu with the animation it was shown with.
    void onMenuItemBackClick(engine::Ref* sender);
};
