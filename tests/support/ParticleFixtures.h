#pragma once
#include <functional>
#include <string>

#include "base/Value.h"

namespace testsupport {

class TestApp;

/// The smallest particle property list that loads: 10 still, white, 8-point particles a second that live
/// 10 s, endless, on "dot.png" beside the file (the caller writes the picture).
engine::ValueMap minimalEmitter();

/// Writes the minimal emitter, with the changes applied, among the app's assets under the relative path;
/// returns the path to load it by.
std::string writeEmitter(const TestApp& app, const std::string& file,
                         const std::function<void(engine::ValueMap&)>& change = nullptr);
/// Writes the emitters' picture "dot.png", 8 x 8 opaque white, into the assets folder (ending with '/' or
/// empty for the top).
void writeEmitterDot(const TestApp& app, const std::string& folder = "particles/");

}  // namespace testsupport
