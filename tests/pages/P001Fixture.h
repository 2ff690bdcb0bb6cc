#pragma once
// The dress-up room on stand-in art: its layout with the heroine's and pets' places and the spotlight, the
// heroine and the ten pets, the heroine picker's panel and icons, the star bar, the stars dialog, the dress
// path, the particles and sounds, and a fake restaurant page to return to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadingFixture.h"
#include "app/PBase.h"
#include "audio/SoundTemplate.h"
#include "characters/Model.h"
#include "config/ModelConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "java/TestJavaHost.h"
#include "pages/P001.h"
#include "state/GameSaveData.h"
#include "state/SoundLog.h"
#include "support/CharacterSkeletons.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/PickerFixtures.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/StarProgressBar.h"
#include "ui/StarProgressBarFixture.h"
#include "ui/VScrollLayer.h"

namespace p001test {

using engine::Vec2;
using testsupport::LayoutObject;
using testsupport::panel;
using testsupport::sprite;

/// The room page with the dress-up base's state readable.
class P001Probe : public P001 {
public:
    static P001Probe* create() {
        auto* page = new P001Probe();
        return engine::autoreleaseIfInitialised(page, page->init());
    }
    using DressLayer::dressedCategories;
    using DressLayer::finished;
    using DressLayer::model;
    using DressLayer::picker;
    using DressLayer::spectators;
    using PBase::_homeButton;
    using PBase::_nextButton;
};

// Places in the page layout.
const Vec2 kHeroinePlace(500, 40);
const Vec2 kPetPlaces[] = {Vec2(250, 60), Vec2(800, 60)};
/// The light stands beside the heroine, so that its opaque mask shows the white background in the tests.
const Vec2 kLightPlace(750, 500);
constexpr float kLightHeight = 600.0f;
/// The spotlight's opaque square, centred on the light.
constexpr int kMaskSide = 200;

/// The particles the room plays, each told apart by its particle count.
inline const std::vector<std::string>& particleFiles() {
    static const std::vector<std::string> files = {
        "particles/change01.plist", "particles/change02.plist",  "particles/change03.plist",
        "particles/head002.plist",  "particles/head003.plist",   "particles/character.plist",
        "particles/p001drop.plist", "particles/flowerdrop.plist", "particles/mirra.plist"};
    return files;
}
inline int particleCountOf(const std::string& file) {
    for (size_t i = 0; i < particleFiles().size(); ++i)
        if (particleFiles()[i] == file) return 100 + static_cast<int>(i);
    return -1;
}

/// The heroine's reactions and the pets' finale animations, beyond what their rows name.
inline const std::vector<std::string> kHeroineReactions = {"aniSmile", "aniWow",    "aniSalute",  "aniNod",
                                                           "aniHair",  "aniLookup", "aniLookdown"};
inline const std::vector<std::string> kPetReactions = {"aniSad", "aniHungry", "aniClick"};

/// The heroine's six categories in picker order.
inline const std::vector<std::string> kCategories = {"mirra_hair",  "mirra_crown", "mirra_mask",
                                                     "mirra_dress", "mirra_apron", "mirra_necklace"};

inline std::string petName(int number) {
    return Model::getModeNameByNo(static_cast<MODELNAME>(number), MODEL_TYPE_STAND);
}

class P001Test : public ::testing::Test {
protected:
    P001Test() {
        engine::setJavaHost(&host);
        host.setNetworkAvailable(false);
        GXUtils::start();
        pages.add<GAME_RESTAURANT>();
        writeArt();
    }
    ~P001Test() override { engine::setJavaHost(nullptr); }

