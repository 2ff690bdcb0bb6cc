// The get-new dialog: won items fly from it to their places in the restaurant.

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/Common.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Log.h"
#include "characters/Dailybonus.h"
#include "characters/DailybonusRewards.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr const char* kGetNewLayout = "game/json/getnew02.json";
constexpr const char* kAllIcons[] = {"icon_0", "icon_1", "icon_2"};
constexpr int kGiftDialogZOrder = 999999;
/// Above the dialog in the page while the icons fly.
constexpr int kFlyingAboveBonus = 999;
constexpr int kAnimationKind = 2;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyTurnDegrees = 1440.0f;
constexpr int kParticleZOrder = 999999;

/// The icons that show one or two won items, and their scale.
struct IconRow {
    std::vector<const char*> names;
    float scale;
};
// Indexed by the number of items less one: a single item uses icon_0 at full size, two use icon_1
// and icon_2 at 0.8.
const IconRow kIconRows[] = {{{"icon_0"}, 1.0f}, {{"icon_1", "icon_2"}, 0.8f}};

}  // namespace

void Dailybonus::showGetIcon(const CloseCallback& callback) {
    // Holds its own copy of the callback, since the last icon's action runs it long after this
    // method has returned. Each early exit below runs it too, so the caller is told even when
    // nothing can fly.
    const auto done = [callback] {
        if (callback) callback();
    };
    if (wonItems.empty()) {
        done();
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GXLayerJson* giftLayout = scene ? GXLayerJson::create(kGetNewLayout) : nullptr;
    if (!giftLayout) {
        engine::log("Dailybonus: %s cannot be shown; the won items stay where they are saved", kGetNewLayout);
        done();
        return;
    }
    giftLayout->setIgnoreAnchorPointForPosition(false);
    giftLayout->setAnchorPoint(Vec2(0.5f, 0.5f));
    const engine::Size size = getContentSize();
    giftLayout->setPosition(size.width * 0.5f, size.height * 0.5f);
    // All icons start hidden, because only those of the chosen row are shown below.
    for (const char* name : kAllIcons)
        if (GXSprite* icon = giftLayout->getSubSprite(name)) icon->setVisible(false);

    // Limits the count to the rows of the table. A dialog wins at most two items, one from the
    // first box and one from the one-more box.
    const size_t count = std::min<size_t>(wonItems.size(), std::size(kIconRows));
    const IconRow& row = kIconRows[count - 1];
    std::vector<GXSprite*> icons;
    for (const char* name : row.names)
        if (GXSprite* icon = giftLayout->getSubSprite(name)) icons.push_back(icon);
    // A missing icon makes the list shorter than the count, and the loops below index it up to the
    // count. In that case no dialog is made and the callback runs at once.
    TRModalDialog* giftDialog = icons.size() == count ? TRModalDialog::create(giftLayout, true) : nullptr;
    if (!giftDialog) {
        engine::log("Dailybonus: %s lacks an icon of %zu won items", kGetNewLayout, count);
        done();
        return;
    }
    scene->addChild(giftDialog, kGiftDialogZOrder);
    giftDialog->show(kAnimationKind);
    giftDialog->setKeyEscapeClose(false);

    // The page that holds the scene layout is preferred because decoEndPos is given in its space.
    // The running scene is the fallback.
    Node* flyLayer = mainScene && mainScene->getParent() ? mainScene->getParent() : scene;
    const bool decoration = std::any_of(wonItems.begin(), wonItems.begin() + count, dailybonus::isDecoration);
    Common::sound.play(decoration ? "Common:067" : "Common:066");
    for (size_t i = 0; i < count; ++i) {
        GXSprite* icon = icons[i];
        icon->setVisible(true);
        icon->setScale(row.scale);
        icon->loadSpriteTexture(dailybonus::pictureOf(wonItems[i]), false, true);
    }
    const int flyingZOrder = getLocalZOrder() + kFlyingAboveBonus;
    for (size_t i = 0; i < count; ++i) {
        // Staggers the icons: the first waits 1 s and the second 2 s. With a flight of 0.5 s, two
        // items are done after about 2.5 s.
        std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(static_cast<float>(i + 1))};
        // The first icon takes every icon out of the get-new dialog, which then closes.
        if (i == 0)
            steps.push_back(engine::CallFunc::create([icons, weakLayer = engine::WeakNode<>(flyLayer), flyingZOrder,
                                                      giftDialog] {
                // A page torn down meanwhile leaves the icons to go with the get-new dialog.
                if (Node* layer = weakLayer.get())
                    for (GXSprite* each : icons) {
                        // Has to come before the flights, whose targets are in the fly layer's
                        // space. The second icon is moved here as well, while it still waits.
                        GameUtils::layerChange(each, layer, 0.0f);
                        each->setLocalZOrder(flyingZOrder);
                    }
                // Closed only after the icons have left it, as they would otherwise vanish with
                // it.
                giftDialog->close(kAnimationKind);
            }));
        GXSprite* icon = icons[i];
        // Moves and turns at the same time: 1440 degrees are four full turns within the half
        // second. The target is worked out now, while the sequence is built, so a later move of
        // the heart node is not followed.
        steps.push_back(engine::Spawn::create(engine::MoveTo::create(kFlySeconds, targetOf(wonItems[i], flyLayer)),
                                              engine::RotateBy::create(kFlySeconds, kFlyTurnDegrees)));
        steps.push_back(engine::CallFunc::create([icon] {
            Common::sound.play("Common:062");
            GameUtils::playParticle(icon, "particles/magic.plist", Vec2::ZERO, kParticleZOrder, true);
        }));
        steps.push_back(engine::Hide::create());
        // Only the last icon carries the callback, so it runs once, after the final arrival.
        if (i + 1 == count) steps.push_back(engine::CallFunc::create(done));
        icon->runAction(engine::Sequence::create(steps));
    }
}

// Any item that is not the decoration flies to the heart node; without that node it shares the
// decoration's spot, so the flight still takes place.
Vec2 Dailybonus::targetOf(const std::string& item, Node* flyLayer) const {
    if (dailybonus::isDecoration(item)) return decoEndPos;
    const Node* heartNode = mainScene ? mainScene->getSubNode("mirra_heart_node") : nullptr;
    if (!heartNode || !heartNode->getParent()) {
        engine::log("Dailybonus: no \"mirra_heart_node\" in the restaurant; %s flies to the decoration spot",
                    item.c_str());
        return decoEndPos;
    }
    // The node's position is in its parent's space, so it goes through world space into that of
    // the fly layer.
    return flyLayer->convertToNodeSpace(heartNode->getParent()->convertToWorldSpace(heartNode->getPosition()));
}
