#pragma once
// A restaurant page with its scene layout, heart counter and a daily bonus whose draws the test chooses.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "characters/Dailybonus.h"
#include "java/TestJavaHost.h"
#include "support/TestApp.h"

namespace engine {
class Label;
class Layer;
class Node;
class Scene;
}  // namespace engine
class GXSprite;
class Heart;

namespace dailybonustest {

/// A daily bonus that hands out the scripted rewards in turn (then random ones) and records each list it
/// drew from.
class ScriptedBonus : public Dailybonus {
public:
    std::deque<std::string> script;
    std::vector<std::vector<std::string>> lists;

protected:
    std::string drawReward(const std::vector<std::string>& rewards) override;
};

/// What the test leaves out of "game/json/dailybonus02.json".
struct BonusLayoutParts {
    bool oneMore = true;
    bool close = true;
    /// A node left out ("" none).
    std::string missing;
};

/// The page stands at (30, 20) of the scene; its scene layout holds "mirra_heart_node", its heart counter
/// sits at (200, 700), z-order 7. The bonus layout is an 800 x 500 panel: boxes "day001".."day007" along
/// y = 300 from x = 100 in steps of 100, each with its gift; "Text_1" at (100, 100), the others laid out at
/// (0, 0); "reward" with "reward_s"; "onemore" and "close" along y = 40; "animation0" lasts 0.2 s.
class DailybonusTest : public ::testing::Test {
protected:
    static constexpr const char* kHeartNode = "mirra_heart_node";
    const engine::Vec2 kDecoEndPos{1000.0f, 300.0f};
    const engine::Vec2 kHeartPosition{200.0f, 700.0f};
    static constexpr int kHeartZOrder = 7;
    static constexpr int kBonusZOrder = 50;

    DailybonusTest();
    ~DailybonusTest() override;

    void writeBonusLayout(const BonusLayoutParts& parts) const;
    /// A bonus wired as the restaurant wires it, shown and at rest; its close callback counts `closes`.
    ScriptedBonus* openBonus(const std::vector<std::string>& script);

    GXLayerJson* layoutOf(const Dailybonus* bonus) const;
    GXSprite* giftOf(const Dailybonus* bonus, int day) const;
    GXSprite* spriteOf(const Dailybonus* bonus, const std::string& name) const;
    engine::Label* labelOf(const Dailybonus* bonus, int number) const;
    /// The get-new dialog's layout in the running scene, or null.
    GXLayerJson* getNewLayout() const;
    /// Taps the gift of the day, then lets "animation0" end.
    void openBox(const Dailybonus* bonus, int day);

    int savedHearts() const;
    int loginDays() const;
    static engine::Vec2 worldOf(const engine::Node* node);

    testsupport::TestApp app;
    engine::TestJavaHost host;
    engine::Scene* scene = nullptr;
    engine::Layer* page = nullptr;
    GXLayerJson* mainScene = nullptr;
    Heart* heart = nullptr;
    int closes = 0;
};

}  // namespace dailybonustest
