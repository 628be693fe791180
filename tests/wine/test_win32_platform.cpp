// The Windows backend of the platform layer, run under Wine on a machine the
// test script prepared: E: a removable drive with label LIVE and serial
// 0012ABCD, C: Wine's own. Standard C++ only, like the layer's interface.
//
//   test_win32_platform.exe EXPECTED_VERSION LAUNCHER   (the checks)
//   test_win32_platform.exe --child-... (a child the checks start)
#include "platform/platform.h"
#include "platform/win32/winversion.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

int failures = 0;

void check(bool ok, const char* what, int line)
{
    std::printf("%s line %d: %s\n", ok ? "ok  " : "FAIL", line, what);
    if (!ok)
        ++failures;
}
#define CHECK(x) check((x), #x, __LINE__)

std::wstring self()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

bool contains(const std::vector<std::wstring>& list, const std::wstring& item)
{
    for (const auto& x : list)
        if (x == item)
            return true;
    return false;
}

std::string readAll(const std::wstring& path)
{
    std::string data;
    platform::readWholeFile(path, &data);
    return data;
}

void drives()
{
    using platform::DriveType;
    auto roots = platform::logicalDrives();
    CHECK(contains(roots, L"C:/"));
    CHECK(contains(roots, L"E:/"));
    CHECK(platform::driveType(L"E:/") == DriveType::Removable);
    CHECK(platform::driveType(L"E:\\") == DriveType::Removable);
    CHECK(platform::driveType(L"C:/") == DriveType::Fixed);
    CHECK(platform::driveType(L"Q:/") == DriveType::NoRootDir);
    std::uint32_t serial = 0;
    std::wstring label;
    CHECK(platform::volumeSerial(L"E:\\", &serial) && serial == 0x0012ABCDu);
    CHECK(platform::volumeLabel(L"E:\\", &label) && label == L"LIVE");
    CHECK(!platform::volumeSerial(L"Q:\\", &serial));
    CHECK(platform::systemDrive() == L"C:");
}

const char* versionName(platform::WindowsVersion v)
{
    static const char* names[] = {"Win32s", "Win95", "Win98", "WinMe", "NT",
                                  "W2000",  "XP",    "W2003", "Vista", "Other",
                                  "W7",     "W8",    "W81",   "W10",   "W11"};
    return names[int(v)];
}

void version(const std::string& expected)
{
    std::string got = versionName(platform::windowsVersion());
    std::printf("version %s (expected %s)\n", got.c_str(), expected.c_str());
    CHECK(got == expected);

    // The numbers of versions Wine cannot play (RtlGetVersion's platform, major, minor, build).
    struct Case { unsigned long id, major, minor, build; const char* name; };
    static const Case cases[] = {
        {0, 3, 10, 0, "Win32s"},     {1, 4, 0, 950, "Win95"},     {1, 4, 10, 1998, "Win98"},
        {1, 4, 90, 3000, "WinMe"},   {2, 4, 0, 1381, "NT"},       {2, 5, 0, 2195, "W2000"},
        {2, 5, 1, 2600, "XP"},       {2, 5, 2, 3790, "W2003"},    {2, 6, 0, 6002, "Vista"},
        {2, 6, 1, 7601, "W7"},       {2, 6, 2, 9200, "W8"},       {2, 6, 3, 9600, "W81"},
        {2, 6, 4, 9841, "Other"},    {2, 10, 0, 10240, "W10"},    {2, 10, 0, 19045, "W10"},
        {2, 10, 0, 21999, "W10"},    {2, 10, 0, 22000, "W11"},    {2, 10, 0, 26100, "W11"},
        {2, 11, 0, 30000, "Other"}};
    for (const Case& c : cases) {
        const std::string name = versionName(platform::win32::versionFromNumbers(c.id, c.major, c.minor, c.build));
        if (name != c.name)
            std::printf("%lu.%lu.%lu (platform %lu): %s, expected %s\n", c.major, c.minor, c.build, c.id,
                        name.c_str(), c.name);
        CHECK(name == c.name);
    }
}

