// Starting programs hidden and waiting for them. Without output capture the
// shell starts the program (so a verb such as "runas" applies); with capture
// the program is created directly with its standard output redirected: the
// program runs elevated already, and its children inherit that.
#include "platform/platform.h"
#include "platform/win32/winstr.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <vector>

namespace platform {

using win32::errorText;

namespace {

bool endsWithNoCase(const std::wstring& text, const wchar_t* suffix)
{
    size_t n = wcslen(suffix);
    return text.size() >= n && _wcsicmp(text.c_str() + text.size() - n, suffix) == 0;
}

// A 32-bit build on 64-bit Windows sees the 64-bit system folder only with
// the redirection off; a 64-bit build has none to turn off.
struct Native64View {
    PVOID old = nullptr;
    bool off = false;
    explicit Native64View(bool wanted)
    {
        BOOL wow64 = FALSE;
        if (wanted && IsWow64Process(GetCurrentProcess(), &wow64) && wow64)
            off = Wow64DisableWow64FsRedirection(&old);
    }
    ~Native64View()
    {
        if (off)
            Wow64RevertWow64FsRedirection(old);
    }
};

bool cancelled(const RunRequest& request)
{
    return request.cancel && request.cancel->load();
}

// Where captured output goes: the caller's callback, or the file, which
// only this process holds.
struct OutputSink {
    const RunRequest& request;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD writeError = 0;

    void take(const char* data, DWORD size)
    {
        if (file == INVALID_HANDLE_VALUE) {
            if (request.onOutput)
                request.onOutput(std::string(data, size));
            return;
        }
        // After a failed write the rest is still read, so the program is
        // never stuck on a full pipe.
        while (size > 0 && writeError == 0) {
            DWORD put = 0;
            if (!WriteFile(file, data, size, &put, nullptr) || put == 0) {
                const DWORD why = GetLastError();
                writeError = why != 0 ? why : DWORD(ERROR_WRITE_FAULT);
            }
            data += put;
            size -= put;
        }
    }
};

// Waits for the process, ending it when the caller cancels; `pipe` (may be
// null) is drained into `sink` meanwhile and once more after the end, when
// everything the program wrote is in it.
void waitFor(HANDLE process, HANDLE pipe, OutputSink* sink, const RunRequest& request,
             RunResult* result)
{
    char buffer[8192];
    auto drain = [&]() {
        bool got = false;
        DWORD available = 0;
        while (pipe && PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) &&
               available > 0) {
            DWORD read = 0;
            if (!ReadFile(pipe, buffer, DWORD(sizeof buffer), &read, nullptr) || read == 0)
                break;
            sink->take(buffer, read);
            got = true;
        }
        return got;
    };
    bool flowing = false;
    for (;;) {
        // While output flows the pipe is read again at once; otherwise looked at
        // every 50 ms (an anonymous pipe has nothing to wait on).
        DWORD wait = pipe ? (flowing ? 0 : 50) : (request.cancel ? 50 : INFINITE);
        DWORD rc = WaitForSingleObject(process, wait);
        flowing = drain();
        if (rc != WAIT_TIMEOUT)
            break;
        if (cancelled(request)) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, INFINITE);
            drain();
            result->cancelled = true;
            break;
        }
    }
    DWORD code = 0;
    if (GetExitCodeProcess(process, &code))
        result->exitCode = int(code);
}

RunResult runThroughShell(const RunRequest& request)
{
    RunResult result;
    std::wstring file = nativeSeparators(request.program);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = request.verb.empty() ? nullptr : request.verb.c_str();
    info.lpFile = file.c_str();
    info.lpParameters = request.arguments.empty() ? nullptr : request.arguments.c_str();
    info.nShow = SW_HIDE;
    std::wstring folder = nativeSeparators(request.workingDirectory);
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    Native64View view(request.view64);
    // The shell may hand the start to COM objects; this thread may be any.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    BOOL ok = ShellExecuteExW(&info);
    DWORD startError = GetLastError();
    if (SUCCEEDED(com))
        CoUninitialize();
    if (!ok) {
        result.error = errorText(startError);
        return result;
    }
    result.started = true;
    if (!info.hProcess) // handed to a running program: nothing to wait for
        return result;
    OutputSink none{request};
    waitFor(info.hProcess, nullptr, &none, request, &result);
    CloseHandle(info.hProcess);
    return result;
}

std::wstring quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

