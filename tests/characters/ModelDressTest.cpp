// The dress: the heroine's default, skin and slot categories, taking off, the dress file and the file names.

#include "characters/ModelFixture.h"

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "framework/GXSkeletonAnimation.h"
#include "skeleton/Slot.h"

using modeltest::ModelScene;
using modeltest::skinOf;

namespace {

// Folder of the heroine's clothes pictures. SetUp writes the crowns below it, and the path must
// match what getSlotFile builds, or the model would not find them.
const std::string kClothes = "game/03_minigames/p001/clothes/";
// Probes of the crown slot (16 x 16 around (400, 720)) and of the hair (100 x 40 around (400, 650)).
const engine::Vec2 kCrown(400, 720);
// Hair 1 shows red here and hair 2 green, so this one pixel tells which skin is drawn.
const engine::Vec2 kHair(400, 650);
const modeltest::Rgba kRedPixel{255, 0, 0, 255};
const modeltest::Rgba kGreenPixel{0, 255, 0, 255};

// A change goes through changeDressUp, which updates the skin or a slot's picture and the chosen
// number, and writes the dress file when its last argument is true. The tests check these results
// separately: numbers through getCategorySelectedIndex, pictures through pixels, and the file by
// reading it back.
class ModelDressTest : public ModelScene {
protected:
    void SetUp() override {
        ModelScene::SetUp();
        app.drawFullFrame();
        modeltest::writeHeroine(app);
        modeltest::writePicture(app, kClothes + "crown/cloth002_crown.png", modeltest::kRed, 16);
        modeltest::writePicture(app, kClothes + "crown/cloth003_crown.png", modeltest::kYellow, 16);
        // The picture for a crown taken off. It is painted green here so that a pixel can tell it
        // from a slot that shows nothing at all.
        modeltest::writePicture(app, kClothes + "crown/clothes000.png", modeltest::kGreen, 16);
    }
    // The probe points are in world coordinates and fit only a heroine standing at (400, 0).
    Model* heroine(bool useSavedDress = false) { return addModel(0, engine::Vec2(400, 0), useSavedDress); }
    std::string dressFile() const { return app.writablePath() + "dress_mirra.plist"; }
    engine::ValueMap savedDress() const { return engine::FileUtils::getInstance()->getValueMapFromFile(dressFile()); }
    modeltest::Rgba at(const engine::Vec2& world) {
        // The change has to be drawn before the pixel is read; without the frame the old picture
        // would still be there.
        app.stepFrames(1);
        return app.pixelAt(world);
    }
};

TEST_F(ModelDressTest, NewHeroineWearsHairAndDressOneWithoutWritingAFile) {
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(skinOf(model), "mirra01");
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_hair"), 1);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_dress"), 1);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_crown"), 0);
    // The default choices live in memory only. Creating a heroine must not leave a file that a
    // later one would take for a saved dress.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dressFile()));
}

TEST_F(ModelDressTest, HairSwitchesTheSkinAndKeepsTheRest) {
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->changeDressUp("mirra_crown", 2, false);
    EXPECT_TRUE(modeltest::near(at(kCrown), kRedPixel));
    EXPECT_TRUE(modeltest::near(at(kHair), kRedPixel));

    // Hair is a whole skin and the crown a picture in a slot. Setting a skin can change what the
    // slots show, so the crown worn before has to be visible afterwards as well as remembered.
    model->changeDressUp("mirra_hair", 2, false);
    EXPECT_EQ(skinOf(model), "mirra02");
    EXPECT_TRUE(modeltest::near(at(kHair), kGreenPixel));
    EXPECT_TRUE(modeltest::near(at(kCrown), kRedPixel));
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_crown"), 2);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_hair"), 2);

    // Choosing what is worn again redraws and loads nothing.
    modeltest::writePicture(app, kClothes + "crown/cloth002_crown.png", modeltest::kBlue, 16);
    // The file is now blue, so a picture loaded again would turn the probe blue.
    model->changeDressUp("mirra_crown", 2, false);
    EXPECT_TRUE(modeltest::near(at(kCrown), kRedPixel));
    // The hair is removed behind the model's back. Setting the skin again would bring it back, so
    // the slot staying empty shows that the repeated choice did nothing.
    model->getSkeleton()->findSlot("hair")->setAttachment(nullptr);
    model->changeDressUp("mirra_hair", 2, false);
    EXPECT_EQ(model->getSkeleton()->findSlot("hair")->getAttachment(), nullptr);
}

