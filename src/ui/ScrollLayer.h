#pragma once
#include <string>

#include "ui/ScrollBaseLayer.h"

/// The single-category item picker (kind 1): the items of the category given at creation.
class ScrollLayer : public ScrollBaseLayer {
public:
    /// A picker docked at the side of the parent (added to it) showing the category's items; null, with a log
    /// line, when it cannot be built. Autoreleased.
    static ScrollLayer* create(_eDirection side, const std::string& category, engine::Node* parent);
};