void registry()
{
    const std::wstring key = L"Software\\Lodestrap Test\\Uninstall\\Morva";
    CHECK(!platform::registryHasValue(key, L"Location"));
    CHECK(platform::registryValue(key, L"Location").empty());
    CHECK(platform::registrySetValue(key, L"Location", L"C:\\"));
    CHECK(platform::registryHasValue(key, L"Location"));
    CHECK(platform::registryValue(key, L"Location") == L"C:\\");
    CHECK(platform::registrySetValue(key, L"Location", L"D:\\x y"));
    CHECK(platform::registryValue(key, L"Location") == L"D:\\x y");
    CHECK(platform::registryRemoveValue(key, L"Location"));
    CHECK(!platform::registryHasValue(key, L"Location"));
    // Removing what is not there is no failure.
    CHECK(platform::registryRemoveValue(key, L"Location"));
    CHECK(platform::registryRemoveValue(L"Software\\Lodestrap Test\\Missing", L"x"));
}

void files()
{
    const std::wstring base = L"E:\\platform\\";
    CHECK(platform::makePath(base + L"a\\b\\c"));
    CHECK(platform::isDirectory(L"E:/platform/a/b/c"));
    CHECK(platform::makePath(base + L"a\\b\\c\\")); // already there
    CHECK(!platform::makeDirectory(base + L"a"));
    CHECK(platform::makeDirectory(base + L"d"));

    // Bytes go out as given: no CRLF translation in any mode.
    std::FILE* f = platform::openFile(base + L"text", "w");
    CHECK(f != nullptr);
    if (f) {
        std::fputs("one\ntwo\n", f);
        std::fclose(f);
    }
    CHECK(readAll(base + L"text") == "one\ntwo\n");
    CHECK(platform::fileSize(base + L"text") == 8);
    CHECK(platform::fileSize(base + L"none") == -1);
    CHECK(platform::fileSize(base + L"a") == -1);
    CHECK(platform::isFile(base + L"text") && !platform::isDirectory(base + L"text"));

    // Exclusive creation.
    CHECK(platform::openFile(base + L"text", "wx") == nullptr);
    std::FILE* fresh = platform::openFile(base + L"fresh", "wx");
    CHECK(fresh != nullptr);
    if (fresh)
        std::fclose(fresh);

    // Copy and rename never replace a file.
    CHECK(platform::writeWholeFile(base + L"new", "new"));
    CHECK(platform::writeWholeFile(base + L"old", "old"));
    CHECK(!platform::copyFile(base + L"new", base + L"old"));
    CHECK(!platform::renameFile(base + L"new", base + L"old"));
    CHECK(readAll(base + L"old") == "old");
    CHECK(platform::copyFile(base + L"new", base + L"copy"));
    CHECK(readAll(base + L"copy") == "new");
    CHECK(!platform::copyFile(base + L"missing", base + L"copy2"));
    CHECK(!platform::copyFile(base + L"a", base + L"copy3")); // a directory
    CHECK(platform::renameFile(base + L"copy", base + L"d\\moved"));
    CHECK(!platform::fileExists(base + L"copy") && readAll(base + L"d\\moved") == "new");
    // Across drives the file is copied.
    CHECK(platform::renameFile(base + L"d\\moved", L"C:\\moved-from-e"));
    CHECK(readAll(L"C:\\moved-from-e") == "new");
    CHECK(platform::removeFile(L"C:\\moved-from-e"));

    // Attributes: hidden files are left out of a listing unless asked for;
    // a read-only file cannot be removed until access is opened up.
    CHECK(platform::setFileAttributes(base + L"old",
                                      platform::AttrHidden | platform::AttrSystem | platform::AttrReadOnly));
    DWORD attributes = GetFileAttributesW((base + L"old").c_str());
    CHECK((attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY)) ==
          (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY));
    auto visible = platform::listFiles(base);
    auto all = platform::listFiles(base, true);
    CHECK(contains(visible, L"new") && !contains(visible, L"old") && !contains(visible, L"a"));
    CHECK(contains(all, L"old"));
    // Sizes by one read of the folder: hidden files too, folders not.
    std::int64_t newSize = -2, oldSize = -2;
    bool folderListed = false;
    for (const auto& file : platform::filesWithSizes(base)) {
        newSize = file.name == L"new" ? file.size : newSize;
        oldSize = file.name == L"old" ? file.size : oldSize;
        folderListed = folderListed || file.name == L"a";
    }
    CHECK(newSize == 3 && oldSize == 3 && !folderListed);
    CHECK(platform::filesWithSizes(base + L"missing").empty());
    CHECK(!platform::removeFile(base + L"old"));
    CHECK(platform::setPermissiveAccess(base + L"old"));
    CHECK(platform::removeFile(base + L"old"));
    CHECK(platform::setFileAttributes(base + L"new", platform::AttrNormal));

    // Only empty directories go; a file is never removed as a directory.
    CHECK(!platform::removeDirectory(base + L"a\\b"));
    CHECK(platform::removeDirectory(base + L"a\\b\\c"));
    CHECK(!platform::removeFile(base + L"a"));

    // Paths of the host are the machine's paths.
    CHECK(platform::fromHostPath("C:/Users/x/a b.iso") == L"C:\\Users\\x\\a b.iso");
    CHECK(platform::toHostPath(L"E:/x") == "E:\\x");
    CHECK(platform::nativeSeparators(L"E:/a/b") == L"E:\\a\\b");

    std::wstring temp = platform::createPrivateTempDir();
    std::wstring temp2 = platform::createPrivateTempDir();
    CHECK(!temp.empty() && temp.back() == L'\\' && platform::isDirectory(temp));
    CHECK(temp != temp2);
    CHECK(platform::environmentVariable(L"LODESTRAP_NOT_SET").empty());
    CHECK(!platform::environmentVariable(L"SystemRoot").empty());
}

