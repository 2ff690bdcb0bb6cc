#pragma once
// The one main thread: the thread that runs the frame loop, owns GL and every reference count.

namespace engine {

/// Makes the calling thread the main thread (the engine start-up calls it). Until then the main thread is
/// the thread that started the process.
void setMainThread();
/// Whether the calling thread is the main thread. Any thread.
bool isMainThread();

#ifdef NDEBUG
inline void assertMainThread(const char*) {}
#else
/// Debug builds: aborts with "<call> called off the main thread" unless on the main thread.
void assertMainThread(const char* call);
#endif

}  // namespace engine
