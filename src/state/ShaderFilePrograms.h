#pragma once
#include <string>

namespace engine {
class GLProgram;
}

/// The engine program cache's program of the key; otherwise one built from the engine's world-space vertex
/// stage and the text of the fragment file (found through the search paths), put into the cache under the
/// key. Null, with a log line, when the file is missing or empty or the program does not compile or link;
/// nothing is cached then.
engine::GLProgram* programFromShaderFile(const std::string& key, const std::string& fragmentFile);
