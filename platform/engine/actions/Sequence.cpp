#include "engine/actions/Sequence.h"

#include "engine/actions/ActionList.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    return autoreleaseIfInitialised(sequence, sequence->init(actions));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    members_ = retainedActions(actions);
    float total = 0.0f;
    for (const FiniteTimeAction* member : members_) total += member->getDuration();
    return !members_.empty() && initWithDuration(total);
}

Sequence::~Sequence() { releaseActions(members_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    currentStart_ = 0.0;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < members_.size()) members_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

double Sequence::advanceTo(double time) {
    elapsed_ = time;
    while (current_ < members_.size()) {
        const std::optional<double> past = stepMember(members_[current_], &currentStarted_, time - currentStart_);
        if (!past) return -1.0;
        if (*past < 0.0) return *past;
        currentStart_ = time - *past;
        ++current_;
    }
    done_ = true;
    return time - currentStart_;
}

void Sequence::update(float t) { advanceTo(static_cast<double>(t) * duration_); }

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!copyActions(members_, &copies, false)) return nullptr;
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!copyActions(members_, &reversed, true)) return nullptr;
    return create(std::vector<FiniteTimeAction*>(reversed.rbegin(), reversed.rend()));
}

}  // namespace engine
