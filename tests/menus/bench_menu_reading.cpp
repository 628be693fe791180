// How long reading a hostile image's menu takes, and the memory it needs:
// 20,000 nested GRUB 2 submenus, and menus of 100,000 lines in each format.
// Prints figures; asserts nothing. Each case runs in a process of its own,
// so that its peak memory is its own.
#include "image/grub2menu.h"
#include "image/menuentries.h"
#include "image/syslinuxmenu.h"
#include "lodestrap.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>

namespace {

// The entry sits in the innermost submenu, after all openings and before all closings. Depth 2
// gives Level 0 > Level 1 > Deep, so the reader has to hold every open submenu at once before it
// meets a kernel.
QString nestedSubmenus(int depth)
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += QString("submenu 'Level %1' {\n").arg(i);
    text += "menuentry 'Deep' {\n linux /vmlinuz quiet\n initrd /initrd\n}\n";
    for (int i = 0; i < depth; ++i)
        text += "}\n";
    return text;
}

// An entry takes four lines, so 100,000 lines make 25,000 entries, and a remainder of the division
// is dropped. The number stands in the options as well as the title, so no two entries boot the
// same.
QString grub2Lines(int lines)
{
    QString text;
    for (int i = 0; i < lines / 4; ++i)
        text += QString("menuentry 'Entry %1' {\n linux /vmlinuz n=%1\n initrd /initrd\n}\n").arg(i);
    return text;
}

// Four lines per entry, as in grub2Lines. The differing n= matters here because
// menuentries::finish drops an entry that boots the same as an earlier one.
QString syslinuxLines(int lines)
{
    QString text;
    for (int i = 0; i < lines / 4; ++i)
        text += QString("label e%1\n menu label Entry %1\n kernel /vmlinuz\n append initrd=/initrd n=%1\n").arg(i);
    return text;
}

// Three lines per entry: 100,000 lines asked for give 33,333 entries and 99,999 lines.
QString grubLegacyLines(int lines)
{
    QString text;
    for (int i = 0; i < lines / 3; ++i)
        text += QString("title Entry %1\nkernel /vmlinuz n=%1\ninitrd /initrd\n").arg(i);
    return text;
}

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory is
// freed, so a second case in the same process would show the peak of the first.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int runCase(const QString& name)
{
    const long before = peakKilobytes();
    QElapsedTimer timer;
    int entries = 0;
    qsizetype bytes = 0;
    if (name == "grub2-nested") {
        const QString text = nestedSubmenus(20000);
        bytes = text.toUtf8().size();
        timer.start();
        entries = grub2::entriesFromText(text).count();
    } else if (name == "grub2-lines") {
        const QString text = grub2Lines(100000);
        bytes = text.toUtf8().size();
        timer.start();
        entries = grub2::entriesFromText(text).count();
    } else if (name == "syslinux-lines") {
        const QString text = syslinuxLines(100000);
        bytes = text.toUtf8().size();
        const QStringList files = {"isolinux\\isolinux.cfg", "vmlinuz", "initrd"};
        timer.start();
        const syslinuxmenu::Menu menu =
            syslinuxmenu::read(files.first(), files, [&](const QString& file, bool*) {
                return file == files.first() ? text : QString();
            });
        QList<menuentries::Candidate> candidates;
        for (const syslinuxmenu::Entry& e : menu.entries)
            candidates << menuentries::Candidate{e.label, e.kernel, e.initrd, e.options, e.submenu,
                                                 e.bootsLinux, e.kernelFound, e.initrdFound};
        entries = menuentries::finish(candidates, menu.defaultOrder, "/ldsinit").entries.count();
    } else if (name == "grub-legacy-lines") {
        // The GRUB legacy reader of the window, over a file as the run reads it.
        TestMachine machine;
        QTemporaryDir dir;
        const QString text = grubLegacyLines(100000);
        bytes = text.toUtf8().size();
        QFile file(dir.filePath("menu.lst"));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        file.close();
        lodestrap w;
        timer.start();
        entries = w.run.grubEntries(winfs::fromHostPath(file.fileName())).count();
    } else {
        return 2;
    }
    const qint64 ms = timer.elapsed();
    std::printf("%-18s %8lld bytes %7d entries %7lld ms  peak %6ld KB (%ld KB before reading)\n",
                qPrintable(name), qlonglong(bytes), entries, qlonglong(ms), peakKilobytes(), before);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which chooses its platform plugin when it is constructed. The
    // child processes inherit the setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // With an argument this process is a child that runs one case; without one it starts itself
    // once for each case.
    if (argc > 1)
        return runCase(QString::fromLocal8Bit(argv[1]));
    for (const char* name : {"grub2-nested", "grub2-lines", "syslinux-lines", "grub-legacy-lines"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {name});
        // No time limit, since a slow case is a result too. Waiting here also keeps the cases from
        // running side by side and disturbing each other's times.
        child.waitForFinished(-1);
    }
    return 0;
}