void processes(const std::wstring& launcher)
{
    const std::wstring exe = self();
    platform::RunRequest missing;
    missing.program = L"E:\\no-such-program.exe";
    auto r = platform::runAndWait(missing);
    CHECK(!r.started && !r.error.empty());

    // The exit code arrives, through the shell with and without "runas".
    for (const wchar_t* verb : {L"", L"runas"}) {
        platform::RunRequest exit7;
        exit7.program = exe;
        exit7.arguments = L"--child-exit 7";
        exit7.verb = verb;
        r = platform::runAndWait(exit7);
        CHECK(r.started && r.exitCode == 7 && !r.cancelled);
    }

    // Standard output into a file, the argument string passed as it is (the
    // child writes text mode: CRLF).
    platform::RunRequest print;
    print.program = exe;
    print.arguments = L"--child-print \"a b\" c";
    print.stdoutFile = L"E:\\platform\\out.txt";
    print.verb = L"runas";
    // The same file again and again, read and removed between the runs, as
    // the archive tool's reports are.
    for (int i = 0; i < 3; ++i) {
        r = platform::runAndWait(print);
        CHECK(r.started && r.exitCode == 0);
        CHECK(readAll(L"E:\\platform\\out.txt") == "[a b][c]\r\n");
        CHECK(platform::removeFile(L"E:\\platform\\out.txt"));
    }

    // A helper the program starts with its handles and leaves running (as a
    // console host does) holds nothing of the file: the file is whole when
    // the run returns, it goes when removed, and a new one of that name stays
    // when the helper ends.
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, L"LodestrapHelperRelease");
    platform::RunRequest leaving;
    leaving.program = exe;
    leaving.arguments = L"--child-print-leaving-helper LodestrapHelperRelease";
    leaving.stdoutFile = L"E:\\platform\\left.txt";
    r = platform::runAndWait(leaving);
    CHECK(r.started && r.exitCode == 0);
    const std::string left = readAll(L"E:\\platform\\left.txt");
    const std::string said = "[helper ";
    CHECK(left.compare(0, said.size(), said) == 0);
    HANDLE helper = left.compare(0, said.size(), said) == 0
                        ? OpenProcess(SYNCHRONIZE, FALSE, DWORD(std::strtoul(left.c_str() + said.size(), nullptr, 10)))
                        : nullptr;
    CHECK(helper != nullptr);
    CHECK(platform::removeFile(L"E:\\platform\\left.txt"));
    CHECK(!platform::fileExists(L"E:\\platform\\left.txt"));
    CHECK(platform::writeWholeFile(L"E:\\platform\\left.txt", "new"));
    SetEvent(release);
    if (helper) {
        CHECK(WaitForSingleObject(helper, INFINITE) == WAIT_OBJECT_0);
        CloseHandle(helper);
    }
    CHECK(readAll(L"E:\\platform\\left.txt") == "new");
    CHECK(platform::removeFile(L"E:\\platform\\left.txt"));
    CloseHandle(release);

    // A command script with its output captured, through the interpreter.
    CHECK(platform::writeWholeFile(L"E:\\platform\\list.bat", "@echo off\r\necho listed\r\nexit /b 3\r\n"));
    platform::RunRequest script;
    script.program = L"E:\\platform\\list.bat";
    script.stdoutFile = L"E:\\platform\\list.txt";
    r = platform::runAndWait(script);
    CHECK(r.started && r.exitCode == 3);
    CHECK(readAll(L"E:\\platform\\list.txt").find("listed") != std::string::npos);

    // Output in chunks as it arrives.
    platform::RunRequest chunks;
    chunks.program = exe;
    chunks.arguments = L"--child-print one two three";
    std::string seen;
    chunks.onOutput = [&](const std::string& chunk) { seen += chunk; };
    r = platform::runAndWait(chunks);
    CHECK(r.started && seen == "[one][two][three]\r\n");

    // Cancelling ends the process by its handle, soon.
    for (bool captured : {false, true}) {
        std::atomic<bool> stop{false};
        platform::RunRequest slow;
        slow.program = exe;
        slow.arguments = L"--child-sleep 30000";
        slow.cancel = &stop;
        if (captured)
            slow.onOutput = [](const std::string&) {};
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            stop = true;
        });
        auto start = std::chrono::steady_clock::now();
        r = platform::runAndWait(slow);
        stopper.join();
        auto took = std::chrono::steady_clock::now() - start;
        CHECK(r.started && r.cancelled);
        CHECK(took < std::chrono::seconds(25)); // the child alone would take 30 s
    }

    // The launcher runs a file through the shell with the verb and waits.
    CHECK(platform::writeWholeFile(L"E:\\platform\\mark.bat",
                                   "@echo off\r\nping -n 2 127.0.0.1 >nul\r\necho done> E:\\platform\\marked\r\n"));
    platform::RunRequest launch;
    launch.program = launcher;
    launch.arguments = L"E:\\platform\\mark.bat runas";
    r = platform::runAndWait(launch);
    CHECK(r.started && r.exitCode == 0);
    CHECK(readAll(L"E:\\platform\\marked").find("done") != std::string::npos);
}

} // namespace