RunResult runCaptured(const RunRequest& request)
{
    RunResult result;
    std::wstring file = nativeSeparators(request.program);
    std::wstring commandLine = quoted(file);
    if (!request.arguments.empty())
        commandLine += L" " + request.arguments;
    std::wstring application = file;
    if (endsWithNoCase(file, L".bat") || endsWithNoCase(file, L".cmd")) {
        std::wstring comspec = environmentVariable(L"COMSPEC");
        if (comspec.empty())
            comspec = L"cmd.exe";
        application = comspec;
        commandLine = quoted(comspec) + L" /d /c \"" + commandLine + L"\"";
    }

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
    HANDLE errors = request.errorsWithOutput && !request.stdoutFile.empty()
                        ? INVALID_HANDLE_VALUE
                        : CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherit, OPEN_EXISTING, 0, nullptr);
    // The program writes into a pipe, never into the file: a console host it
    // starts inherits its handles and outlives it a while, and a file handle
    // held there would keep the file from being removed, or remove the next
    // one of that name once it closed. The file is ours alone, whole and
    // closed when the run returns.
    OutputSink sink{request};
    if (!request.stdoutFile.empty()) {
        sink.file = CreateFileW(nativeSeparators(request.stdoutFile).c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    }
    HANDLE output = INVALID_HANDLE_VALUE, readEnd = nullptr;
    DWORD openError = 0;
    if (!request.stdoutFile.empty() && sink.file == INVALID_HANDLE_VALUE) {
        openError = GetLastError();
    } else if (CreatePipe(&readEnd, &output, &inherit, 64 * 1024)) {
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    } else {
        openError = GetLastError();
        output = INVALID_HANDLE_VALUE;
    }
    auto closeAll = [&]() {
        for (HANDLE h : {input, errors, output, readEnd, sink.file})
            if (h && h != INVALID_HANDLE_VALUE)
                CloseHandle(h);
        input = errors = output = sink.file = INVALID_HANDLE_VALUE;
        readEnd = nullptr;
    };
    if (output == INVALID_HANDLE_VALUE) {
        result.error = errorText(openError);
        closeAll();
        return result;
    }

    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.StartupInfo.wShowWindow = SW_HIDE;
    startup.StartupInfo.hStdInput = input;
    startup.StartupInfo.hStdOutput = output;
    startup.StartupInfo.hStdError = errors == INVALID_HANDLE_VALUE ? output : errors;
    // The child inherits these handles and no other of ours.
    HANDLE inherited[3] = {input, output, errors};
    const DWORD inheritedCount = errors == INVALID_HANDLE_VALUE ? 2 : 3;
    SIZE_T listSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::vector<char> listMemory(listSize);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listMemory.data());
    DWORD flags = CREATE_NO_WINDOW;
    if (InitializeProcThreadAttributeList(list, 1, 0, &listSize)) {
        if (UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                      inheritedCount * sizeof(HANDLE), nullptr, nullptr)) {
            startup.lpAttributeList = list;
            flags |= EXTENDED_STARTUPINFO_PRESENT;
        }
    }
    PROCESS_INFORMATION process = {};
    std::wstring mutableLine = commandLine;
    Native64View view(request.view64);
    const std::wstring folder = nativeSeparators(request.workingDirectory);
    BOOL ok = CreateProcessW(application.c_str(), mutableLine.data(), nullptr, nullptr, TRUE, flags,
                             nullptr, folder.empty() ? nullptr : folder.c_str(), &startup.StartupInfo,
                             &process);
    DWORD startError = GetLastError();
    if (startup.lpAttributeList)
        DeleteProcThreadAttributeList(list);
    // Only the child keeps the write end; the read end sees the end of output.
    CloseHandle(output);
    output = INVALID_HANDLE_VALUE;
    if (!ok) {
        result.error = errorText(startError);
        closeAll();
        return result;
    }
    result.started = true;
    CloseHandle(process.hThread);
    waitFor(process.hProcess, readEnd, &sink, request, &result);
    CloseHandle(process.hProcess);
    if (sink.file != INVALID_HANDLE_VALUE && !CloseHandle(sink.file) && sink.writeError == 0)
        sink.writeError = GetLastError();
    sink.file = INVALID_HANDLE_VALUE;
    closeAll();
    if (sink.writeError != 0) {
        // An incomplete file is no result the caller may read.
        result.error = errorText(sink.writeError);
        result.exitCode = -1;
    }
    return result;
}

} // namespace

RunResult runAndWait(const RunRequest& request)
{
    if (!isFile(request.program)) {
        RunResult result;
        result.error = errorText(ERROR_FILE_NOT_FOUND);
        return result;
    }
    if (!request.stdoutFile.empty() || request.onOutput)
        return runCaptured(request);
    return runThroughShell(request);
}

} // namespace platform
