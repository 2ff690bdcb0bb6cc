#pragma once
// The dress-up room on the generated stand-ins (the room, the characters, the shell, the pickers' icons and
// the sounds), its particles told apart by their counts, and a fake restaurant page to return to.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DressUpArt.h"
#include "PageProbes.h"
#include "PlaceholderArt.h"
#include "app/LoadingFixture.h"
#include "app/PBase.h"
#include "audio/SoundTemplate.h"
#include "characters/Model.h"
#include "config/ModelConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/files/FileUtils.h"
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
#include "support/ImageFixtures.h"
#include "support/SoundFixtures.h"
#include "support/SoundLog.h"
#include "support/TestApp.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/StarProgressBar.h"
#include "ui/VScrollLayer.h"

namespace p001test {

using engine::Vec2;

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

namespace art = placeholderart::dressup;

const Vec2 kHeroinePlace(art::kHeroineX, art::kFloorY);

/// The particles the room plays, each told apart by its particle count.
inline const std::vector<std::string>& particleFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all(std::begin(art::kParticleFiles), std::end(art::kParticleFiles));
        all.push_back("particles/character.plist");
        return all;
    }();
    return files;
}
inline int particleCountOf(const std::string& file) {
    for (size_t i = 0; i < particleFiles().size(); ++i)
        if (particleFiles()[i] == file) return 100 + static_cast<int>(i);
    return -1;
}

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

    /// A flat picture in place of the stand-in or beside them.
    void picture(const std::string& file, int width, int height, uint8_t alpha = 255) const {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 90, 160, 220, alpha)));
    }

    /// The stand-ins, with the room's particles marked by their counts.
    void writeArt() const {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "pickers", "dressup"});
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const std::string& file : particleFiles()) {
            engine::ValueMap emitter = files->getValueMapFromFile(app.assetsPath() + file);
            emitter["maxParticles"] = engine::Value(particleCountOf(file));
            files->writeToFile(emitter, app.assetsPath() + file);
        }
    }

    /// Every file of the key's row.
    static std::vector<std::string> filesOf(const std::string& key) { return pagetest::soundFilesOf(key); }

    /// A new room page in a new running scene.
    P001Probe* enter() {
        page = P001Probe::create();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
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
    bool starsDialogShown() const { return pagetest::showsStarsDialog(page); }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    P001Probe* page = nullptr;
};

}  // namespace p001test
