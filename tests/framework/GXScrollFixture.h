#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "framework/GXHScrollLayer.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSpriteFixture.h"
#include "framework/GXVScrollLayer.h"

namespace gxscrolltest {

using engine::Rect;
using engine::Vec2;

/// Scroll layers in a running scene. Items are 100 x 100 records around sprites centred at y (or x) = 150;
/// a horizontal window of 300 x 100 at (100, 100) shows three of them, a vertical one of 300 x 300 likewise.
class GXScrollTest : public gxspritetest::GXSpriteTest {
protected:
    static constexpr float kItemSide = 100.0f;

    static Rect horizontalWindow() { return Rect(100.0f, 100.0f, 300.0f, 100.0f); }
    static Rect verticalWindow() { return Rect(100.0f, 100.0f, 300.0f, 300.0f); }

    void SetUp() override {
        GXSpriteTest::SetUp();
        writePicture("pics/tile.png", 90, 90, 0, 200, 0);
        writePicture("pics/tile_sel.png", 90, 90, 200, 0, 0);
    }

    /// Records of lazily loaded sprites of "pics/tile.png" at (150, 150), each 100 points long.
    static std::vector<GXScrollItem*> lazyRecords(int count) {
        std::vector<GXScrollItem*> records;
        for (int i = 0; i < count; ++i) {
            GXSprite* sprite = GXSprite::spriteWithoutLoad("pics/tile.png");
            sprite->setPosition(150.0f, 150.0f);
            records.push_back(GXScrollItem::create(sprite, kItemSide, kItemSide));
        }
        return records;
    }

    /// Records of loaded 90 x 90 sprites at (150, 150), each 100 points long.
    static std::vector<GXScrollItem*> tileRecords(int count) {
        std::vector<GXScrollItem*> records;
        for (int i = 0; i < count; ++i) {
            GXSprite* sprite = GXSprite::create("pics/tile.png", true);
            sprite->setPosition(150.0f, 150.0f);
            records.push_back(GXScrollItem::create(sprite, kItemSide, kItemSide));
        }
        return records;
    }

    /// A layer of the records in its window (clipped, no spacing), in the scene.
    template <typename Layer>
    Layer* addLayer(const std::vector<GXScrollItem*>& records, bool lazy = false, bool clickable = false) {
        Layer* layer = Layer::create();
        const Rect window = layer->isHScrollbox() ? horizontalWindow() : verticalWindow();
        layer->initWithItems(records, window, nullptr, lazy, 255, engine::Color3B::WHITE, clickable, false, true,
                             0.0f, 0.0f);
        scene->addChild(layer);
        return layer;
    }

    /// A finger down at `from`, moved to `to` after `milliseconds` of the virtual clock, lifted there.
    void release(const Vec2& from, const Vec2& to, int64_t milliseconds) {
        app.touchBegan(0, from);
        engine::Clock::advance(static_cast<double>(milliseconds) / 1000.0);
        app.touchMoved(0, to);
        app.touchEnded(0, to);
    }

    /// Whether each item is visible (upper case) and loaded ('L' / 'l'; '.' hidden and not loaded, 'v' shown
    /// but not loaded).
    static std::string itemStates(const GXScrollLayer* layer) {
        std::string states;
        for (GXScrollItem* item : layer->getItems()) {
            const auto* sprite = static_cast<GXSprite*>(item->getContentNode());
            const bool shown = sprite->isVisible();
            if (sprite->isSpriteLoaded()) states += shown ? 'L' : 'l';
            else states += shown ? 'v' : '.';
        }
        return states;
    }

    /// Whether every item's node carries its index as tag.
    static bool tagsAreIndices(const GXScrollLayer* layer) {
        for (int i = 0; i < layer->getItemCount(); ++i) {
            if (layer->getItems()[static_cast<size_t>(i)]->getContentNode()->getTag() != i) return false;
        }
        return true;
    }
};

}  // namespace gxscrolltest
