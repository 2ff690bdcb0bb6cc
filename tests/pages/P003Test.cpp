// The find-the-difference page: its registration, the one-shot easy/hard chooser, the white flash into the
// chosen game and the pause around photos.

#include "P003HardFixture.h"

#include <cstring>

#include "app/PLoader.h"
#include "characters/Model.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "engine/Layer.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"
#include "pages/P003.h"
#include "pages/P003Menu.h"
#include "support/SkeletonFixture.h"
#include "ui/Interaction.h"

namespace p003test {
namespace {

// Adds the whole page around the hard game, with the chooser in front. Tests call enterPage first,
// since it sets p003 and menu, which the helpers and checks then use without a test for null.
class P003PageTest : public P003HardTest {
protected:
    P003PageTest() {
        const std::string heroine = ConfigDataTemplate<ModelConfig>::find("mirra")->skeletonFile;
        app.writeAsset(heroine + ".json", skeletontest::fixtureSkeletonJson());
        app.writeAsset(heroine + ".atlas", skeletontest::fixtureAtlasText());
        // The picture goes into the skeleton's own folder: the part of the path up to and
        // including the last slash. For a path without a slash this part is empty, because npos +
        // 1 is 0.
        app.writeAsset(heroine.substr(0, heroine.rfind('/') + 1) + "fixture.png",
                       testsupport::encodePng(skeletontest::fixturePagePixels()));
        testsupport::writeSounds(app, {"P003:012", "P003:013", "Common:010"}, 0.2);
    }

    /// The registered page in a running scene, handed a text as the pet choice page does.
    P003* enterPage() {
        const PLoader* loader = PLoader::getLoader(GAME_FIND_DIFFERENCES);
        // The ASSERT macros need a function that returns void, so a failure is recorded with
        // EXPECT and handed on as null. Callers stop the test by asserting on the result.
        EXPECT_NE(loader, nullptr);
        if (!loader) return nullptr;
        // Five characters and the closing zero fill the six bytes, so a longer text needs a larger
        // array.
        char* text = new char[6];
        std::strcpy(text, "Pet_1");
        p003 = dynamic_cast<P003*>(loader->getCreateSceneSelector()(text));
        EXPECT_NE(p003, nullptr);
        if (!p003) return nullptr;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(p003);
        app.runScene(scene);
        menu = p003->getMenu();
        EXPECT_NE(menu, nullptr);
        return menu ? p003 : nullptr;
    }

    // Looks at the page's direct children only and knows the flash by its type together with its
    // z-order, 9999. The result is null when no child has both.
    engine::LayerColor* flash() const {
        for (engine::Node* child : p003->getChildren())
            if (auto* layer = dynamic_cast<engine::LayerColor*>(child))
                if (layer->getLocalZOrder() == 9999) return layer;
        return nullptr;
    }

    // Works from the node's position and not from its size, so it also gives the place of a button
    // that is still scaled to 0.
    engine::Vec2 centre(const engine::Node* node) const {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    P003* p003 = nullptr;
    P003Menu* menu = nullptr;
};

TEST_F(P003PageTest, TheChooserStandsAloneAndTakesNoTouchUntilItsButtonsHaveSpunIn) {
    ASSERT_NE(enterPage(), nullptr);
    EXPECT_EQ(PLoader::getLoader(GAME_FIND_DIFFERENCES)->getAsyncLoadSceneSelector(), nullptr);
    EXPECT_EQ(p003->getGameNumber(), GAME_FIND_DIFFERENCES);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(p003->getEasyGame()->isVisible());
    EXPECT_FALSE(p003->getHardGame()->isVisible());
    EXPECT_EQ(GameSaveData::getInstance()->getP003EasyGraphIndex(), 1);
    EXPECT_NE(menu->getLayout()->getSubNode("model"), nullptr);
    EXPECT_FALSE(menu->getLayout()->getSubNode("model")->isVisible());
    const auto& beside = menu->getLayout()->getSubNode("model")->getParent()->getChildren();
    // The layout's "model" node stays hidden, and the heroine is found as a Model among its
    // siblings.
    EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [](engine::Node* n) { return dynamic_cast<Model*>(n); }));
    auto* label = dynamic_cast<engine::Label*>(menu->getHardButton()->getChildByName("double"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), PBase::messageText("p003_menu:double"));

