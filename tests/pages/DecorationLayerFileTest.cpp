// The sticker file: what a save writes, what a restore brings back and what it skips.

#include <fstream>

#include "engine/files/FileUtils.h"
#include "framework/GXBase.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "pages/DecorationLayerFixture.h"
#include "ui/HVActionHelper.h"

namespace {

using decotest::kSkeleton;
using decotest::kStar;
using engine::Vec2;

// Adds nothing to the fixture; the name of its own groups these tests in the gtest report.
class DecorationLayerFileTest : public decotest::DecorationLayerTest {};

TEST_F(DecorationLayerFileTest, SaveAndRestoreRoundTripInChildOrder) {
    DecorationLayer* first = addLayer();
    // A category other than the common one takes no stickers until it has a limit, so without this
    // line the skeleton below would be refused.
    first->setMaxDecorations(5, "other");
    engine::Node* star = first->addDecoration(kStar, Vec2(412.5f, 300), true, nullptr);
    ASSERT_NE(star, nullptr);
    // Placing a sticker starts a swing that drives its rotation. It has to stop first, or it would
    // overwrite the 15 degrees set next.
    star->stopAllActions();
    star->setRotation(15);
    star->setScale(1.2f);
    engine::Node* skeleton = first->addDecoration(kSkeleton, Vec2(500, 320), false, "other");
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(first->addDecoration(kStar, Vec2(600, 400), true, nullptr), nullptr);
    // With a null category the index counts within the common category: the first star is 0 and
    // this star is 1, while the skeleton in between belongs to "other" and is not counted.
    first->deleteDecoration(nullptr, 1, true);  // still flying off while the file is written

    first->saveToFile("page1");
    // An entry is file, world position, rotation, scale and category, joined by '#'. The star's
    // scale of 1.2 becomes 1.200000, while positions keep one decimal. The star still flying off
    // is left out.
    const std::vector<std::string> expected = {
        "stickers/star.png#{412.5,300.0}#15.000000#1.200000#common_category",
        "skeleton/fixture#{500.0,320.0}#0.000000#1.000000#other",
    };
    EXPECT_EQ(savedEntries("page1.plist"), expected);

    DecorationLayer* second = addLayer();
    // Limits belong to the layer and are not in the file, so they must be set before the restore
    // for the "other" entry to be accepted.
    second->setMaxDecorations(5, "other");
    second->addDecosFromFile("page1.plist");
    const DecorationList restored = second->getDecorations(nullptr);
    ASSERT_EQ(restored.size(), 2u);
    auto* restoredStar = dynamic_cast<GXSprite*>(restored[0].get());
    auto* restoredSkeleton = dynamic_cast<GXSkeletonAnimation*>(restored[1].get());
    ASSERT_NE(restoredStar, nullptr);
    ASSERT_NE(restoredSkeleton, nullptr);
    EXPECT_EQ(restoredStar->getSpriteFileName(), kStar);
    EXPECT_EQ(restoredStar->getPositionWorld(), Vec2(412.5f, 300));
    EXPECT_FLOAT_EQ(restoredStar->getRotation(), 15);
    EXPECT_FLOAT_EQ(restoredStar->getScale(), 1.2f);
    EXPECT_EQ(restoredStar->getUserString(), "common_category");
    EXPECT_EQ(restoredSkeleton->getSkeletonDataFile(), kSkeleton);
    EXPECT_EQ(restoredSkeleton->getUserString(), "other");
    // Every restored sticker is movable, and it keeps its stored turn: no swing runs.
    EXPECT_FLOAT_EQ(restoredSkeleton->getUserTag(), 1.0f);
    EXPECT_EQ(restoredStar->getActionByTag(HVActionHelper::kTagClockSwing), nullptr);
    EXPECT_EQ(second->getDecorationsCount("other"), 1);
}

TEST_F(DecorationLayerFileTest, AnEmptyLayerWritesAnEmptyListThatRestoresNothing) {
    DecorationLayer* layer = addLayer();
    layer->saveToFile();  // the default name
    const engine::ValueMap root =
        engine::FileUtils::getInstance()->getValueMapFromFile(app.writablePath() + "common_category.plist");
    // Checks that the file exists and holds the one key with an empty list, which differs from a
    // file without the key. It is an ASSERT because the lines below look the key up.
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root.at("decos").getType(), engine::Value::Type::VECTOR);
    EXPECT_TRUE(root.at("decos").asValueVector().empty());

