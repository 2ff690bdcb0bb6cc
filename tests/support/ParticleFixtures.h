#pragma once
#include "base/Value.h"

namespace testsupport {

/// The smallest particle property list that loads: 10 still, white, 8-point particles a second that live
/// 10 s, endless, on "dot.png" beside the file (the caller writes the picture).
engine::ValueMap minimalEmitter();

}  // namespace testsupport
