#pragma once
#include <vector>

#include "engine/Action.h"

namespace engine {

/// The non-null actions of the list, each retained.
std::vector<FiniteTimeAction*> retainedActions(const std::vector<FiniteTimeAction*>& actions);
/// Releases every action of the list.
void releaseActions(const std::vector<FiniteTimeAction*>& actions);
/// Fills `out` with a copy (or, when `reversed`, the reverse) of each action, in the same order; false when
/// one of them has none.
bool copyActions(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>* out, bool reversed);

}  // namespace engine
