/*
 * Replays an inner action pass by pass. RepeatPasses owns the inner action, counts passes and
 * carries time left over from one pass into the next, while Repeat and RepeatForever supply the
 * inner action and a nominal duration.
 */
#include "engine/actions/Repeat.h"

namespace engine {

RepeatPasses::~RepeatPasses() {
    if (inner_) inner_->release();
}

bool RepeatPasses::initWithInner(FiniteTimeAction* inner, float duration) {
    // Refusing null before anything is retained leaves inner_ unset, which the destructor allows
    // for.
    if (!inner) return false;
    inner->retain();
    inner_ = inner;
    return initWithDuration(duration);
}

void RepeatPasses::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerStarted_ = false;
    passes_ = 0;
    passStart_ = 0.0;
}

void RepeatPasses::stop() {
    // The flag keeps an inner action that is not running from being stopped.
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

// Takes the time since the start, not a step. If the inner action reports 0.2 past its end at time
// 1.2, the pass ended at 1.0, and the loop steps the next pass to 0.2 in the same call. A negative
// result means still running; otherwise it is the time left after the last pass.
double RepeatPasses::advanceTo(double time) {
    elapsed_ = time;
    while (!isLastPass()) {
        const std::optional<double> past = stepMember(inner_, &innerStarted_, time - passStart_);
        if (!past) return -1.0;
        if (*past < 0.0) return *past;
        ++passes_;
        const double passEnd = time - *past;
        const bool emptyPass = passEnd <= passStart_;
        passStart_ = passEnd;
        // A pass that takes no time would let an endless repeat spin here forever, so such passes
        // run one per call.
        if (emptyPass && !isLastPass()) return -1.0;
    }
    done_ = true;
    return time - passStart_;
}

void RepeatPasses::update(float t) { advanceTo(static_cast<double>(t) * duration_); }

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* repeat = new Repeat();
    return autoreleaseIfInitialised(repeat, repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    times_ = times;
    // The duration is only a measure for enclosing actions; passes are counted, not derived from it.
    const float duration = action ? action->getDuration() * static_cast<float>(times) : 0.0f;
    return initWithInner(action, duration);
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* backwards = inner_->reverse();
    return backwards ? create(backwards, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    return autoreleaseIfInitialised(repeat, repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    // One pass serves as the nominal duration, so update(1) advances to the end of a single pass.
    return initWithInner(action, action ? action->getDuration() : 0.0f);
}

RepeatForever* RepeatForever::clone() const {
    // The inner action came in as an ActionInterval, and the downcast relies on its copy being one
    // too.
    auto* copy = static_cast<ActionInterval*>(inner_->clone());
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    auto* backwards = static_cast<ActionInterval*>(inner_->reverse());
    return backwards ? create(backwards) : nullptr;
}

}  // namespace engine