void firmware()
{
    // Wine refuses firmware variables with ERROR_INVALID_FUNCTION, as a BIOS
    // PC does, and has no GetFirmwareType: the fallback decides.
    CHECK(platform::firmwareType() == platform::Firmware::Bios);
    CHECK(!platform::secureBootEnabled());
    CHECK(platform::freeSpace(L"C:\\") > 0);
    CHECK(platform::freeSpace(L"Q:\\") == -1);
    CHECK(!platform::bitLockerProtected(L"C:\\"));
    // No mountvol in Wine's system folder: the reason comes back.
    std::wstring why;
    CHECK(platform::mountSystemPartition(&why).empty() && !why.empty());
}

// One Morva at a time: the name is held for the process; a second process
// is refused while this one lives.
void singleInstance()
{
    CHECK(platform::claimSingleInstance(L"MorvaPlatformTest"));
    CHECK(platform::claimSingleInstance(L"MorvaPlatformTest")); // again, the same process
    platform::RunRequest child;
    child.program = self();
    child.arguments = L"--child-claim MorvaPlatformTest";
    CHECK(platform::runAndWait(child).exitCode == 1);
    child.arguments = L"--child-claim MorvaOtherName";
    CHECK(platform::runAndWait(child).exitCode == 0);
}

// The disk query works on drive roots without administrator rights; Wine's
// drives are never on the USB bus, and a missing drive is on none.
void busType()
{
    CHECK(!platform::onUsbBus(L"C:\\"));
    CHECK(!platform::onUsbBus(L"Q:\\"));
    CHECK(!platform::onUsbBus(L"bad"));
}