    layer->addDecosFromFile();
    layer->addDecosFromFile("missing");
    EXPECT_EQ(layer->getDecorationsCount(nullptr), 0);
}

// The album's own file, as it lies in the writable folder.
constexpr const char* kAlbumFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>decos</key>
    <array>
        <string>stickers/star.png#{412.5,300.0}#15.000000#1.200000#common_category</string>
        <string>stickers/star.png#{420.0,310.0}#0.000000#1.000000</string>
        <string>stickers/a#b.png#{430.0,320.0}#0.000000#1.000000#common_category</string>
        <string>stickers/star.png#{440.0,330.0}#0.000000#1.000000#hats</string>
        <string>stickers/gone.png#{450.0,340.0}#0.000000#1.000000#common_category</string>
        <integer>3</integer>
        <string>skeleton/fixture#{500.0,320.0}#30.000000#1.400000#common_category</string>
    </array>
</dict>
</plist>
)";

TEST_F(DecorationLayerFileTest, RestoreSkipsWhatCannotComeBackAndWritesNothing) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // savedEntries reads it.
    std::ofstream(app.writablePath() + "P004Album_Paster1.plist") << kAlbumFile;
    const std::vector<std::string> before = savedEntries("P004Album_Paster1.plist");
    ASSERT_EQ(before.size(), 7u);

    DecorationLayer* layer = addLayer();
    layer->setFileName("P004Album_Paster1");
    // Switched on before the restore on purpose of the check below: adding a sticker normally
    // writes the file, and here that would replace the seven entries.
    layer->setAutoSaveToFile(true);
    layer->addDecosFromFile();
    // Gives a write put off to a later frame the chance to show up in the comparison with the
    // file.
    app.stepFrames(2);

    // Kept: the two whole entries whose category takes them and whose file loads.
    const DecorationList restored = layer->getDecorations(nullptr);
    // Of the seven, the second has no category, the third gains a field from the '#' in its name,
    // the fourth names a category with limit 0, the fifth has no picture and the sixth is a
    // number. The first and the last remain.
    ASSERT_EQ(restored.size(), 2u);
    // The file holds world positions, whereas a sticker's own position is in layer space, hence
    // the conversion.
    EXPECT_EQ(restored[0]->getPosition(), layer->convertToNodeSpace(Vec2(412.5f, 300)));
    EXPECT_NE(dynamic_cast<GXSkeletonAnimation*>(restored[1].get()), nullptr);
    EXPECT_FLOAT_EQ(restored[1]->getRotation(), 30);
    EXPECT_FLOAT_EQ(restored[1]->getScale(), 1.4f);
    EXPECT_EQ(layer->getDecorationsCount("hats"), 0);
    EXPECT_TRUE(app.logContains("stickers/gone.png"));
    // The automatic save stayed off throughout: the stored turn and zoom are still on disk.
    EXPECT_EQ(savedEntries("P004Album_Paster1.plist"), before);

    // The next change writes again.
    ASSERT_NE(layer->addDecoration(kStar, Vec2(600, 400), true, nullptr), nullptr);
    // Two restored stickers plus the new one. A save writes only what the layer holds, so the five
    // skipped entries are gone from the file from here on.
    EXPECT_EQ(savedEntries("P004Album_Paster1.plist").size(), 3u);
}

}  // namespace
