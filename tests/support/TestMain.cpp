// The main of every test program: GoogleTest's, with a stack printed when a test crashes.
#include <gtest/gtest.h>

#include "support/CrashStack.h"

int main(int argc, char** argv) {
    testsupport::printStackOnCrash();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
