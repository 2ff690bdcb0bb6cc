#pragma once

namespace engine {
namespace premultiply {

/// Takes the process-wide recursive decode lock, then stops premultiplying for this thread's decodes.
/// Blocks while another thread holds the lock.
void switchOff();
/// Premultiplies again, then releases one hold of the lock. Without a hold it only sets the switch.
void switchOn();
/// Whether a decode on the calling thread premultiplies: always, unless this thread switched it off.
bool appliesToThisThread();

}  // namespace premultiply
}  // namespace engine
