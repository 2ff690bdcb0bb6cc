#pragma once
// A running page with a small dialog layout for the modal dialog tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/trkit/ToolbarButtonTag.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/TestApp.h"

namespace dialogtest {

using engine::Vec2;

/// Layout "layouts/dialog.json": a 400 x 300 panel picture with a back button (3103) at (60, 240), a close
/// button (3104) at (340, 240), both 80 x 80, and the sprites "star1" .. "star3" along y = 80. The content
/// stands at kContentOrigin on the page, so it covers (480, 230) .. (880, 530) in the window.
class ModalDialogTest : public ::testing::Test {
protected:
    /// Where the content stands, and a window point outside it.
    const Vec2 kContentOrigin{480.0f, 230.0f};
    const Vec2 kOutside{100.0f, 100.0f};

    ModalDialogTest() {
        const auto picture = [this](const char* file, int width, int height) {
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 200, 120, 40, 255)));
        };
        picture("pics/panel.png", 400, 300);
        picture("pics/button.png", 80, 80);
        picture("pics/star.png", 40, 40);
        using testsupport::button;
        using testsupport::sprite;
        testsupport::LayoutObject root = testsupport::panel("dialog").size(400, 300);
        root.child(sprite("panel", "pics/panel.png").size(400, 300))
            .child(button("back", "pics/button.png").position(60, 240).anchor(0.5, 0.5).size(80, 80).number("Tag", 3103))
            .child(
                button("close", "pics/button.png").position(340, 240).anchor(0.5, 0.5).size(80, 80).number("Tag", 3104));
        for (int star = 1; star <= 3; ++star)
            root.child(sprite("star" + std::to_string(star), "pics/star.png").position(100.0 * star, 80).anchor(0.5, 0.5));
        app.writeAsset("layouts/dialog.json", testsupport::layoutFile(root));

        scene = engine::Scene::create();
        page = engine::Layer::create();
        scene->addChild(page);
        app.runScene(scene);
    }

    /// A new content layout at kContentOrigin; its buttons record their presses ("back", "close").
    GXLayerJson* layout() {
        GXLayerJson* content = GXLayerJson::create("layouts/dialog.json");
        EXPECT_NE(content, nullptr);
        content->setPosition(kContentOrigin);
        for (const char* name : {"back", "close"})
            content->getSubButton(name)->setOnClick(
                [this, name](engine::Node*, GXTouchEvent*) { presses.push_back(name); });
        return content;
    }

    /// The world centre of a node.
    static Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    engine::Layer* page = nullptr;
    std::vector<std::string> presses;
};

}  // namespace dialogtest
