#pragma once
#include "engine/WeakNode.h"

/// The framework's name for the engine's weak node handle: reads null once the node is destroyed.
using GXWeakNode = engine::WeakNode<>;
