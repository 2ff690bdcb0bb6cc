#pragma once
// A running page with the layouts, pictures and message rows of the restaurant's small dialogs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/CharacterDialog.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/TestApp.h"
#include "ui/TRModalDialogEx.h"

namespace dialogtest {

using engine::Vec2;

/// The texts of the three message rows.
constexpr const char* kLeaveText = "Send the guest home?";
constexpr const char* kNochairText = "Every seat is taken.";
constexpr const char* kNochair02Text = "Open one more desk?";

/// Which parts a fixture layout has.
struct LayoutParts {
    bool text = true;
    std::vector<std::string> buttons;
    bool picture = false;
};

/// Layouts are 400 x 300 panels: the label "text" at (200, 250), the buttons along y = 60 from x = 100 in
/// steps of 200, both 80 x 80, and the picture "pic" at (200, 160), hidden, at scale 0.5. The dialogs stand
/// at the window centre, so a layout covers (481.5, 234) .. (881.5, 534).
class CharacterDialogTest : public ::testing::Test {
protected:
    /// A window point outside every layout.
    const Vec2 kOutside{100.0f, 100.0f};

    CharacterDialogTest() {
        engine::Application::setSystemLanguage(engine::LanguageType::ENGLISH);
        picture("pics/panel.png", 400, 300);
        picture("pics/button.png", 80, 80);
        // Sizes tell the chair pictures apart.
        for (int chair = 1; chair <= 3; ++chair)
            picture("game/02_main/chair/00" + std::to_string(chair) + ".png", 20 + 10 * chair, 20 + 10 * chair);
        app.writeAsset("configXml/MessageTemplate.xml",
                       std::string("<XML_TABLE>") + row("leave:text", kLeaveText) + row("nochair:text", kNochairText) +
                           row("nochair02:text", kNochair02Text) + "</XML_TABLE>");
        writeLayout("game/json/leave.json", {true, {"cancel_0", "cancel"}});
        writeLayout("game/json/nochair.json", {true, {"cancel"}});
        writeLayout("game/json/nochair02.json", {true, {"yes", "no"}, true});

        scene = engine::Scene::create();
        page = engine::Layer::create();
        scene->addChild(page);
        app.runScene(scene);
    }

    void writeLayout(const std::string& file, const LayoutParts& parts) {
        using testsupport::sprite;
        testsupport::LayoutObject root = testsupport::panel("dialog").size(400, 300);
        root.child(sprite("panel", "pics/panel.png").size(400, 300));
        if (parts.text) root.child(testsupport::text("text", "editor text").position(200, 250).anchor(0.5, 0.5));
        for (size_t i = 0; i < parts.buttons.size(); ++i)
            root.child(sprite(parts.buttons[i], "pics/button.png").position(100.0 + 200.0 * i, 60).anchor(0.5, 0.5));
        if (parts.picture)
            root.child(sprite("pic", "pics/button.png")
                           .position(200, 160)
                           .anchor(0.5, 0.5)
                           .scaleXY("Scale", 0.5, 0.5)
                           .flag("VisibleForFrame", false));
        app.writeAsset(file, testsupport::layoutFile(root));
    }

    /// Puts a made dialog at the window centre on the page, as the page base does.
    CharacterDialog* place(CharacterDialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        dialog->setPosition(Vec2(window.width / 2, window.height / 2));
        page->addChild(dialog, 1200);
        return dialog;
    }

    /// The dialog's modal wrapper, or null once it has removed itself.
    static TRModalDialogEx* modalOf(const CharacterDialog* dialog) {
        return dialog->getChildren().empty() ? nullptr : dynamic_cast<TRModalDialogEx*>(dialog->getChildren().front());
    }
    static GXLayerJson* layoutOf(const CharacterDialog* dialog) {
        return dynamic_cast<GXLayerJson*>(modalOf(dialog)->getContentNode());
    }
    static GXSprite* buttonOf(const CharacterDialog* dialog, const std::string& name) {
        return layoutOf(dialog)->getSubSprite(name);
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    engine::Layer* page = nullptr;

private:
    void picture(const std::string& file, int width, int height) {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 200, 120, 40, 255)));
    }
    static std::string row(const char* key, const char* text) {
        return std::string("<MessageTemplate Key=\"") + key + "\" Text=\"" + text + "\"/>";
    }
};

}  // namespace dialogtest
