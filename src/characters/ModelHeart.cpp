// The heart that floats over a guest who has eaten.

#include "characters/Model.h"

#include "engine/actions/InstantActions.h"
#include "framework/GXSprite.h"
#include "ui/Interaction.h"

namespace {

constexpr TRAniTypeShow kPopIn = 0;
constexpr TRAniTypeIdle kSquashBreath = 2;
constexpr TRAniTypeHide kShrinkAway = 0;
/// The hide target that means where the heart stands.
const engine::Vec2 kWhereItStands(-9999.0f, -9999.0f);

}  // namespace

// Places the heart over heartMarker_, converting its world position into the parent's space; a
// heart without a parent takes the world position as it is. Touches stay off while it pops in, and
// the end step starts the idle motion and switches them on.
void Model::showClickHeart(GXSprite* heart) {
    if (!heart) return;
    // hideClickHeart() finds the heart through this reference and does nothing when it yields
    // null.
    shownHeart_.reset(heart);
    const engine::Vec2 marker = heartMarker_->getPositionWorld();
    heart->setPosition(heart->getParent() ? heart->getParent()->convertToNodeSpace(marker) : marker);
    heart->setEnabled(false, true);
    Interaction::showWithEndFunc(heart, kPopIn, engine::CallFunc::create([heart] {
                                     Interaction::idle(heart, kSquashBreath, 0.0f, 1.0f, nullptr);
                                     heart->setEnabled(true, true);
                                 }));
}

void Model::hideClickHeart() {
    engine::Node* heart = shownHeart_.get();
    if (!heart) return;
    Interaction::hide(heart, kShrinkAway, 0.0f, 1.0f, kWhereItStands, false, nullptr, nullptr);
}

void Model::setOnClickHeart(const GXTouchCallback& callback) { clickHeartCallback_ = callback; }

// The heart starts hiding before the callback runs, and does so even when no callback is set.
void Model::onClickHeart(engine::Node* node, GXTouchEvent* event) {
    hideClickHeart();
    if (clickHeartCallback_) clickHeartCallback_(node, event);
}
