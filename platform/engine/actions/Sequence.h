#pragma once
#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs its members one after another. Time is split by elapsed time: a member starts when the one before it
/// ends, and the time past that end carries into it, so a frame may finish several short members. Members
/// start on the target only when they are reached. Instant members run once per pass at their place.
class Sequence : public ActionInterval {
public:
    /// An autoreleased sequence of the actions (null entries, such as a closing nullptr, are skipped);
    /// null when no action is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    /// Retains the members; false when there is none.
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advanceTo(double time) override;
    /// Brings the sequence to the time t x duration (used when the sequence is eased).
    void update(float t) override;
    /// A copy of every member; null when a member has no copy.
    Sequence* clone() const override;
    /// The members reversed, in reverse order; null when a member has no reverse.
    Sequence* reverse() const override;

private:
    std::vector<FiniteTimeAction*> members_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    /// When the current member started, in seconds since the sequence started.
    double currentStart_ = 0.0;
};

}  // namespace engine
