// Windows command-line rules, as the hosted backend needs them.
#pragma once

#include <string>
#include <vector>

namespace platform::hosted {

// Splits an argument string as CommandLineToArgvW does.
std::vector<std::wstring> splitWindowsCommandLine(const std::wstring& commandLine);
// Maps the Windows path inside one argument (X:\... wherever it starts, as in
// -oE:\boot) to the host and turns the remaining backslashes into "/".
std::string mapArgumentToHost(const std::wstring& argument);

struct BatchLine {
    std::wstring command;
    std::wstring arguments;
    std::wstring redirect; // target of a trailing "> file"
};
BatchLine parseBatchLine(const std::wstring& line);

} // namespace platform::hosted
