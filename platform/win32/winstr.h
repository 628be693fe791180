// Text conversions and small helpers shared by the Windows backend.
#pragma once

#include <string>

namespace platform::win32 {

std::string utf8(const std::wstring& text);
std::wstring wide(const std::string& utf8Text);
// Windows' own text for an error code, without the trailing line break.
std::wstring errorText(unsigned long code);
// "E:", "E:/" or "E:\" as the root form the drive calls take ("E:\").
std::wstring driveRoot(const std::wstring& root);

} // namespace platform::win32
