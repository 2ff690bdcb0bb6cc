#include "base/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

std::atomic<std::thread::id>& mainThreadId() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}

// Claims the process's first thread during static initialisation, before any worker can exist.
const bool kClaimedAtStart = (mainThreadId(), true);

}  // namespace

void setMainThread() { mainThreadId() = std::this_thread::get_id(); }

bool isMainThread() { return std::this_thread::get_id() == mainThreadId().load(); }

#ifndef NDEBUG
void assertMainThread(const char* call) {
    if (isMainThread()) return;
    std::fprintf(stderr, "%s called off the main thread\n", call);
    std::abort();
}
#endif

}  // namespace engine
