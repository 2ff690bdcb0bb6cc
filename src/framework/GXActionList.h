#pragma once
#include <cstddef>
#include <vector>

#include "engine/Action.h"

/// A list of actions that holds a reference to each of them for as long as it lives, so that actions
/// built ahead of time survive the autorelease pool until a page runs them. Engine thread only.
class GXActionList {
public:
    GXActionList() = default;
    ~GXActionList();
    GXActionList(const GXActionList& other);
    GXActionList& operator=(const GXActionList& other);
    GXActionList(GXActionList&& other) noexcept;
    GXActionList& operator=(GXActionList&& other) noexcept;

    /// Appends the action and retains it; null is ignored.
    void pushBack(engine::FiniteTimeAction* action);
    /// The number of actions.
    size_t size() const { return actions_.size(); }
    bool empty() const { return actions_.empty(); }
    /// The action at the index (not retained for the caller).
    engine::FiniteTimeAction* at(size_t index) const { return actions_.at(index); }
    /// The actions in order, e.g. for `Sequence::create`; valid while the list is unchanged.
    const std::vector<engine::FiniteTimeAction*>& actions() const { return actions_; }

private:
    std::vector<engine::FiniteTimeAction*> actions_;
};
