#pragma once

namespace testsupport {

/// From now on, an abort, a segfault, a bus error, an illegal instruction or an arithmetic fault prints the
/// stack of the thread it hit to stderr, and the program then dies of the same signal as it would have. A
/// signal some other handler already takes (a sanitizer's, which reports better) is left to it. Only
/// async-signal-safe calls run in the handler, so a heap that the crash left corrupt cannot stop the stack.
void printStackOnCrash();

}  // namespace testsupport