TEST_F(ModelDressTest, TakingOffShowsTheEmptyPictureAndNeverADress) {
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->changeDressUp("mirra_crown", 2, false);
    // Dress 0 is refused and number 1 stays, whereas crown 0 below is accepted and stored.
    model->changeDressUp("mirra_dress", 0, false);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_dress"), 1);

    model->changeDressUp("mirra_crown", 0, false);
    EXPECT_TRUE(modeltest::near(at(kCrown), kGreenPixel));
    // Reading the choices, as the dress-up page does before every change, keeps a take-off and adds nothing.
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_crown"), 0);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_apron"), 0);
    model->saveDataToFile();
    const engine::ValueMap saved = savedDress();
    // Hair, dress and crown. The crown's 0 is a choice and is saved, but the 0 returned for the
    // apron only means that none was made, and asking for it must not create an entry.
    EXPECT_EQ(saved.size(), 3u);
    ASSERT_EQ(saved.count("mirra_crown"), 1u);
    EXPECT_EQ(saved.at("mirra_crown").asInt(), 0);
    EXPECT_EQ(saved.count("mirra_apron"), 0u);
}

TEST_F(ModelDressTest, SavedDressComesBackOnTheNextHeroine) {
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->changeDressUp("mirra_hair", 2, true);
    model->changeDressUp("mirra_crown", 3, true);
    const engine::ValueMap saved = savedDress();
    EXPECT_EQ(saved.at("mirra_hair").asInt(), 2);
    EXPECT_EQ(saved.at("mirra_crown").asInt(), 3);
    // Removed first, so that the new heroine at the same place is the one the probe sees.
    model->removeFromParent();

    Model* again = heroine(true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(skinOf(again), "mirra02");
    EXPECT_EQ(again->getCategorySelectedIndex("mirra_hair"), 2);
    EXPECT_EQ(again->getCategorySelectedIndex("mirra_crown"), 3);
    EXPECT_EQ(again->getCategorySelectedIndex("mirra_dress"), 1);
    EXPECT_TRUE(modeltest::near(at(kCrown), {255, 255, 0, 255}));
}

TEST_F(ModelDressTest, SkinTheSkeletonLacksIsRefused) {
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    // The test skeleton has no seventh skin. The refusal comes before the number is stored, so the
    // chosen hair still agrees with the skin on screen.
    model->changeDressUp("mirra_hair", 7, false);
    EXPECT_EQ(skinOf(model), "mirra01");
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_hair"), 1);
    EXPECT_TRUE(app.logContains("no skin \"mirra07\""));
}

TEST_F(ModelDressTest, OddSavedValuesAreAppliedSafely) {
    // A map stored where a number belongs, under a category that does not exist: reading it must
    // neither fail nor count as a choice.
    engine::ValueMap nested;
    nested.set("mirra_crown", engine::Value(2));
    engine::ValueMap saved;
    saved.set("mirra_hair", engine::Value("abc"));
    saved.set("mirra_crown", engine::Value(2147483647));
    saved.set("mirra_mask", engine::Value(-5));
    saved.set("mirra_dress", engine::Value(0));
    saved.set("no_such_category", engine::Value(nested));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(saved, dressFile()));

    Model* model = heroine(true);
    ASSERT_NE(model, nullptr);
    // No hair 0 skin, no dress 0: the defaults; a crown without a picture shows the empty one.
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_hair"), 1);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_dress"), 1);
    // A slot category keeps its number even without a picture for it, while hair and dress fall
    // back to 1.
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_crown"), 2147483647);
    EXPECT_EQ(model->getCategorySelectedIndex("no_such_category"), 0);
    EXPECT_TRUE(modeltest::near(at(kCrown), kGreenPixel));
}

