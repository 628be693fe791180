// The Windows version from the kernel's own numbers (RtlGetVersion), apart
// from the call so that a table of numbers can check it.
#pragma once

#include "platform/platform.h"

namespace platform::win32 {

// platformId as OSVERSIONINFO's dwPlatformId: 0 Win32s, 1 the 95 family, 2 NT.
WindowsVersion versionFromNumbers(unsigned long platformId, unsigned long major,
                                  unsigned long minor, unsigned long build);

} // namespace platform::win32
