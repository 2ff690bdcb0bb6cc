#pragma once

/// Button tags with a fixed meaning in the TR kit; pages give these tags to the buttons they mean.
enum ToolbarButtonTag : int {
    /// The main button of a popup menu, which opens and closes it.
    TOOLBAR_BUTTON_POPUP_MAIN = 3101,
    /// The music toggle: mutes or restores music and effects together.
    TOOLBAR_BUTTON_MUSIC = 3102,
    /// The back button: the back key presses it first.
    TOOLBAR_BUTTON_BACK = 3103,
    /// The close button: the back key presses it when there is neither a back nor a home button.
    TOOLBAR_BUTTON_CLOSE = 3104,
    /// The home button: the back key presses it when there is no back button.
    TOOLBAR_BUTTON_HOME = 3105,
};
