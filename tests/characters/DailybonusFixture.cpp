/*
 * Builds the world a daily bonus needs: a scripted Java host, small generated pictures and
 * layouts, and a running scene with a page, a scene layout and a heart counter. The constructor
 * writes the assets before it creates the nodes that load them, and leaves the network off. A test
 * may rewrite the bonus layout or switch the network on, then calls openBonus(), which wires a
 * ScriptedBonus and shows it. The lookup helpers then find its parts by name in the live node
 * tree.
 */
#include "characters/DailybonusFixture.h"

#include <cstdio>

#include "app/trkit/TRModalDialog.h"
#include "characters/Heart.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "java/JavaBridge.h"
#include "state/GameSaveData.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "ui/TRModalDialogEx.h"

namespace dailybonustest {

namespace {

using testsupport::LayoutObject;
using testsupport::sprite;

// Links the "reward" node to its position track: the same tag goes into the node and into the
// track written for "animation0".
constexpr int kRewardActionTag = 7;

// Expects a format with a single int conversion, so "day%03d" with 4 gives "day004". Text beyond
// 31 characters would be cut off.
std::string numbered(const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

void picture(const testsupport::TestApp& app, const std::string& file, int size) {
    app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(size, size, 220, 90, 60, 255)));
}

/// Adds the object unless the test leaves its name out.
void addPart(LayoutObject& parent, const LayoutObject& object, const std::string& name, const BonusLayoutParts& parts) {
    // An empty `missing` leaves nothing out, because no object here has an empty name.
    if (name != parts.missing) parent.child(object);
}

}  // namespace

// Records the list before choosing, so the size of `lists` counts the draws, scripted or random. A
// scripted reward is returned even when the offered list does not hold it.
std::string ScriptedBonus::drawReward(const std::vector<std::string>& rewards) {
    lists.push_back(rewards);
    if (script.empty()) return Dailybonus::drawReward(rewards);
    std::string reward = script.front();
    script.pop_front();
    return reward;
}

DailybonusTest::DailybonusTest() {
    // Installed first, so that everything created below already finds the test host.
    engine::setJavaHost(&host);
    host.setNetworkAvailable(false);
    picture(app, "pics/box.png", 80);
    picture(app, "pics/gift.png", 50);
    picture(app, "pics/button.png", 60);
    picture(app, "game/02_main/heart.png", 10);
    // One picture for each reward a test can draw, stored under the reward's own name.
    for (const char* reward : {"star01", "star02", "star03", "star04", "p002_deco_7", "mirra_hair_11", "mirra_dress_14",
                               "mirra_apron_8"})
        picture(app, std::string("game/01_common/dailybonus/") + reward + ".png", 40);
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, "particles/starEnd001.plist");
    testsupport::writeEmitter(app, "particles/magic.plist");
    writeBonusLayout({});

    LayoutObject getNew = testsupport::panel("getnew").size(400, 300);
    for (int i = 0; i < 3; ++i)
        getNew.child(sprite(numbered("icon_%d", i), "pics/gift.png").position(100 + 100 * i, 150).anchor(0.5, 0.5));
    app.writeAsset("game/json/getnew02.json", testsupport::layoutFile(getNew));
    app.writeAsset("game/json/mainscene.json",
                   testsupport::layoutFile(testsupport::panel("scene").size(1363, 768).child(
                       testsupport::panel(kHeartNode).position(900, 600))));
    app.writeAsset("game/json/sroll_double.json",
                   testsupport::layoutFile(testsupport::panel("root").child(
                       testsupport::panel("star_bar_layer").child(testsupport::text("star_lbl", "")))));

    scene = engine::Scene::create();
    page = engine::Layer::create();
    // The offset makes page and world coordinates differ, so a position that was not converted
    // between them shows up in the tests.
    page->setPosition(30, 20);
    scene->addChild(page);
    mainScene = GXLayerJson::create("game/json/mainscene.json");
    page->addChild(mainScene);
    heart = Heart::create();
    heart->setPosition(kHeartPosition);
    page->addChild(heart, kHeartZOrder);
    GameSaveData::getInstance()->setSceneHeartNode(heart);
    app.runScene(scene);
}

// `host` is a member and dies after this body, so the global pointer to it is cleared here.
DailybonusTest::~DailybonusTest() { engine::setJavaHost(nullptr); }