    for (GXSprite* button : {menu->getEasyButton(), menu->getHardButton()}) {
        EXPECT_EQ(button->getScale(), 0.0f);
        EXPECT_FALSE(button->isEnabled());
    }
    app.step(1.0);
    EXPECT_FALSE(sounded("P003:012"));
    // This tap comes 1.0 s after the entry and the next one at 2.1 s, both before the buttons are
    // enabled. If either counted, the menu would be gone and Common:010 would have sounded by the
    // checks at 2.7 s.
    app.tap(centre(menu->getEasyButton()));
    app.step(1.1);
    EXPECT_TRUE(sounded("P003:012"));
    app.tap(centre(menu->getHardButton()));
    app.step(0.6);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(sounded("Common:010"));
    for (GXSprite* button : {menu->getEasyButton(), menu->getHardButton()}) {
        EXPECT_NEAR(button->getScale(), 1.0f, 0.05f);  // breathing around 1
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(Interaction::isIdle(button));
    }
}

TEST_F(P003PageTest, APressLocksTheOtherButtonADragOffReleasesItAndAClickFlashesOnceIntoTheGame) {
    ASSERT_NE(enterPage(), nullptr);
    app.step(2.5);
    GXSprite* easy = menu->getEasyButton();
    GXSprite* hardButton = menu->getHardButton();
    // Finger 0 stays down on the easy button while finger 1 taps the hard one. The tap must do
    // nothing, because the press has disabled the other button.
    app.touchBegan(0, centre(easy));
    EXPECT_FALSE(Interaction::isIdle(easy));
    EXPECT_FALSE(hardButton->isEnabled());
    app.tap(centre(hardButton), 1);
    // The finger is lifted 300 above the button, so no click follows. The lock ends, and the
    // pressed button goes back to its idle motion.
    app.touchMoved(0, centre(easy) + engine::Vec2(0, 300));
    app.touchEnded(0, centre(easy) + engine::Vec2(0, 300));
    app.step(0.6);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(p003->getHardGame()->isVisible());
    EXPECT_TRUE(hardButton->isEnabled());
    EXPECT_TRUE(Interaction::isIdle(easy));

    app.tap(centre(hardButton));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(sounded("P003:013"));
    EXPECT_TRUE(sounded("Common:010"));
    app.step(0.3);
    // The game appears behind the full white: at 0.3 s the flash is opaque and the game still
    // hidden, at 0.5 s the game is there, at 0.8 s the flash is clear again. The game starts later
    // still, by 2.3 s.
    EXPECT_EQ(flash()->getOpacity(), 255);
    EXPECT_FALSE(p003->getHardGame()->isVisible());
    app.step(0.2);
    EXPECT_TRUE(p003->getHardGame()->isVisible());
    app.step(0.3);
    EXPECT_EQ(flash()->getOpacity(), 0);
    app.step(1.5);
    EXPECT_TRUE(p003->getHardGame()->isStarted());

    // The chooser is gone for good: its other button does nothing any more.
    app.tap(centre(easy));
    app.step(1.0);
    EXPECT_FALSE(p003->getEasyGame()->isVisible());
    EXPECT_FALSE(p003->getEasyGame()->isStarted());
}

TEST_F(P003PageTest, APhotoPausesOnlyTheVisibleGame) {
    ASSERT_NE(enterPage(), nullptr);
    app.step(2.5);
    // While the chooser is up neither game is visible, so the photo has no game to pause.
    p003->onSnapshotBefore();
    EXPECT_FALSE(p003->getEasyGame()->isPaused());
    EXPECT_FALSE(p003->getHardGame()->isPaused());
    p003->onSnapshotClosed();

    app.tap(centre(menu->getEasyButton()));
    app.step(2.5);
    ASSERT_TRUE(p003->getEasyGame()->isStarted());
    // Now the easy game is the visible one. It alone is paused, and closing the photo lets it run
    // again.
    p003->onSnapshotBefore();
    EXPECT_TRUE(p003->getEasyGame()->isPaused());
    EXPECT_FALSE(p003->getHardGame()->isPaused());
    p003->onSnapshotClosed();
    EXPECT_FALSE(p003->getEasyGame()->isPaused());
}

}  // namespace
}  // namespace p003test
