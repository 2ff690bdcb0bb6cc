#pragma once
#include "app/GameNumber.h"

namespace apptest {

/// A number no page of the game uses, registered by a static entry in its own file.
constexpr GameNumber kRegisteredTestPage = static_cast<GameNumber>(99);

/// The data the registered factory was last called with.
void* registeredTestPageData();

}  // namespace apptest
