/*
 * Builds one item from a content sprite, a size and a value map, then changes the caller's map.
 * The item must still report the price it was created with, 20 and not 99.
 */
#include <gtest/gtest.h>

#include "base/Value.h"
#include "framework/GXSprite.h"
#include "support/TestApp.h"
#include "ui/DiyItem.h"

namespace {

TEST(DiyItemTest, KeepsItsOwnCopyOfTheValuesBesideTheRecord) {
    testsupport::TestApp app;
    engine::ValueMap values;
    values["price"] = engine::Value(20);
    GXSprite* content = GXSprite::create();
    DiyItem* item = DiyItem::create(content, 30.0f, 40.0f, values);
    values["price"] = engine::Value(99);

    EXPECT_EQ(item->getContentBase(), content);
    EXPECT_EQ(item->getWidth(), 30.0f);
    EXPECT_EQ(item->getHeight(), 40.0f);
    EXPECT_EQ(item->getValues().at("price").asInt(), 20);
}

}  // namespace
