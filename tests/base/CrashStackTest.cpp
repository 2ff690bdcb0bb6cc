// A test program that crashes prints the stack of the crash (the test support's handler, installed by the tests'
// main), then dies of the same signal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

TEST(CrashStackDeathTest, AnAbortOrASegfaultPrintsTheStackAndEndsTheProgramWithTheSameSignal) {
    EXPECT_EXIT(std::abort(), ::testing::KilledBySignal(SIGABRT), "SIGABRT: the stack of the thread.*\\(main\\+");
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer reports a segfault itself, with its own stack
    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::KilledBySignal(SIGSEGV),
                "SIGSEGV: the stack of the thread.*\\(main\\+");
#endif
}

}  // namespace
