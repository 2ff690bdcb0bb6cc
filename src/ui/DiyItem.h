#pragma once
#include "base/Value.h"
#include "framework/GXScrollItem.h"

/// A scroll item record that carries a copy of named values beside its node and extent.
class DiyItem : public GXScrollItem {
public:
    /// An autoreleased record like GXScrollItem::create, with a copy of the values.
    static DiyItem* create(GXBase* content, float width, float height, const engine::ValueMap& values);

    /// The record's own copy of the values.
    const engine::ValueMap& getValues() const { return values_; }

private:
    DiyItem(GXBase* content, float width, float height, const engine::ValueMap& values);

    engine::ValueMap values_;
};
