#pragma once

namespace engine {
namespace premultiply {

/// Takes one hold of the process-wide recursive decode lock; while this thread has any, its decodes do not
/// premultiply. Blocks while another thread holds the lock.
void switchOff();
/// Releases one hold of the lock; the last one premultiplies again. Without a hold it does nothing.
void switchOn();
/// Whether a decode on the calling thread premultiplies: unless this thread holds the lock.
bool appliesToThisThread();

}  // namespace premultiply
}  // namespace engine
