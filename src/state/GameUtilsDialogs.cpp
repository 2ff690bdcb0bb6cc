/*
 * Opens modal dialogs from JSON layouts, lifts the heart counter onto the scene while a video
 * offer is shown, plays the unlock effect, and shifts a layout's contents beside a node. Opening a
 * dialog goes from kind to layout, then onto the running scene, and only then are text, picture
 * and buttons filled in. Answers reach the caller through the callback, while the video buttons
 * bypass it. Lifting and returning the heart share one piece of state, the heart's user reference,
 * which holds its former parent.
 */
#include <optional>
#include <string>

#include "app/Common.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollItemsConfig.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/WeakNode.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"

using engine::Node;
using engine::Vec2;

namespace {

/// What a dialog kind opens.
struct DialogLayout {
    const char* file;
    // Name of the label inside the layout that receives the text of `messageKey`.
    const char* textLabel;
    const char* messageKey;
};

// `secondLayout` matters only for DIALOG_USE_STAR. That choice opens the same file as
// DIALOG_USE_STAR02, but the kind stays different, so the small icon is still the one filled in.
// For DIALOG_NO_STAR the network state at the moment of opening decides.
std::optional<DialogLayout> dialogLayoutOf(DialogType kind, bool secondLayout) {
    switch (kind) {
        case DIALOG_USE_STAR:
            if (secondLayout) return DialogLayout{"game/json/usestar02.json", "title003", "usestar02:title003"};
            return DialogLayout{"game/json/usestar.json", "title003", "usestar:title003"};
        case DIALOG_NO_LEVEL: return DialogLayout{"game/json/nolevel.json", "title003", "nolevel:title003"};
        case DIALOG_NO_STAR:
            if (GXUtils::isNetworkAvailable()) return DialogLayout{"game/json/nostar02.json", "text", "nostatr02:text"};
            return DialogLayout{"game/json/nostar.json", "text", "nostar:text"};
        case DIALOG_DAILY_TIPS: return DialogLayout{"game/json/dailytips.json", "title003", "dailytips:title003"};
        case DIALOG_USE_STAR02: return DialogLayout{"game/json/usestar02.json", "title003", "usestar02:title003"};
    }
    return std::nullopt;
}

constexpr const char* kHeartVideoKey = "WatchAdsGetHeart";
constexpr int kUnlockParticleZOrder = 200;
constexpr float kLockMarkLeaveSeconds = 0.3f;

// Gives null both when no child has the name and when the child is not a GXSprite, so callers
// treat either as an absent optional part.
GXSprite* directSprite(const Node* layout, const char* name) {
    return dynamic_cast<GXSprite*>(layout->getChildByName(name));
}

/// Values 0 and 4 show the item's icon or its large picture and hide the other node.
void showItemPicture(GXLayerJson* layout, DialogType kind, const std::string& key) {
    if (kind != DIALOG_USE_STAR && kind != DIALOG_USE_STAR02) return;
    const bool large = kind == DIALOG_USE_STAR02;
    if (GXSprite* other = directSprite(layout, large ? "icon" : "icon02")) other->setVisible(false);
    GXSprite* picture = directSprite(layout, large ? "icon02" : "icon");
    // The find-the-difference hint opens the dialog with an empty key: no item, no picture.
    const ScrollItemsConfig* row = ConfigDataTemplate<ScrollItemsConfig>::find(key);
    // The other node is already hidden by now; without a row, this picture keeps the state the
    // layout gave it.
    if (!picture || !row) return;
    picture->setVisible(true);
    picture->loadSpriteTexture(large ? row->imageFile : row->dragFile, false, true);
    if (large) picture->restoreSavedScale(0.0f);
}

void requestHeartVideo() {
    Common::sound.play("Common:button");
    // Clear the grant before playing, or one left from an earlier video could pass for this one.
    // Both calls must use the same key.
    GXUtils::setRewardVideoGranted(kHeartVideoKey, false);
    GXUtils::playRewardVideo(kHeartVideoKey);
}

/// The item's centre in its parent's space.
void playAtItemCentre(Node* item, const char* file) {
    Node* parent = item->getParent();
    engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, parent, kUnlockParticleZOrder);
    if (!particle) return;
    // Going through world space accounts for the item's own anchor, scale and rotation. An 80 x 40
    // item starts from its local point (40, 20).
    const engine::Size size = item->getContentSize();
    particle->setPosition(
        parent->convertToNodeSpace(item->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f))));
}

}  // namespace