// Takes effect for bonuses created afterwards. A gift is a child of its box, so leaving out
// "day004" drops "day004_gift" too, and leaving out "reward" drops "reward_s".
void DailybonusTest::writeBonusLayout(const BonusLayoutParts& parts) const {
    LayoutObject root = testsupport::panel("dialog").size(800, 500);
    for (int day = 1; day <= 7; ++day) {
        const std::string name = numbered("day%03d", day);
        LayoutObject box = sprite(name, "pics/box.png").position(100 * day, 300).anchor(0.5, 0.5);
        addPart(box, sprite(name + "_gift", "pics/gift.png").position(40, 40).anchor(0.5, 0.5), name + "_gift", parts);
        addPart(root, box, name, parts);
    }
    LayoutObject reward = testsupport::panel("reward").position(400, 220).number("ActionTag", kRewardActionTag);
    addPart(reward, sprite("reward_s", "pics/gift.png"), "reward_s", parts);
    addPart(root, reward, "reward", parts);
    for (int number = 1; number <= 8; ++number) {
        const std::string name = numbered("Text_%d", number);
        // Only the first label gets a real position. The others stay at (0, 0), so their places in
        // the strip have to come from the dialog itself.
        addPart(root, testsupport::text(name, "?").position(number == 1 ? 100 : 0, number == 1 ? 100 : 0), name, parts);
    }
    if (parts.oneMore) root.child(sprite("onemore", "pics/button.png").position(300, 40).anchor(0.5, 0.5));
    if (parts.close) root.child(sprite("close", "pics/button.png").position(500, 40).anchor(0.5, 0.5));
    app.writeAsset("game/json/dailybonus02.json",
                   testsupport::layoutFile(root, 30, 1.0, {{"animation0", 0, 12}},
                                           {testsupport::positionTrack(kRewardActionTag, {{0, 400, 220}, {12, 400, 230}})}));
}

ScriptedBonus* DailybonusTest::openBonus(const std::vector<std::string>& script) {
    auto* bonus = engine::createAutoreleased<ScriptedBonus>();
    EXPECT_NE(bonus, nullptr);
    // A plain null return lets the calling test decide whether to stop; the failure is already
    // recorded.
    if (!bonus) return nullptr;
    bonus->script.assign(script.begin(), script.end());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Takes the page's offset off the window's centre, so the bonus stands in the middle of the
    // window and not of the page.
    bonus->setPosition(window.width / 2 - 30, window.height / 2 - 20);
    page->addChild(bonus, kBonusZOrder);
    bonus->setMainScene(mainScene);
    bonus->setDecoEndPos(kDecoEndPos);
    bonus->setMainHeart(heart);
    bonus->setCloseCallBackDone([this] { ++closes; });
    // Shown only after the targets and the close callback are set, so the dialog never runs half
    // wired. The step below lets it come to rest.
    bonus->showDialog();
    app.step(0.8);
    return bonus;
}

// Null once the modal dialog has removed itself. spriteOf() and labelOf() use the result unchecked
// and giftOf() goes through spriteOf(), so all three need the dialog to be up.
GXLayerJson* DailybonusTest::layoutOf(const Dailybonus* bonus) const {
    for (engine::Node* child : bonus->getChildren())
        if (auto* modal = dynamic_cast<TRModalDialogEx*>(child)) return dynamic_cast<GXLayerJson*>(modal->getContentNode());
    return nullptr;
}

GXSprite* DailybonusTest::giftOf(const Dailybonus* bonus, int day) const {
    const std::string name = numbered("day%03d", day);
    return dynamic_cast<GXSprite*>(spriteOf(bonus, name)->getChildByName(name + "_gift"));
}

GXSprite* DailybonusTest::spriteOf(const Dailybonus* bonus, const std::string& name) const {
    return layoutOf(bonus)->getSubSprite(name);
}

engine::Label* DailybonusTest::labelOf(const Dailybonus* bonus, int number) const {
    return layoutOf(bonus)->getSubLabel(numbered("Text_%d", number));
}

// Looks among the scene's direct children. The bonus's own modal dialog sits deeper, under the
// bonus on the page, and so cannot be taken for this one.
GXLayerJson* DailybonusTest::getNewLayout() const {
    for (engine::Node* child : scene->getChildren())
        if (auto* dialog = dynamic_cast<TRModalDialog*>(child))
            if (auto* layout = dynamic_cast<GXLayerJson*>(dialog->getContentNode())) return layout;
    return nullptr;
}

void DailybonusTest::openBox(const Dailybonus* bonus, int day) {
    app.tapNode(giftOf(bonus, day));
    // Outlasts the 0.2 s of "animation0" by 0.1 s, which counts towards the later timings of the
    // tests.
    app.step(0.3);
}

int DailybonusTest::savedHearts() const { return GameSaveData::getInstance()->getGameHeartCnt(); }

int DailybonusTest::loginDays() const { return GameSaveData::getInstance()->getLoginDays(); }

engine::Vec2 DailybonusTest::worldOf(const engine::Node* node) {
    // A node's position is relative to its parent, so the parent converts it and the node must
    // have one. The heart at (200, 700) on the page at (30, 20) comes out at (230, 720).
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace dailybonustest
