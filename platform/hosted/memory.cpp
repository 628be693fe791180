// The simulated PC's memory, from the machine file.
#include "platform/hosted/machine.h"

namespace platform {

std::uint64_t physicalMemory()
{
    // A machine file that says nothing has a PC of today's common size.
    const std::int64_t bytes = hosted::machine().memoryBytes;
    return bytes >= 0 ? std::uint64_t(bytes) : std::uint64_t(8) * 1024 * 1024 * 1024;
}

} // namespace platform
