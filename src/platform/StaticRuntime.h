// Makes the statically linked C++ runtime a good guest in someone else's process.
#pragma once

namespace quarnisk
{

// The runtime expects to last as long as the process, and never gives back what it takes for itself. Call this as the
// library is unloaded; nothing may throw afterwards.
void ReleaseRuntime() noexcept;

} // namespace quarnisk