TEST_F(ModelDressTest, AFileWithoutHairOrDressSheCanWearGivesTheDefaultsAndTheNextSaveKeepsThem) {
    const auto regression = [](const std::string& name) {
        return engine::FileUtils::getInstance()->getStringFromFile(VELLAMOOR_FUZZ_REGRESSIONS_DIR + name);
    };
    const struct {
        const char* what;
        std::string bytes;
        int hair, dress;
        // A part of the log line that names the categories given their default. The closing
        // semicolon in the last two cases makes sure that no other category follows in the list.
        const char* dressed;
    } cases[] = {
        {"hair 0, dress -5", regression("dress-file-hair-0-164B.plist"), 1, 1, "mirra_hair, mirra_dress"},
        {"no category of hers", regression("dress-file-no-category-116B.plist"), 1, 1, "mirra_hair, mirra_dress"},
        {"a dress past the picker's last", regression("dress-file-dress-999.plist"), 2, 1, "for mirra_dress;"},
        {"a hair skin the skeleton lacks, the crown taken off",
         "<plist><dict><key>mirra_hair</key><integer>7</integer><key>mirra_crown</key><integer>0</integer>"
         "<key>mirra_dress</key><integer>3</integer></dict></plist>",
         1, 3, "for mirra_hair;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a log line from an earlier case could satisfy the check of a later one.
        engine::clearCapturedLog();
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(c.bytes, dressFile()));
        Model* model = heroine(true);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(skinOf(model), c.hair == 1 ? "mirra01" : "mirra02");
        EXPECT_EQ(model->getCategorySelectedIndex("mirra_hair"), c.hair);
        EXPECT_EQ(model->getCategorySelectedIndex("mirra_dress"), c.dress);
        EXPECT_TRUE(app.logContains(c.dressed));

        // Changes a category that has nothing to do with the repair and saves. The file then has
        // to hold the repaired hair and dress too, not the bad numbers it was read with.
        model->changeDressUp("mirra_mask", 2, true);
        const engine::ValueMap saved = savedDress();
        EXPECT_EQ(saved.at("mirra_hair").asInt(), c.hair);
        EXPECT_EQ(saved.at("mirra_dress").asInt(), c.dress);
        EXPECT_EQ(saved.at("mirra_mask").asInt(), 2);
        model->removeFromParent();
    }
    // Reads the file left by the last case, the one that saved crown 0, so that case has to stay
    // at the end of the table.
    EXPECT_EQ(savedDress().at("mirra_crown").asInt(), 0) << "a slot category keeps its take-off";
}

TEST_F(ModelDressTest, CategoriesWithoutARowChangeNothing) {
    modeltest::writePerson(app, "fguest_a");
    Model* guest = addModel(1);
    ASSERT_NE(guest, nullptr);
    // Saving is asked for, but the category has no row, so the call ends without creating a dress
    // file for the guest.
    guest->changeDressUp("fguest_crown", 0, true);
    EXPECT_EQ(guest->getCategorySelectedIndex("fguest_crown"), 0);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(app.writablePath() + "dress_fguest_a.plist"));
}

TEST_F(ModelDressTest, PictureAndAttachmentNames) {
    modeltest::writePerson(app, "fguest_a");
    modeltest::writePerson(app, "mguest_a");
    Model* mirra = heroine();
    Model* female = addModel(1);
    Model* male = addModel(5);
    ASSERT_TRUE(mirra && female && male);
    struct Case {
        Model* model;
        const char* category;
        const char* slot;
        int item;
        // True puts a folder for the slot below the one for the category: the skirt of mirra_dress
        // is looked up in dress/skirt, the crown directly in crown.
        bool several;
        const char* file;
        const char* attachment;
    };
    // Crown 2 has a picture, so its number becomes cloth002_crown.png. Item 0, skirt 3, mask 1 and
    // the male guest's crown 1 have none and give clothes000.png. The folder follows the model and
    // not the category's prefix: the female guest asks for mirra_mask and gets p002/clothes, the
    // male guest gets p002/m_clothes.
    const Case cases[] = {
        {mirra, "mirra_crown", "crown", 2, false, "game/03_minigames/p001/clothes/crown/cloth002_crown.png",
         "mirra/crown/clothes000"},
        {mirra, "mirra_crown", "crown", 0, false, "game/03_minigames/p001/clothes/crown/clothes000.png",
         "mirra/crown/clothes000"},
        {mirra, "mirra_dress", "skirt", 3, true, "game/03_minigames/p001/clothes/dress/skirt/clothes000.png",
         "mirra/skirt/clothes000"},
        {female, "mirra_mask", "mask", 1, true, "game/03_minigames/p002/clothes/mask/mask/clothes000.png",
         "guest/mask/clothes000"},
        {male, "mirra_crown", "crown", 1, false, "game/03_minigames/p002/m_clothes/crown/clothes000.png",
         "crown/clothes000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.model->getSlotFile(c.category, c.slot, c.item, c.several), c.file);
        // The item is not passed, so the attachment name depends on the model, the category and
        // the slot alone. Crown 2 and crown 0 share one name.
        EXPECT_EQ(c.model->getSlotAttchmentName(c.category, c.slot, false), c.attachment);
    }
    // The same request gave clothes000.png in the table. Once the picture exists its own name
    // comes back, so the earlier fallback is not remembered.
    modeltest::writePicture(app, "game/03_minigames/p002/clothes/mask/mask/cloth001_mask.png", modeltest::kRed);
    EXPECT_EQ(female->getSlotFile("mirra_mask", "mask", 1, true),
              "game/03_minigames/p002/clothes/mask/mask/cloth001_mask.png");
}

}  // namespace
