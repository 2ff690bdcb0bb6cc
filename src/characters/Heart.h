#pragma once
#include "framework/GXButton.h"

/// The page's heart counter: a framework button whose content is a layer of a layout. Main thread only.
class Heart : public GXButton {
public:
    /// An autoreleased counter, or null when it cannot be initialised.
    static Heart* create();
};