// Returns without waiting for an answer, and the two unnamed nodes are unused. If the dialog
// cannot be built, the callback is not called, so callers must not count on always getting an
// answer.
void GameUtils::showDialog(DialogType kind, const std::string& key, const DialogAnswerCallback& callback, Node*,
                           Node*, bool secondLayout) {
    const std::optional<DialogLayout> chosen = dialogLayoutOf(kind, secondLayout);
    if (!chosen) {
        engine::log("GameUtils: no dialog of kind %d", static_cast<int>(kind));
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("GameUtils: no running scene for the dialog %s", chosen->file);
        return;
    }
    GXLayerJson* layout = GXLayerJson::create(chosen->file);
    if (!layout) {
        engine::log("GameUtils: dialog layout %s missing", chosen->file);
        return;
    }
    // A layer normally ignores its anchor when positioned; without this, its lower left corner
    // would land on the scene's centre.
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(Vec2(0.5f, 0.5f));
    const engine::Size sceneSize = scene->getContentSize();
    layout->setPosition(sceneSize.width * 0.5f, sceneSize.height * 0.5f);

    TRModalDialog* dialog = TRModalDialog::create(layout, true);
    if (!dialog) return;
    scene->addChild(dialog, kDialogZOrder);
    dialog->show(TRModalDialogAnimationTypeFade);
    // Keeps the escape key from closing the dialog past the cancel handler, which reports "NO" and
    // returns the heart.
    dialog->setKeyEscapeClose(false);

    if (engine::Label* text = layout->getSubLabel(chosen->textLabel)) setLableString(text, chosen->messageKey);
    showItemPicture(layout, kind, key);
    Common::sound.play("Common:popup");

    // The buttons live inside the dialog, so their callbacks may hold it.
    const auto answerWith = [dialog, key, callback](const char* sound, const char* answer, bool returnHeart) {
        // Captures by value, because `key` and `callback` are references that may be gone when a
        // button is clicked.
        return [=](Node*, GXTouchEvent*) {
            Common::sound.play(sound);
            // The caller gets its answer before the dialog is told to close, so code in the
            // callback runs with the dialog still up.
            if (callback) callback(key, answer);
            dialog->close(-1);
            if (returnHeart) setSceneHeartLifted(false);
        };
    };
    // Of the two answers, only cancel asks for the heart to go back to its parent.
    if (GXSprite* cancel = layout->getSubSprite("cancel")) cancel->setOnClick(answerWith("Common:close", "NO", true));
    if (GXSprite* sure = layout->getSubSprite("sure")) sure->setOnClick(answerWith("Common:button", "YES", false));

    if (GXSprite* watch = directSprite(layout, "watchads")) {
        layout->playAnimation("open", false, true, nullptr, nullptr);
        HVActionHelper::playBreathActionEx(watch);
        // The heart becomes a sibling of the dialog on the scene, so their z-orders decide which
        // is drawn on top.
        setSceneHeartLifted(true);
        watch->noClickMoveEffect();
        // Asking for a video neither closes the dialog nor calls the callback.
        watch->setOnClick([watch](Node*, GXTouchEvent*) {
            HVActionHelper::playBounceAction(watch, 1, false);
            requestHeartVideo();
        });
    }
    if (GXSprite* box = directSprite(layout, "box_f")) {
        box->noClickMoveEffect();
        box->setOnClick([](Node*, GXTouchEvent*) { requestHeartVideo(); });
    }
}

