#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

/// Replaces the file at `path` (absolute) with `size` bytes: writes `path` + ".tmp" in the same folder,
/// flushes it to disk (fsync), renames it over `path` and flushes the folder. A crash or power loss at any
/// point leaves either the old or the new file whole. Returns false with a log line on failure; the old
/// file is then untouched. Safe from any thread (writes are serialised).
bool writeFileAtomically(const std::string& path, const void* bytes, size_t size);

/// Test hook run after the temporary file is written and flushed, just before the rename. Returning false
/// abandons the write there, leaving the temporary file, as a crash at that point would; the hook may also
/// end the process. An empty function removes the hook.
using AtomicWriteHook = std::function<bool(const std::string& temporaryPath)>;
void setAtomicWriteHookForTesting(AtomicWriteHook hook);

}  // namespace engine
