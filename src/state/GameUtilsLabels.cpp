/*
 * Copies labels, fills them from the message table, starts particles and sounds, and runs the
 * opening count-down. Text lookups go through messageOf, and a key without a message leaves the
 * label's text as it was. copyLabel attaches its copy itself, while cloneTTFLabel hands back a
 * label that the caller still has to place and add. The count-down lives in a temporary sprite
 * whose action sequence changes the pictures, reports the end and removes the sprite.
 */
#include <array>
#include <string>
#include <vector>

#include "app/Common.h"
#include "config/ConfigDataTemplate.h"
#include "config/ConfigLanguageSetting.h"
#include "config/MessageTemplate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"
#include "state/ParticleSystemQuadEx.h"
#include "ui/Interaction.h"

using engine::Label;
using engine::Node;

namespace {

/// The message of the key, or null when the table has none.
const std::string* messageOf(const std::string& key) {
    const MessageTemplate* row = ConfigDataTemplate<MessageTemplate>::find(key);
    // Points into the table's row, so callers use it at once and do not keep it.
    return row ? &row->text : nullptr;
}

// The comparison is exact and case-sensitive; other words get the thinnest outline, 4.
int ratingOutlineWidth(const std::string& word) {
    if (word == "perfect") return 8;
    if (word == "great") return 6;
    if (word == "good") return 5;
    return 4;
}

/// No outline for the engine.
constexpr int kNoOutline = -1;
constexpr int kChineseLanguage = 1;
constexpr const char* kChineseSystemFont = "fonts/system.ttf";

struct CountDownStep {
    const char* picture;
    const char* sound;
};
// Played in this order, one entry a second. playBeginNum loads the first picture ahead of the
// sequence.
constexpr std::array<CountDownStep, 4> kCountDown{{
    {"game/k01_ui/count/num3.png", "Common:020"},
    {"game/k01_ui/count/num2.png", "Common:019"},
    {"game/k01_ui/count/num1.png", "Common:018"},
    {"game/k01_ui/count/go.png", "Common:021"},
}};
constexpr float kCountDownSecond = 1.0f;
constexpr float kCountDownHiddenScale = 0.01f;
constexpr int kCountDownZOrder = 999;

}  // namespace

// Does nothing if the named child is missing or is no Label. The position is taken over as it
// stands, so the copy matches on screen only where both parents' spaces agree. Each call adds
// another copy under the same name.
void GameUtils::copyLabel(Node* sourceParent, Node* targetParent, const std::string& name,
                          const engine::Color3B& color) {
    if (!sourceParent || !targetParent) return;
    const auto* source = dynamic_cast<const Label*>(sourceParent->getChildByName(name));
    if (!source) return;
    Label* copy = Label::create();
    copy->setName(name);
    copy->setAnchorPoint(source->getAnchorPoint());
    copy->setScaleX(source->getScaleX());
    copy->setScaleY(source->getScaleY());
    copy->setPosition(source->getPosition());
    copy->setLocalZOrder(source->getLocalZOrder());
    copy->setHorizontalAlignment(source->getHorizontalAlignment());
    copy->setVerticalAlignment(source->getVerticalAlignment());
    copy->setTTFConfig(source->getTTFConfig());
    copy->setString(source->getString());
    copy->setSystemFontName(source->getSystemFontName());
    copy->setSystemFontSize(source->getSystemFontSize());
    // The colour is the caller's, not the source's.
    copy->setColor(color);
    targetParent->addChild(copy, copy->getLocalZOrder());
}