// Below the file system: a missing drive is refused with Windows' reason and
// locks nothing; a file read past the cache gives its bytes and its end. (What
// Wine's drives, folders of the host, answer to the disk calls is printed.)
void rawDisk()
{
    platform::DiskDescription disk;
    std::wstring error;
    CHECK(!platform::describeDisk(L"Q:\\", &disk, &error) && !error.empty());
    error.clear();
    CHECK(platform::openVolumeExclusive(L"Q:\\", &error) == nullptr && !error.empty());
    error.clear();
    const bool described = platform::describeDisk(L"E:\\", &disk, &error);
    std::printf("describeDisk(E:) %s: %ls\n", described ? "answers" : "refuses", error.c_str());
    std::string bytes(10000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    CHECK(platform::writeWholeFile(L"E:\\uncached.bin", bytes));
    platform::UncachedFile* file = platform::openUncached(L"E:\\uncached.bin", &error);
    CHECK(file != nullptr);
    if (file) {
        char* block = static_cast<char*>(_aligned_malloc(8192, 4096));
        std::string read;
        for (std::int64_t n; (n = platform::readUncached(file, block, 8192)) > 0;)
            read.append(block, size_t(n));
        CHECK(read == bytes);
        _aligned_free(block);
        platform::closeUncached(file);
    }
    CHECK(platform::openUncached(L"E:\\missing.bin", &error) == nullptr && !error.empty());
    platform::removeFile(L"E:\\uncached.bin");
}

// What Explorer and the administrator prompt show of Morva.exe: its icon
// sizes, its version information and its manifest.
int programFile(const std::wstring& path)
{
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    CHECK(module != nullptr);
    if (!module)
        return 1;
    HRSRC group = FindResourceW(module, L"IDI_ICON1", RT_GROUP_ICON);
    CHECK(group != nullptr);
    if (group) {
        // GRPICONDIR: reserved, type 1, count; then 14-byte entries (width, height, ...).
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, group)));
        const unsigned count = bytes[4] | (bytes[5] << 8);
        std::string sizes;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned width = bytes[6 + 14 * i];
            sizes += std::to_string(width == 0 ? 256 : width) + " ";
        }
        std::printf("icon sizes: %s\n", sizes.c_str());
        CHECK(sizes == "16 20 24 32 40 48 64 256 ");
        // Each size is there as an icon resource of its own.
        for (unsigned i = 0; i < count; ++i) {
            const unsigned id = bytes[6 + 14 * i + 12] | (bytes[6 + 14 * i + 13] << 8);
            CHECK(FindResourceW(module, MAKEINTRESOURCEW(id), RT_ICON) != nullptr);
        }
    }
    HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    CHECK(manifest != nullptr);
    if (manifest) {
        const std::string text(static_cast<const char*>(LockResource(LoadResource(module, manifest))),
                               SizeofResource(module, manifest));
        CHECK(text.find("level=\"requireAdministrator\"") != std::string::npos);
        CHECK(text.find(">PerMonitorV2</dpiAwareness>") != std::string::npos);
        CHECK(text.find(">true/pm</dpiAware>") != std::string::npos);
        CHECK(text.find(">true</longPathAware>") != std::string::npos);
    }
    FreeLibrary(module);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    CHECK(size > 0);
    std::string info(size, '\0');
    CHECK(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    auto value = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || !text)
            return std::wstring(L"(none)");
        return std::wstring(text);
    };
    std::printf("ProductName %ls, FileDescription %ls, FileVersion %ls, CompanyName [%ls]\n",
                value(L"ProductName").c_str(), value(L"FileDescription").c_str(), value(L"FileVersion").c_str(),
                value(L"CompanyName").c_str());
    CHECK(value(L"ProductName") == L"Morva");
    CHECK(value(L"FileDescription") == L"Morva");
    CHECK(value(L"FileVersion") == L"" LODESTRAP_VERSION);
    CHECK(value(L"CompanyName").empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed);
    if (fixed)
        CHECK(fixed->dwFileVersionMS == ((DWORD(LODESTRAP_VERSION_MAJOR) << 16) | LODESTRAP_VERSION_MINOR) &&
              HIWORD(fixed->dwFileVersionLS) == LODESTRAP_VERSION_PATCH);
    std::printf("%d failure(s)\n", failures);
    return failures == 0 ? 0 : 1;
}

