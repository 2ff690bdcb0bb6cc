/*
 * Interpolates from the percentage read in startWithTarget to the stored one, so it continues from
 * whatever earlier actions left.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/Node.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* progress = new ProgressTo();
    return autoreleaseIfInitialised(progress, progress->initWithDuration(duration, percentage));
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    to_ = percentage;
    return ActionInterval::initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast goes sideways from Node to a separate interface, so it needs the run-time type; it
    // gives null for other nodes, which update then skips.
    progress_ = dynamic_cast<ProgressTarget*>(target);
    if (progress_) from_ = progress_->getPercentage();
}

void ProgressTo::update(float t) {
    if (target_ && progress_) progress_->setPercentage(interpolate(from_, to_, t));
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace engine
