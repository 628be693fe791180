// Morva's start-up and window, driven as a person drives it: the program's
// own start-up code runs, and a timer of this driver clicks through the
// window it opens. Built for Windows and run under Wine.
//
//   drive_window.exe MODE IMAGE REPORT SHOTS
// MODE: "usb" or "harddisk" installs IMAGE (a CD image, Windows path) onto the
// target type's default drive ("harddisk-uefi" as on a UEFI PC); "start" (or
// "start-uefi") only starts the program and answers what it asks before any
// window (the removal offer); "hold" starts it and keeps its window open until
// the machine is stopped; "usb-format" is "usb" with Format Drive ticked. REPORT: the file the
// driver writes (what the message boxes and the last page said); SHOTS: a
// folder for the pictures of the first and the last page.
#include "lodestrap.h"
#include "platform/platform.h"
#include "startup.h"
#include "support/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <memory>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

namespace {

QString mode, image, reportFile, shots;
QStringList report;

lodestrap* findWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<lodestrap*>(w); l && l->isVisible())
            return l;
    return nullptr;
}

QString textOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<QTextBrowser*>(w))
        return t->toPlainText();
    return QString();
}

// The access list of a file as SDDL, as Windows keeps it.
QString accessListOf(const QString& path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL dacl = nullptr;
    std::wstring name = path.toStdWString();
    if (GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return "unreadable";
    wchar_t* text = nullptr;
    QString sddl = "unconvertible";
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                             &text, nullptr)) {
        sddl = QString::fromWCharArray(text);
        LocalFree(text);
    }
    LocalFree(descriptor);
    return sddl;
}

void finish(lodestrap* w, int code)
{
    if (mode == "harddisk")
        for (const char* path : {"C:\\lodstrap.exe", "C:\\ldsldr.mbr", "C:\\lodstrap"})
            report << QString("acl %1: %2").arg(path, accessListOf(path));
    if (w)
        for (const char* name : {"sdesc1", "sdesc2", "sdesc3", "sdesc4", "rebootmsgtext"})
            if (QWidget* x = w->findChild<QWidget*>(name))
                report << QString("page %1: %2").arg(name, textOf(x).replace('\n', "\\n"));
    QFile out(reportFile);
    if (out.open(QIODevice::WriteOnly))
        out.write(report.join('\n').toUtf8() + "\n");
    out.close();
    QCoreApplication::exit(code);
}

void drive()
{
    lodestrap* w = findWindow();
    static int attempts = 0;
    if (!w) {
        if (++attempts > 300) { // 30 s
            report << "no window";
            finish(nullptr, 3);
            return;
        }
        QTimer::singleShot(100, drive);
        return;
    }
    if (!QTest::qWaitForWindowExposed(w, 20000)) {
        report << "window not shown";
        finish(w, 3);
        return;
    }
    QTest::qWait(500);
    w->grab().save(shots + "/" + mode + "-first-page.png");
    report << "title: " + w->windowTitle();
    if (mode.startsWith("start")) {
        report << "window shown";
        finish(w, 0);
        return;
    }
    if (mode == "hold") {
        // Stays open, as a Morva someone is using, until the machine is stopped.
        QFile out(reportFile);
        if (out.open(QIODevice::WriteOnly))
            out.write("window shown\n");
        return;
    }

    QTest::mouseClick(w->findChild<QAbstractButton*>("radioFloppy"), Qt::LeftButton);
    auto* types = w->findChild<QComboBox*>("diskimagetypeselect");
    types->setCurrentIndex(types->findText("ISO"));
    auto* path = w->findChild<QLineEdit*>("FloppyPath");
    QTest::mouseClick(path, Qt::LeftButton);
    QTest::keyClicks(path, image);
    if (mode.startsWith("harddisk")) {
        auto* targets = w->findChild<QComboBox*>("typeselect");
        targets->setCurrentIndex(targets->findText("Hard Disk"));
    }
    if (mode == "usb-format") {
        // Format Drive as a person ticks it, whatever Morva judged for the drive.
        auto* format = w->findChild<QCheckBox*>("formatdrivecheckbox");
        report << QString("format box: shown %1, enabled %2")
                      .arg(format->isVisible() ? "yes" : "no", format->isEnabled() ? "yes" : "no");
        if (!format->isChecked())
            format->click();
        report << QString("format box ticked: %1").arg(format->isChecked() ? "yes" : "no");
    }
    report << "drive: " + w->findChild<QComboBox*>("driveselect")->currentData().toString();
    report << "type: " + w->findChild<QComboBox*>("typeselect")->currentText();

    // The run happens inside the click; boxes it shows are answered meanwhile.
    auto* answers = new BoxAnswerer();
    QTest::mouseClick(w->findChild<QAbstractButton*>("okbutton"), Qt::LeftButton);
    for (int i = 0; i < answers->titles.size(); ++i)
        report << QString("box: %1 | %2").arg(answers->titles.value(i), answers->texts.value(i));
    delete answers;
    QTest::qWait(300);
    w->grab().save(shots + "/" + mode + "-final-page.png");
    finish(w, 0);
}

} // namespace

// Wine reads as a BIOS PC: it refuses every firmware variable with
// ERROR_INVALID_FUNCTION. The "-uefi" modes play a UEFI PC without Secure
// Boot in this process: the variables are there, the one asked for is not.
static DWORD WINAPI noSuchFirmwareVariable(LPCWSTR, LPCWSTR, PVOID, DWORD)
{
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
}

static bool playUefi()
{
    void* target = reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFirmwareEnvironmentVariableW"));
    if (!target)
        return false;
    // mov rax, imm64; jmp rax
    unsigned char jump[12] = {0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xE0};
    const auto to = reinterpret_cast<std::uintptr_t>(&noSuchFirmwareVariable);
    std::memcpy(jump + 2, &to, sizeof to);
    DWORD old = 0;
    if (!VirtualProtect(target, sizeof jump, PAGE_EXECUTE_READWRITE, &old))
        return false;
    std::memcpy(target, jump, sizeof jump);
    VirtualProtect(target, sizeof jump, old, &old);
    FlushInstructionCache(GetCurrentProcess(), target, sizeof jump);
    return true;
}

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(embedded);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    mode = args.at(1);
    if (mode.endsWith("-uefi") && !playUefi())
        return 4;
    image = args.at(2);
    reportFile = args.at(3);
    shots = args.at(4);
    QTimer::singleShot(0, drive);
    // Boxes before any window: the start-up's removal offer and its outcome.
    std::unique_ptr<BoxAnswerer> early;
    if (mode.startsWith("start"))
        early = std::make_unique<BoxAnswerer>();
    const int code = startup::run(app);
    QStringList startBoxes;
    for (int i = 0; early && i < early->titles.size(); ++i)
        startBoxes << QString("start box: %1 | %2").arg(early->titles.value(i), early->texts.value(i));
    report = startBoxes + report;
    if (mode.startsWith("start") && !findWindow()) {
        QFile out(reportFile);
        if (out.open(QIODevice::WriteOnly))
            out.write(report.join('\n').toUtf8() + "\n");
    }
    // As the program itself ends (the C runtime's exit handlers can hang).
    platform::endProcess(code);
}
