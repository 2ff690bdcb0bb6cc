/*
 * Floats one or more copies of a signed number up from a node, each fading as it rises and then
 * removing itself. The labels become children of the node's parent, so they don't follow the node
 * once placed. They are all created at once but hidden, and each one's own sequence delays its
 * appearance so that they show one after another.
 */
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/nodes/labels/Label.h"
#include "ui/Interaction.h"
#include "ui/InteractionSteps.h"

using namespace engine;
using namespace interaction;

namespace {

/// How one kind of score label looks and floats away.
struct ScoreLook {
    // Used for TrueType fonts only; a bitmap font is created without a size.
    float fontSize;
    int zOrder;
    /// Seconds between the labels.
    float spacing;
};
constexpr ScoreLook kLooks[] = {{30.0f, 99999999, 0.35f}, {36.0f, 10000, 1.5f}};

bool isBitmapFont(const std::string& font) {
    const std::string extension = ".fnt";
    // The length check comes first because the subtraction is unsigned and would wrap for names
    // shorter than four characters. The comparison is case-sensitive, so "a.FNT" is treated as
    // TrueType.
    return font.size() >= extension.size() && font.compare(font.size() - extension.size(), extension.size(),
                                                           extension) == 0;
}

Label* scoreLabel(TRAniTypeScore kind, const std::string& font, const std::string& text) {
    if (isBitmapFont(font)) {
        Label* label = Label::createWithBMFont(font, text, TextHAlignment::LEFT);
        // Bitmap fonts take no text colour or outline; the node colour tints their pictures.
        if (kind == 0) label->setColor(Color3B(255, 255, 0));
        return label;
    }
    Label* label = Label::createWithTTF(text, font, kLooks[kind].fontSize, Size::ZERO, TextHAlignment::LEFT);
    if (kind == 0) {
        label->setTextColor(Color4B(255, 255, 0, 255));
        label->enableOutline(Color4B(255, 125, 74, 255), 2);
    }
    return label;
}

/// What a label does once it shows: kind 0 rises 50 while fading, kind 1 rises 30 and 30 more while fading.
std::vector<FiniteTimeAction*> floating(TRAniTypeScore kind) {
    if (kind == 0) return {Spawn::create(MoveBy::create(0.5f, Vec2(0.0f, 50.0f)), FadeTo::create(0.5f, 30))};
    // Kind 1 lives for 2 s at a spacing of 1.5 s, so neighbouring labels overlap for 0.5 s; kind 0
    // overlaps for 0.5 - 0.35 = 0.15 s.
    return {MoveBy::create(1.0f, Vec2(0.0f, 30.0f)),
            Spawn::create(MoveBy::create(1.0f, Vec2(0.0f, 30.0f)), FadeTo::create(1.0f, 30))};
}

}  // namespace

void Interaction::score(Node* node, TRAniTypeScore kind, const Vec2& offset, const std::string& font, int value,
                        int count, CallFunc* callback) {
    // The parent is required because it receives the labels, and the kind indexes kLooks.
    if (!node || !node->getParent() || kind < 0 || kind > 1) return;
    // Only positive values need a sign added: 5 gives "+5", 0 gives "0" and -3 gives "-3".
    const std::string text = (value > 0 ? "+" : "") + std::to_string(value);
    FiniteTimeAction* onShow = orNothing(callback);
    for (int i = 0; i < count; ++i) {
        Label* label = scoreLabel(kind, font, text);
        label->setPosition(node->getPosition() + offset);
        label->setScale(0.8f);
        label->setVisible(false);
        node->getParent()->addChild(label, kLooks[kind].zOrder);
        // Label i waits i spacings: the third label of kind 0 shows after 2 x 0.35 = 0.7 s. The
        // callback runs once per label, as that label appears.
        std::vector<FiniteTimeAction*> steps{DelayTime::create(kLooks[kind].spacing * static_cast<float>(i)),
                                             Show::create(), onShow};
        for (FiniteTimeAction* step : floating(kind)) steps.push_back(step);
        steps.push_back(RemoveSelf::create(true));
        label->runAction(Sequence::create(steps));
    }
}