// With fromTable, the word picks both the text and the outline: "great" looks up "common:great"
// and gets width 6. If the table lacks the key, the label's own text stays but the outline still
// follows the word. Position and anchor are not taken over.
Label* GameUtils::cloneTTFLabel(Label* label, const std::string& word, bool fromTable) {
    if (!label) return nullptr;
    std::string text = label->getString();
    if (fromTable)
        if (const std::string* message = messageOf("common:" + word)) text = *message;
    const engine::TTFConfig& config = label->getTTFConfig();
    Label* clone = Label::createWithTTF(text, config.fontFilePath, config.fontSize, label->getDimensions(),
                                        label->getHorizontalAlignment(), label->getVerticalAlignment());
    clone->setTTFConfig(config);
    clone->enableOutline(engine::Color4B::WHITE, fromTable ? ratingOutlineWidth(word) : kNoOutline);
    clone->setTextColor(label->getTextColor());
    clone->setOpacity(label->getOpacity());
    clone->setOpacityModifyRGB(label->isOpacityModifyRGB());
    clone->setBlendFunc(label->getBlendFunc());
    clone->setContentSize(label->getContentSize());
    clone->setScaleX(label->getScaleX());
    clone->setScaleY(label->getScaleY());
    clone->setRotationSkewX(label->getRotationSkewX());
    clone->setRotationSkewY(label->getRotationSkewY());
    return clone;
}

void GameUtils::setLableString(Label* label, const std::string& key) {
    if (!label) return;
    if (const std::string* message = messageOf(key)) label->setString(*message);
}

// An empty key changes nothing, not even the font. For a key without a message the font may still
// change while the text stays.
void GameUtils::setLabelTxt(Label* label, const std::string& key) {
    if (!label || key.empty()) return;
    if (ConfigLanguageSetting::instance()->getCurLanguage() == kChineseLanguage)
        label->setSystemFontName(kChineseSystemFont);
    setLableString(label, key);
}

ParticleSystemQuadEx* GameUtils::playParticle(Node* node, const char* file, const engine::Vec2& offset, int zOrder,
                                              bool withSound) {
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent) return nullptr;
    // The particle becomes a sibling of the node, so the node's position plus the offset is
    // already in the right space.
    ParticleSystemQuadEx* particle =
        playParticleToNode2(parent, file, node->getPosition() + offset, withSound, zOrder);
    // Cancels the parent's scale so the effect keeps its size: a parent at 2 gives 0.5. The
    // horizontal scale stands for both axes and must not be zero.
    if (particle) particle->setScale(1.0f / parent->getScaleX());
    return particle;
}

void GameUtils::playSound(const std::string& key) {
    // A sound that is still playing is left to finish, so quick repeated calls do not layer it.
    if (Common::sound.isPlaying(key)) return;
    Common::sound.play(key);
}

// Shows the four pictures at 1, 2, 3 and 4 seconds, then calls back and removes the sprite at 5.
// The whole chain runs on the sprite, so stopping its actions early also drops the callback.
void GameUtils::playBeginNum(Node* parent, const std::function<void()>& callback) {
    if (!parent) return;
    // Made empty and then loaded, so that a missing picture still counts down and calls back.
    GXSprite* number = GXSprite::create();
    if (!number) return;
    number->loadSpriteTexture(kCountDown[0].picture, false, true);
    const engine::Vec2 origin = Common::getVisibleOrigin();
    const engine::Size visible = Common::getVisibleSize();
    number->setPosition(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    parent->addChild(number, kCountDownZOrder);
    // Leaves the picture practically unseen during the first second, until its step shows it.
    number->setScale(kCountDownHiddenScale);

    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t index = 0; index < kCountDown.size(); ++index) {
        steps.push_back(engine::DelayTime::create(kCountDownSecond));
        steps.push_back(engine::CallFunc::create([number, index]() {
            Common::sound.play(kCountDown[index].sound);
            if (index > 0) {
                // Back to the tiny scale before the picture changes, so each one is brought in
                // from the same state as the first.
                number->setScale(kCountDownHiddenScale);
                number->loadSpriteTexture(kCountDown[index].picture, false, true);
            }
            Interaction::showDefault(number, 0);
        }));
    }
    steps.push_back(engine::DelayTime::create(kCountDownSecond));
    // An empty callback is left out, since calling an empty std::function throws. It comes before
    // the removal, so the sprite is still attached when it runs.
    if (callback) steps.push_back(engine::CallFunc::create(callback));
    steps.push_back(engine::RemoveSelf::create(true));
    number->runAction(engine::Sequence::create(steps));
}