    void picture(const std::string& file, int width, int height, uint8_t alpha = 255) const {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 90, 160, 220, alpha)));
    }

    void writeArt() const {
        writeRoomLayout();
        writePickerArt();
        LayoutObject stars = panel("stars").size(600, 400);
        for (int n = 1; n <= 3; ++n)
            stars.child(panel("star_layer_" + std::to_string(n)));
        stars.child(sprite("double", "button/next.png").position(300, 100));
        app.writeAsset(PBase::kStarsLayoutFile, testsupport::layoutFile(stars));
        for (const char* button : {"button/home.png", "button/back.png", "button/camera.png", "button/next.png"})
            picture(button, 80, 80);
        picture("game/01_common/ui/finger_001.png", 30, 30);

        modeltest::writeBubble(app);
        modeltest::writeHeroine(app, kHeroineReactions);
        for (int pet = MODEL_FOX; pet <= MODEL_SQUIRREL; ++pet) modeltest::writePerson(app, petName(pet), kPetReactions);

        testsupport::writeEmitterDot(app);
        for (const std::string& file : particleFiles())
            testsupport::writeEmitter(app, file, [&file](engine::ValueMap& emitter) {
                emitter["maxParticles"] = engine::Value(particleCountOf(file));
            });
        app.writeAsset("game/03_minigames/p001/dress.plist", dressPath());
        writeSounds({"P001:001", "P001:002", "P001:003", "P001:004", "Common:090", "Common:button",
                                "Common:022", "Common:019", "Common:023", "Common:070", "Common:071", "Common:013",
                     "Common:006", "Common:010", "Common:005"});
    }

    /// Every file of the key's row.
    static std::vector<std::string> filesOf(const std::string& key) {
        std::vector<std::string> files;
        gxtext::splitAt(ConfigDataTemplate<SoundTemplate>::find(key)->files, ':', files);
        return files;
    }
    /// Half-second tones as every file of the keys.
    void writeSounds(const std::vector<std::string>& keys) const {
        for (const std::string& key : keys)
            for (const std::string& file : filesOf(key)) app.writeAsset(file, testsupport::wavBytes(0.5));
    }

    /// The room: a white background (put behind the heroine on entry), the heroine's and pets' places, the light with its mask and the finish particles' node.
    void writeRoomLayout() const {
        LayoutObject root = panel("root").size(testsupport::TestApp::kDesignWidth, testsupport::TestApp::kDesignHeight);
        picture("p001/light.png", 300, static_cast<int>(kLightHeight), 0);
        picture("p001/mask.png", kMaskSide, kMaskSide);
        app.writeAsset("p001/bg.png", testsupport::encodePng(testsupport::Pixels::filled(64, 64, 255, 255, 255, 255)));
        root.child(sprite("bg", "p001/bg.png").scaleXY("Scale", 1363.0 / 64, 768.0 / 64).anchor(0, 0))
            .child(panel("model").position(kHeroinePlace.x, kHeroinePlace.y))
            .child(panel("modelpet001").position(kPetPlaces[0].x, kPetPlaces[0].y))
            .child(panel("modelpet002").position(kPetPlaces[1].x, kPetPlaces[1].y))
            .child(sprite("light", "p001/light.png").position(kLightPlace.x, kLightPlace.y))
            .child(sprite("light_mask", "p001/mask.png").position(kLightPlace.x, kLightPlace.y))
            .child(panel("finishparticle"));
        app.writeAsset(P001::kLayoutFile, testsupport::layoutFile(root));
    }

    /// The picker's right-side panel of kind 2 and the star bar in the shared layout, the icons of items 1 and
    /// 2 of every heroine category (both free) and the cancel icon.
    void writePickerArt() const {
        LayoutObject root = panel("root").size(1363, 768);
        root.child(testsupport::pickerPanel(true, 2));
        root.child(starbartest::starProgressLayer());
        root.child(panel("star_bar_layer").child(testsupport::text("star_lbl", "?")));
        app.writeAsset(ScrollBaseLayer::kLayoutFile, testsupport::layoutFile(root));
        starbartest::writeStarBarAssets(app);
        testsupport::writePickerPictures(app);
        ScrollCategoryConfig::InitData();
        for (const std::string& category : kCategories) {
            const ScrollCategoryConfig* row = ConfigDataTemplate<ScrollCategoryConfig>::find(category);
            picture(row->categoryIcon, 50, 50);
            for (const char* item : {"001.png", "002.png"}) picture(row->itemIconFolder + item, 60, 60);
        }
    }

    /// One open curve of three anchors across the heroine.
    static std::string dressPath() {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>points</key><array>"
               "<string>{400,100}|{380,100}|{420,100}</string><string>{500,400}|{480,400}|{520,400}</string>"
               "<string>{600,700}|{580,700}|{620,700}</string></array><key>curves</key><array>"
               "<string>0,1,2</string></array></dict></plist>\n";
    }

    /// A new room page in a new running scene.
    P001Probe* enter() {
        page = P001Probe::create();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->getSceneJson()->getSubNode("bg")->setLocalZOrder(-10);
        app.runInNewScene(page);
        return page;
    }
    /// `enter`, then the entrance until the picker has slid in.
    P001Probe* enterSettled() {
        if (!enter()) return nullptr;
        app.step(3.0);
        return page;
    }

    /// The category's icon in the picker's column; null when it has none.
    GXSprite* categoryIcon(const std::string& category) const {
        for (GXSprite* icon : page->picker->getCategoryIcons())
            if (icon->getUserString() == category) return icon;
        return nullptr;
    }
    /// Taps the category's icon and waits for its items to grow in and show that they scroll.
    void openCategory(const std::string& category) {
        GXSprite* icon = categoryIcon(category);
        ASSERT_NE(icon, nullptr) << category;
        app.tapNode(icon);
        app.step(2.8);
        ASSERT_EQ(page->picker->getCategory(), category);
    }
    /// The icon of the item of the open category; null when it is not listed.
    GXSprite* itemIcon(int index) const {
        for (GXScrollItem* item : page->picker->getItemList()->getItems()) {
            GXBase* background = item->getContentBase();
            if (static_cast<int>(background->getUserTag()) == index)
                return dynamic_cast<GXSprite*>(item->getContentNode()->getChildByName(ScrollBaseLayer::kItemIconName));
        }
        return nullptr;
    }

    /// Particles of the file now on the node, and the first of them (null without one).
    static std::vector<engine::ParticleSystem*> particlesOf(engine::Node* node, const std::string& file) {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : node->getChildren())
            if (auto* particle = dynamic_cast<engine::ParticleSystem*>(child))
                if (particle->getTotalParticles() == particleCountOf(file)) found.push_back(particle);
        return found;
    }
    static int particlesOn(engine::Node* node, const std::string& file) {
        return static_cast<int>(particlesOf(node, file).size());
    }
    static engine::ParticleSystem* firstParticle(engine::Node* node, const std::string& file) {
        const std::vector<engine::ParticleSystem*> found = particlesOf(node, file);
        return found.empty() ? nullptr : found.front();
    }
    /// Dress particles on the page: the two bursts at the point, plus the path sparkle on the layout.
    int rewardParticles() const {
        return particlesOn(page, "particles/head002.plist") + particlesOn(page, "particles/change02.plist");
    }
    bool nextShown() const { return page->_nextButton->getUserString() == PBase::kMarkVisible; }
    int litStars() const { return page->getStarProgressBar()->getLitCount(); }
    /// How often a file of the key started.
    static int started(const std::string& key) { return static_cast<int>(testsupport::startedCount(filesOf(key))); }
    /// The world centre of the node's content.
    static Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    /// Whether the page shows the stars dialog.
    bool starsDialogShown() const {
        for (engine::Node* child : page->getChildren())
            if (auto* layout = dynamic_cast<GXLayerJson*>(child))
                if (layout->getJsonFileName() == PBase::kStarsLayoutFile) return true;
        return false;
    }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    P001Probe* page = nullptr;
};

}  // namespace p001test
