#pragma once

namespace engine {

class Ref;

/// Drops one reference on the main thread: at once there, otherwise at the start of the next frame (or when
/// a director reset runs the queued functions). Null does nothing. Any thread.
void releaseOnMainThread(Ref* ref);

}  // namespace engine
