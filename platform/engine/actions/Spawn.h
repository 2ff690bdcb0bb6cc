#pragma once
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs its members together; it lasts as long as its longest member. Each member stops when it ends.
class Spawn : public ActionInterval {
public:
    /// An autoreleased spawn of the actions (null entries, such as a closing nullptr, are skipped); null when
    /// no action is left.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    /// Retains the members; false when there is none.
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advanceTo(double time) override;
    /// Progress t of the whole spawn, as when eased: the longest members take t itself (so an overshooting
    /// curve overshoots them too), the shorter ones their part of t x duration.
    void update(float t) override;
    /// A copy of every member; null when a member has no copy.
    Spawn* clone() const override;
    /// Every member reversed; null when a member has no reverse.
    Spawn* reverse() const override;

private:
    struct Member {
        FiniteTimeAction* action;
        bool running;
        /// When it ended, in seconds since the spawn started.
        double end;
    };

    /// Advances one running member; false when its work stopped or restarted the spawn.
    bool advanceMember(Member& member, double time);

    std::vector<Member> members_;
};

}  // namespace engine
