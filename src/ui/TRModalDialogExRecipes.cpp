/*
 * Keeps the show and close animations in two constant tables and finds a row by its kind. The rows
 * capture nothing: whatever differs between dialogs reaches them through the pose. Their functions
 * build new actions on each call, so no action is shared between two runs. In a show the
 * preparation sets the starting pose and the steps lead to the rest pose; a close leads away from
 * it.
 */
#include "ui/TRModalDialogExRecipes.h"

#include <array>

#include "app/Common.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"

namespace dialogrecipes {

namespace {

using engine::FiniteTimeAction;
using engine::Node;
using engine::Vec2;
using Steps = std::vector<FiniteTimeAction*>;

FiniteTimeAction* scaleOut(float duration, float scaleX, float scaleY) {
    return engine::EaseOut::create(engine::ScaleTo::create(duration, scaleX, scaleY), 1.0f);
}
FiniteTimeAction* scaleOut(float duration, float scale) { return scaleOut(duration, scale, scale); }
FiniteTimeAction* scaleIn(float duration, float scale) {
    return engine::EaseIn::create(engine::ScaleTo::create(duration, scale), 1.0f);
}
FiniteTimeAction* sineScaleIn(float duration, float scaleX, float scaleY) {
    return engine::EaseSineIn::create(engine::ScaleTo::create(duration, scaleX, scaleY));
}
FiniteTimeAction* sineScaleOut(float duration, float scaleX, float scaleY) {
    return engine::EaseSineOut::create(engine::ScaleTo::create(duration, scaleX, scaleY));
}
FiniteTimeAction* sineMoveTo(float duration, const Vec2& position) {
    return engine::EaseSineOut::create(engine::MoveTo::create(duration, position));
}
FiniteTimeAction* sineMoveBy(float duration, const Vec2& delta) {
    return engine::EaseSineOut::create(engine::MoveBy::create(duration, delta));
}
// First in each show's steps, after the preparation, so the content appears in its starting pose
// and not at rest.
FiniteTimeAction* show() { return engine::Show::create(); }
FiniteTimeAction* hide() { return engine::Hide::create(); }

/// Just above the top of the window, and just below its bottom.
Vec2 aboveWindow(const ContentPose& p) { return Vec2(p.position.x, p.windowHeight + p.height / 2.0f + 10.0f); }
// With a centred anchor and a height of 400, y is -200 - 10 = -210, which puts the top edge 10
// below the window. In a window 640 high the place above is y = 640 + 200 + 10 = 850, with the
// bottom edge at 650.
Vec2 belowWindow(const ContentPose& p) { return Vec2(p.position.x, -p.height / 2.0f - 10.0f); }

// Closes start with this, so that their steps leave from the rest scale even when a show was cut
// off halfway.
void restScale(Node* node, const ContentPose& p) { node->setScale(p.scale); }

// The kind of row 0 in both tables; rows must stay in kind order without gaps.
constexpr int kFirstKind = 3;

// Columns are mask duration, fade duration, fade delay, preparation and steps. The fade delay
// stays 0 here because the dialog passes its own zero delay on a show. A preparation may be null,
// but steps must be set, as the dialog calls them unchecked. Kind 10 can silence the popup sound
// because the dialog starts it before the preparation.
const std::array<Recipe, 8> kShowRecipes = {{
    // 3: a small pop from the current size.
    {0.3f, 0.3f, 0.0f, nullptr,
     [](const ContentPose& p) { return Steps{show(), scaleOut(0.15f, p.scale * 1.1f), scaleOut(0.15f, p.scale)}; }},
    // 4: a small pop from nothing.
    {-1.0f, 0.0f, 0.0f, [](Node* node, const ContentPose&) { node->setScale(0.0f); },
     [](const ContentPose& p) { return Steps{show(), scaleOut(0.25f, p.scale * 1.1f), scaleOut(0.25f, p.scale)}; }},
    // 5: shrinks in from one and a half times.
    {0.2f, 0.2f, 0.0f, [](Node* node, const ContentPose& p) { node->setScale(p.scale * 1.5f); },
     [](const ContentPose& p) { return Steps{show(), scaleOut(0.2f, p.scale)}; }},
    // 6: drops in from above the window.
    {-1.0f, 0.0f, 0.0f,
     [](Node* node, const ContentPose& p) {
         node->setPosition(aboveWindow(p));
         restScale(node, p);
     },
     [](const ContentPose& p) {
         // Overshoots by 50 and settles back: with a rest y of 320 it falls to 270 in 0.3 s and
         // rises to 320 in 0.2 s. The pose still holds the rest position, as it was read before
         // the preparation moved the node.
         return Steps{show(), sineMoveTo(0.3f, p.position - Vec2(0.0f, 50.0f)), sineMoveBy(0.2f, Vec2(0.0f, 50.0f))};
     }},
    // 7: rises from below the window.
    {-1.0f, 0.0f, 0.0f,
     [](Node* node, const ContentPose& p) {
         node->setPosition(belowWindow(p));
         restScale(node, p);
     },
     [](const ContentPose& p) {
         // The mirror of kind 6: a rest y of 320 is passed up to 370, then regained.
         return Steps{show(), sineMoveTo(0.3f, p.position + Vec2(0.0f, 50.0f)), sineMoveBy(0.2f, Vec2(0.0f, -50.0f))};
     }},
    // 8: unfolds from a flat line.
    {0.4f, 0.4f, 0.0f, [](Node* node, const ContentPose& p) { node->setScale(p.scale * 0.3f, p.scale * 0.05f); },
     [](const ContentPose& p) {
         // Width and height grow from 0.3 and 0.05 of the rest scale to 0.9 and 0.2, then to full
         // size. The times add up to 0.23 + 0.17 = 0.4 s, the length of the fade.
         return Steps{show(), sineScaleIn(0.23f, p.scale * 0.9f, p.scale * 0.2f),
                      sineScaleOut(0.17f, p.scale, p.scale)};
     }},
    // 9: only fades in.
    {0.5f, 0.5f, 0.0f, nullptr, [](const ContentPose&) { return Steps{show(), engine::DelayTime::create(0.5f)}; }},
    // 10: there at once, and silent.
    {-1.0f, 0.0f, 0.0f, [](Node*, const ContentPose&) { Common::sound.stop(kPopupSound); },
     [](const ContentPose&) { return Steps{show()}; }},
}};

// The mask duration is -1 throughout, since a close does not read it. Where a row hides the
// content, that is its last step, so the motion before it stays visible.
const std::array<Recipe, 8> kCloseRecipes = {{
    // 3
    {-1.0f, 0.3f, 0.0f, restScale,
     [](const ContentPose& p) { return Steps{scaleIn(0.15f, p.scale * 1.1f), scaleIn(0.15f, p.scale), hide()}; }},
    // 4
    {-1.0f, 0.5f, 0.0f, restScale,
     [](const ContentPose& p) { return Steps{scaleIn(0.15f, p.scale * 1.1f), scaleIn(0.15f, 0.0f), hide()}; }},
    // 5
    {-1.0f, 0.2f, 0.0f, restScale, [](const ContentPose& p) { return Steps{scaleIn(0.2f, p.scale * 1.5f), hide()}; }},
    // 6: up and out through the top.
    {-1.0f, 0.0f, 0.0f, restScale,
     [](const ContentPose& p) {
         // Dips 50 first, then leaves for an absolute place, so the dip does not change where it
         // ends.
         return Steps{show(), sineMoveBy(0.2f, Vec2(0.0f, -50.0f)), sineMoveTo(0.3f, aboveWindow(p))};
     }},
    // 7: down and out through the bottom.
    {-1.0f, 0.0f, 0.0f, restScale,
     [](const ContentPose& p) {
         // Lifts 50 before it sinks, the reverse of kind 6.
         return Steps{show(), sineMoveBy(0.2f, Vec2(0.0f, 50.0f)), sineMoveTo(0.3f, belowWindow(p))};
     }},
    // 8: folds to a flat line.
    {-1.0f, 0.4f, 0.0f, restScale,
     [](const ContentPose& p) {
         // Runs the unfolding backwards with its two times swapped: 0.17 + 0.23 = 0.4 s, again the
         // length of the fade.
         return Steps{show(), sineScaleIn(0.17f, p.scale * 0.9f, p.scale * 0.2f),
                      sineScaleOut(0.23f, p.scale * 0.3f, p.scale * 0.05f)};
     }},
    // 9
    {-1.0f, 0.5f, 0.0f, restScale, [](const ContentPose&) { return Steps{engine::DelayTime::create(0.5f), hide()}; }},
    // 10
    {-1.0f, 0.0f, 0.0f, [](Node*, const ContentPose&) { Common::sound.stop(kCloseSound); },
     [](const ContentPose&) { return Steps{hide()}; }},
}};

// Kind 3 gives index 0 and kind 10 index 7; kinds 2 and 11 give -1 and 8 and so null. The index is
// tested while signed, because -1 as a size_t would be a huge number. The result points into a
// constant table, so callers must not delete it.
const Recipe* recipeOf(const std::array<Recipe, 8>& recipes, int kind) {
    const int index = kind - kFirstKind;
    return index >= 0 && index < static_cast<int>(recipes.size()) ? &recipes[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

const Recipe* showRecipe(int kind) { return recipeOf(kShowRecipes, kind); }
const Recipe* closeRecipe(int kind) { return recipeOf(kCloseRecipes, kind); }

}  // namespace dialogrecipes