// Repeated calls are harmless: a second lift finds the user reference set, and a return without a
// lift finds none. A heart without a parent is left alone.
void GameUtils::setSceneHeartLifted(bool lifted) {
    Heart* heart = GameSaveData::getInstance()->getSceneHeartNode();
    if (!heart || !heart->getParent()) return;
    if (lifted) {
        // Stored only once: a parent stored again would be the scene itself, which would then hold itself.
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (heart->getUserRef() || !scene || heart->getParent() == scene) return;
        // Parent and z-order must be stored before the move, since afterwards the parent is the
        // scene and the z-order is overwritten.
        heart->setUserRef(heart->getParent());
        heart->saveCurrentZOrder();
        layerChange(heart, scene, 0.0f);
        heart->setLocalZOrder(kLiftedHeartZOrder);
        return;
    }
    auto* parent = dynamic_cast<Node*>(heart->getUserRef());
    if (!parent) return;
    // Forgetting the parent may free a parent that nothing else holds, and the counter with it.
    heart->retain();
    // Move first and clear the reference afterwards, as the reference may be all that keeps this
    // parent alive.
    layerChange(heart, parent, 0.0f);
    heart->restoreSavedZOrder();
    heart->setUserRef(nullptr);
    // Balances the retain above; the heart may be destroyed here, so don't use it afterwards.
    heart->release();
}

// The first particle plays at once if the item is visible. The lock mark then fades and slides 25
// to the right in 0.3 seconds, sets off the second particle at the item, and removes itself.
void GameUtils::playUnlockPaticles(Node* item, Node* lockMark) {
    if (!item) return;
    Common::sound.play("Common:002");
    if (item->isVisible()) playAtItemCentre(item, "particles/unlock.plist");
    if (!lockMark) return;
    lockMark->stopAllActions();
    const engine::WeakNode<> weakItem(item);
    // The item may be destroyed during the fade, hence the weak reference. The mark can be held
    // directly because the action runs on the mark itself.
    engine::CallFunc* spark = engine::CallFunc::create([lockMark, weakItem]() {
        Node* target = weakItem.get();
        // Fading to opacity 0 leaves the visible flag set, so this fails only for a mark that was
        // hidden explicitly.
        if (target && lockMark->isVisible()) playAtItemCentre(target, "particles/unlockend.plist");
    });
    // Removal must come last: it also cleans up the mark's actions, so a later step would not run.
    lockMark->runAction(engine::Sequence::create(
        engine::Spawn::create(std::vector<engine::FiniteTimeAction*>{
            engine::FadeTo::create(kLockMarkLeaveSeconds, 0),
            engine::MoveBy::create(kLockMarkLeaveSeconds, Vec2(25.0f, 0.0f))}),
        spark, engine::RemoveSelf::create(true)));
}

// Moves the layout's children, not the layout itself, so that the named sprite's position lands
// beside the node, on the side towards the window's middle.
void GameUtils::updateMenuPositionInUseStarDialog(Node* node, GXLayerJson* layout, const std::string& spriteName) {
    const GXBase* base = GXBase::convertToGXBase(node);
    if (!base || !layout) return;
    const GXSprite* sprite = layout->getSubSprite(spriteName);
    if (!sprite) return;
    // The middle of the 1363 x 768 design, rounded up across.
    constexpr float kDesignMiddleX = 682.0f;
    constexpr float kDesignMiddleY = 384.0f;
    constexpr float kBesideX = 250.0f;
    constexpr float kBesideY = 100.0f;
    const Vec2 world = base->getPositionWorld();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float halfWidth = window.width * 0.5f;
    const float halfHeight = window.height * 0.5f;
    // In a 1363 x 768 window, a node at (200, 300) gives x = 200 - 681.5 + 682 + 250 = 450.5 and y
    // = 300 - 384 + 384 + 100 = 400. A node exactly on a middle line takes the negative shift.
    const Vec2 target(world.x - halfWidth + kDesignMiddleX + (world.x < halfWidth ? kBesideX : -kBesideX),
                      world.y - halfHeight + kDesignMiddleY + (world.y < halfHeight ? kBesideY : -kBesideY));
    const Vec2 offset = sprite->getPosition() - target;
    // One shared offset keeps the children's arrangement. With the sprite at (682, 384) and the
    // target above, each child moves by (-231.5, 16).
    for (Node* child : layout->getChildren()) child->setPosition(child->getPosition() - offset);
}
