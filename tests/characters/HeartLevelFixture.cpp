/*
 * Writes the files that the heart and level widgets load and reads back what those widgets show.
 * SetUp writes the full set; a test may call writeAssets again with parts left out before it
 * creates a widget. The readers work on the node tree alone: labels are found by name prefix,
 * sparkles by type and flying pictures by z-order.
 */
#include "characters/HeartLevelFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "characters/RewardFlight.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXUtils.h"
#include "state/MessageRows.h"
#include "state/ParticleSystemQuadEx.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"

namespace heartleveltest {

namespace {

using testsupport::LayoutObject;

bool wanted(const WidgetAssets& assets, const std::string& name) {
    const auto& missing = assets.missingNodes;
    return std::find(missing.begin(), missing.end(), name) == missing.end();
}

/// Adds the object unless the test leaves its name out.
void addUnlessMissing(LayoutObject& parent, const WidgetAssets& assets, const LayoutObject& object,
                      const std::string& name) {
    if (wanted(assets, name)) parent.child(object);
}

}  // namespace

void WidgetScene::SetUp() {
    ModelScene::SetUp();
    // The fixed seed makes the random scatter of the flights repeat from run to run.
    std::srand(1);
    writeAssets({});
    writeSounds({"Common:008"});
}

void WidgetScene::writeAssets(const WidgetAssets& assets) const {
    LayoutObject starBar = testsupport::panel("star_bar_layer").position(100, 700);
    addUnlessMissing(starBar, assets, testsupport::text("star_lbl", "?"), "star_lbl");
    LayoutObject levelLayer = testsupport::panel("level_layer").position(300, 700);
    // HeartLevelFixture's position (10, 20) and unequal scales 2 and 3 are what LevelTest expects
    // to find again on the bar that takes this sprite's place.
    addUnlessMissing(levelLayer, assets,
                     testsupport::sprite("inside", "game/02_main/inside.png").position(10, 20).scaleXY("Scale", 2, 3),
                     "inside");
    addUnlessMissing(levelLayer, assets, testsupport::text("number_lbl", "?"), "number_lbl");
    addUnlessMissing(levelLayer, assets, testsupport::text("level_lbl", "?"), "level_lbl");
    LayoutObject root = testsupport::panel("root");
    // Leaving out a layer also leaves out the labels and sprite put into it above.
    addUnlessMissing(root, assets, starBar, "star_bar_layer");
    addUnlessMissing(root, assets, levelLayer, "level_layer");
    const std::string layout = rewardflight::kWidgetLayout;
    // SetUp has already written a layout, so a test without one needs the file deleted and not
    // just left unwritten.
    if (assets.layout)
        app.writeAsset(layout, testsupport::layoutFile(root));
    else
        std::remove((app.assetsPath() + layout).c_str());

    modeltest::writePicture(app, "game/02_main/inside.png", modeltest::kGreen);
    modeltest::writePicture(app, "game/02_main/levelflyicon.png", modeltest::kYellow);
    modeltest::writePicture(app, "game/02_main/heart.png", modeltest::kRed);
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, "particles/starEnd001.plist");
    statetest::writeMessages(app, {{"NeedLevelTxt:NeedLevelTxt", kCaption}});
}

std::string WidgetScene::labelText(engine::Node* widget, const std::string& name) {
    // The cast yields null both for a missing node and for one that is no label, and either way
    // the returned text matches no expected one.
    auto* label = dynamic_cast<engine::Label*>(GXUtils::findChildByNameStartWith(widget, name));
    return label ? label->getString() : "<no label>";
}

int WidgetScene::sparkles(engine::Node* widget) {
    const auto& children = widget->getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
        return dynamic_cast<ParticleSystemQuadEx*>(child) != nullptr;
    }));
}

std::vector<engine::Node*> WidgetScene::flying(engine::Node* widget) {
    // The pictures keep the order of the widget's children, which tests use to tell the first from
    // the last.
    std::vector<engine::Node*> rewards;
    for (engine::Node* child : widget->getChildren())
        if (child->getLocalZOrder() == rewardflight::kFlyingZOrder) rewards.push_back(child);
    return rewards;
}

void WidgetScene::expectWaiting(const std::vector<engine::Node*>& rewards, const engine::Vec2& start, float scale) {
    // An empty list passes without a check, so callers assert the number of rewards first.
    for (engine::Node* reward : rewards) {
        EXPECT_EQ(reward->getPosition(), start);
        EXPECT_FLOAT_EQ(reward->getScale(), scale);
        EXPECT_EQ(reward->getOpacity(), 0);
    }
}

engine::Node* WidgetScene::addNodeAt(const engine::Vec2& world) {
    engine::Node* node = engine::Node::create();
    node->setPosition(world);
    scene->addChild(node);
    return node;
}

}  // namespace heartleveltest
