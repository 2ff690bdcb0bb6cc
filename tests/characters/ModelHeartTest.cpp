// The heart over a guest: shown at the marker, popping in, breathing, taking taps only then, and hidden.

#include "characters/ModelFixture.h"

#include "framework/GXSprite.h"
#include "ui/Interaction.h"

using modeltest::ModelScene;

namespace {

class ModelHeartTest : public ModelScene {};

TEST_F(ModelHeartTest, ShownAtTheMarkerThenHiddenWhereItStands) {
    modeltest::writeHeroine(app);
    modeltest::writePicture(app, "pics/heart.png", modeltest::kRed, 40);
    Model* model = addModel(0);
    ASSERT_NE(model, nullptr);
    model->showClickHeart(nullptr);
    model->hideClickHeart();

    engine::Node* hud = engine::Node::create();
    hud->setPosition(100, 100);
    scene->addChild(hud);
    GXSprite* heart = GXSprite::create("pics/heart.png", true);
    ASSERT_NE(heart, nullptr);
    heart->setClickAble(true);
    hud->addChild(heart);

    model->showClickHeart(heart);
    // The row's heart place (0, 450) on the skeleton, whose root stands on the character's feet at (400, 50).
    EXPECT_EQ(heart->getParent(), hud);
    EXPECT_NEAR(heart->getPosition().x, 300.0f, 0.01f);
    EXPECT_NEAR(heart->getPosition().y, 400.0f, 0.01f);
    EXPECT_FALSE(heart->isEnabled());
    EXPECT_TRUE(Interaction::isShow(heart));
    app.step(1.5);
    EXPECT_TRUE(heart->isEnabled());
    EXPECT_TRUE(Interaction::isIdle(heart));

    int taps = 0;
    model->setOnClickHeart([&taps](engine::Node*, GXTouchEvent*) { ++taps; });
    model->onClickHeart(heart, nullptr);
    EXPECT_EQ(taps, 1);
    app.step(0.6);
    EXPECT_FALSE(heart->isVisible());
    EXPECT_EQ(heart->getParent(), hud);
    EXPECT_NEAR(heart->getPosition().x, 300.0f, 0.01f);

    // A heart the page has thrown away is not touched again.
    heart->removeFromParent();
    model->hideClickHeart();
    model->onClickHeart(nullptr, nullptr);
    EXPECT_EQ(taps, 2);
}

}  // namespace
