#include "support/CrashStack.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace testsupport {
namespace {

const struct {
    int number;
    const char* name;
} kCrashSignals[] = {
    {SIGABRT, "SIGABRT"}, {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"},
};
constexpr int kMostFrames = 128;

/// The main thread's handler runs here, so that a stack overflow still prints.
alignas(16) char alternateStack[64 * 1024];

void say(const char* text) {
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void printStackAndDie(int signal) {
    const char* name = "a crash signal";
    for (const auto& crash : kCrashSignals)
        if (crash.number == signal) name = crash.name;
    say("\n*** ");
    say(name);
    say(": the stack of the thread that received it (addresses for addr2line -Cfe <program>):\n");
    void* frames[kMostFrames];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, kMostFrames), STDERR_FILENO);
    // The handler was reset on entry: the same signal now ends the program as it would have without it.
    std::raise(signal);
}

}  // namespace

void printStackOnCrash() {
    // The first backtrace loads the unwinder, which must not happen inside a handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    stack_t alternate{};
    alternate.ss_sp = alternateStack;
    alternate.ss_size = sizeof alternateStack;
    ::sigaltstack(&alternate, nullptr);
    for (const auto& crash : kCrashSignals) {
        struct sigaction current {};
        if (::sigaction(crash.number, nullptr, &current) != 0) continue;
        const bool taken = (current.sa_flags & SA_SIGINFO) ? current.sa_sigaction != nullptr
                                                            : current.sa_handler != SIG_DFL;
        if (taken) continue;
        struct sigaction handler {};
        handler.sa_handler = printStackAndDie;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
        ::sigaction(crash.number, &handler, nullptr);
    }
}

}  // namespace testsupport
