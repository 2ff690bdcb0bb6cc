/*
 * Each action does its whole work in update and ignores the progress passed in. Show and Hide
 * create each other as their reverse, while the other actions reverse to a plain copy, since none
 * of them records what it changed.
 */
#include "engine/actions/InstantActions.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() { return autoreleaseIfInitialised(new Show(), true); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleaseIfInitialised(new Hide(), true); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

Place* Place::create(const Vec2& position) {
    auto* place = new Place();
    place->position_ = position;
    return autoreleaseIfInitialised(place, true);
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

// The position held before the place is not stored, so the reverse puts the target at position_
// again instead of moving it back.
Place* Place::reverse() const { return clone(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* removal = new RemoveSelf();
    removal->cleanup_ = cleanup;
    return autoreleaseIfInitialised(removal, true);
}

void RemoveSelf::update(float) {
    // The action manager holds the target until this pass ends, so removal cannot destroy it under us.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

RemoveSelf* RemoveSelf::reverse() const { return clone(); }

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* call = new CallFunc();
    call->function_ = function;
    return autoreleaseIfInitialised(call, true);
}

void CallFunc::update(float) {
    // Runs without a target too, unlike the node actions here. Calling an empty std::function
    // would throw, hence the test.
    if (function_) function_();
}

// Captured values are copied with the function, but captured pointers and references still lead to
// the same objects, which must outlive the clones' calls.
CallFunc* CallFunc::clone() const { return create(function_); }

CallFunc* CallFunc::reverse() const { return clone(); }

}  // namespace engine