// A large file made without writing it: the given pieces land where they
// were meant to, the size is the whole size, an existing file stays as it was.
void sparseFileAndMemory()
{
    const std::wstring file = L"E:\\platform\\sparse";
    const std::int64_t size = std::int64_t(3) * 1024 * 1024 * 1024; // past 2 GB and 32-bit offsets
    CHECK(platform::writeSparseFile(file, size, {{1024, "head"}, {size - 4096, "tail"}}));
    CHECK(platform::fileSize(file) == size);
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    CHECK(h != INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE) {
        char buffer[4] = {};
        DWORD got = 0;
        LARGE_INTEGER at;
        at.QuadPart = 1024;
        CHECK(SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && ReadFile(h, buffer, 4, &got, nullptr) &&
              got == 4 && std::string(buffer, 4) == "head");
        at.QuadPart = size - 4096;
        CHECK(SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && ReadFile(h, buffer, 4, &got, nullptr) &&
              got == 4 && std::string(buffer, 4) == "tail");
        CloseHandle(h);
    }
    CHECK(!platform::writeSparseFile(file, 4096, {{0, "x"}}));
    CHECK(platform::fileSize(file) == size);
    CHECK(!platform::lastFileError().empty());
    CHECK(platform::removeFile(file));
    // A piece outside the file fails and leaves nothing behind.
    CHECK(!platform::writeSparseFile(file, 4096, {{4095, "xy"}}));
    CHECK(!platform::fileExists(file));
    CHECK(platform::physicalMemory() > std::uint64_t(64) * 1024 * 1024);
}

int wmain(int argc, wchar_t** argv)
{
    std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"--child-exit")
        return argc > 2 ? _wtoi(argv[2]) : 0;
    if (mode == L"--child-print") {
        for (int i = 2; i < argc; ++i)
            std::printf("[%ls]", argv[i]);
        std::printf("\n");
        return 0;
    }
    if (mode == L"--child-print-leaving-helper" && argc > 2) {
        // The helper inherits this program's handles, standard output among them.
        std::wstring line = L"\"" + self() + L"\" --child-helper " + argv[2];
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION helper = {};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &helper))
            return 3;
        std::printf("[helper %lu]\n", helper.dwProcessId);
        CloseHandle(helper.hThread);
        CloseHandle(helper.hProcess);
        return 0;
    }
    if (mode == L"--child-helper" && argc > 2) {
        // Until the checks release it; the bound only keeps a failed run from
        // leaving it behind.
        HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, argv[2]);
        if (release)
            WaitForSingleObject(release, 600000);
        return 0;
    }
    if (mode == L"--child-claim")
        return argc > 2 && platform::claimSingleInstance(argv[2]) ? 0 : 1;
    if (mode == L"--program-file" && argc > 2)
        return programFile(argv[2]);
    if (mode == L"--child-sleep") {
        Sleep(DWORD(argc > 2 ? _wtoi(argv[2]) : 1000));
        return 0;
    }
    if (argc < 3) {
        std::printf("usage: test_win32_platform EXPECTED_VERSION LAUNCHER\n");
        return 2;
    }
    std::wstring expected = argv[1];
    version(std::string(expected.begin(), expected.end()));
    if (expected == L"Vista") { // the rest needs one run only
        drives();
        registry();
        files();
        processes(argv[2]);
        firmware();
        singleInstance();
        busType();
        rawDisk();
        sparseFileAndMemory();
    }
    std::printf("%d failure(s)\n", failures);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
