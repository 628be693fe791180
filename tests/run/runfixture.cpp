#include "runfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTextBrowser>

QString buildIso(const QString& hostDir, const QString& name, const QMap<QString, QByteArray>& files,
                 const QString& label)
{
    // The folder stays beside the image after the build. Give each image in a directory its own
    // name, or files of an earlier build with that name end up in the new image too.
    const QString tree = hostDir + "/" + name + ".tree";
    for (auto it = files.begin(); it != files.end(); ++it)
        writeHostFile(tree + "/" + it.key(), it.value());
    const QString iso = hostDir + "/" + name;
    QProcess xorriso;
    xorriso.setProcessChannelMode(QProcess::MergedChannels);
    // Names are UTF-8 whatever the locale of the test, for Rock Ridge and Joliet alike.
    xorriso.start("xorriso", {"-as", "mkisofs", "-input-charset", "utf-8", "-R", "-J", "-quiet", "-V", label,
                              "-o", iso, tree});
    // waitForFinished is also false when xorriso could not be started or ran past 60 seconds,
    // cases the exit code alone would not tell.
    if (!xorriso.waitForFinished(60000) || xorriso.exitCode() != 0) {
        qWarning("xorriso: %s", xorriso.readAll().constData());
        return QString();
    }
    return iso;
}

// Pads `mark` with 'k' up to `size`: "kernel" and 700 * 1024 give 6 bytes of mark and 716794 of
// padding. The mark must not be longer than `size`, or the result is longer as well.
static QByteArray filled(const QByteArray& mark, int size)
{
    QByteArray data = mark;
    data.append(QByteArray(size - mark.size(), 'k'));
    return data;
}

QByteArray fakeKernel(const QByteArray& mark) { return filled(mark, 700 * 1024); }
QByteArray fakeInitrd(const QByteArray& mark) { return filled(mark, 300 * 1024); }

QMap<QString, QByteArray> liveCdFiles(const QMap<QString, QByteArray>& extra)
{
    QMap<QString, QByteArray> files = {
        {"casper/vmlinuz", fakeKernel()},
        {"casper/initrd.gz", fakeInitrd()},
        {"isolinux/isolinux.cfg",
         "default live\nlabel live\n  menu label ^Try it\n  kernel /casper/vmlinuz\n"
         "  append initrd=/casper/initrd.gz boot=casper root=CDLABEL=LIVECD quiet --\n"
         "label safe\n  menu label ^Safe mode\n  kernel /casper/vmlinuz\n"
         "  append initrd=/casper/initrd.gz boot=casper nomodeset\n"},
    };
    // Extras go in last, so an entry with a standard path, such as isolinux/isolinux.cfg, replaces
    // that file instead of adding one.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        files[it.key()] = it.value();
    return files;
}

QByteArray readHostFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

HostTree treeOf(const QString& root)
{
    HostTree tree;
    // Hidden and system entries are asked for by name because QDirIterator leaves them out
    // otherwise, and a stray hidden file would go unseen.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The slash keeps a folder apart from an empty file of the same name: if one turns into
        // the other, the key changes and the difference shows.
        tree.insert(it.fileInfo().isDir() ? relative + "/" : relative,
                    it.fileInfo().isDir() ? QByteArray() : readHostFile(path));
    }
    return tree;
}

// Empty when both trees are equal. With a and b wanted, and a changed b and a new c found, it
// gives "changed b, unexpected c, missing a": first what was found, in key order, then what is
// lacking.
QString treeDifference(const HostTree& want, const HostTree& got)
{
    QStringList lines;
    for (auto it = got.begin(); it != got.end(); ++it)
        if (!want.contains(it.key()))
            lines << "unexpected " + it.key();
        else if (want.value(it.key()) != it.value())
            lines << "changed " + it.key();
    for (auto it = want.begin(); it != want.end(); ++it)
        if (!got.contains(it.key()))
            lines << "missing " + it.key();
    return lines.join(", ");
}

void writeHostFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

void FirstPage::chooseDiskImage(const QString& windowsPath, const QString& type)
{
    w.findChild<QLineEdit*>("FloppyPath")->setText(windowsPath);
    auto* types = w.findChild<QComboBox*>("diskimagetypeselect");
    // findText gives -1 for a text the box does not hold, which leaves the box with nothing
    // selected. The other choosers here behave the same way.
    types->setCurrentIndex(types->findText(type));
    w.findChild<QAbstractButton*>("radioFloppy")->setChecked(true);
}

void FirstPage::chooseCustom(const QString& kernel, const QString& initrd, const QString& options)
{
    w.findChild<QLineEdit*>("KernelPath")->setText(kernel);
    w.findChild<QLineEdit*>("InitrdPath")->setText(initrd);
    w.findChild<QLineEdit*>("OptionEnter")->setText(options);
    w.findChild<QAbstractButton*>("radioManual")->setChecked(true);
}

// The distribution goes first because the version box follows it; a version looked up earlier
// would be sought in the list of another distribution.
void FirstPage::chooseDistribution(const QString& name, const QString& version)
{
    auto* distros = w.findChild<QComboBox*>("distroselect");
    distros->setCurrentIndex(distros->findText(name));
    auto* versions = w.findChild<QComboBox*>("dverselect");
    versions->setCurrentIndex(versions->findText(version));
}

void FirstPage::chooseTarget(const QString& type)
{
    auto* types = w.findChild<QComboBox*>("typeselect");
    types->setCurrentIndex(types->findText(type));
}

// click() runs the directly connected slots before it returns, so a test can check the outcome on
// the next line. It also means that watchers and box answerers must be set up before this call.
void FirstPage::pressOk() { w.findChild<QAbstractButton*>("okbutton")->click(); }

// Reads labels and text browsers. A widget of another type and a name that is not found both give
// an empty string, so an empty answer does not prove that the widget is there.
QString FirstPage::text(const char* widget) const
{
    QWidget* x = w.findChild<QWidget*>(widget);
    if (auto* l = qobject_cast<QLabel*>(x))
        return l->text();
    if (auto* t = qobject_cast<QTextBrowser*>(x))
        return t->toPlainText();
    return QString();
}

bool FirstPage::visible(const char* widget) const
{
    // Shown by the program itself; its page may be hidden in a test that
    // calls one stage directly.
    return !w.findChild<QWidget*>(widget)->isHidden();
}

// Lines look like "casper/vmlinuz 716800" or "casper -1". A file whose bytes change but whose size
// does not looks the same here; treeOf sees that. Sorting is needed because QDirIterator promises
// no order.
QStringList contentsOf(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QDir(folder).relativeFilePath(it.filePath()) + " " +
                       QString::number(it.fileInfo().isDir() ? -1 : it.fileInfo().size());
    }
    entries.sort();
    return entries;
}

RunChoices hardDiskKernel(const QString& kernel, const QString& initrd, const QString& options)
{
    RunChoices c;
    c.source = RunChoices::Source::KernelByHand;
    c.target = RunChoices::Target::HardDisk;
    c.drive = "C:\\";
    c.kernelPath = kernel;
    c.initrdPath = initrd;
    c.kernelOptions = options;
    return c;
}

RunChoices hardDiskImage(const QString& image)
{
    RunChoices c;
    c.source = RunChoices::Source::CdImage;
    c.target = RunChoices::Target::HardDisk;
    c.drive = "C:\\";
    c.imagePath = image;
    return c;
}

bool runOnEngine(RecordedEngine& run, const RunChoices& choices, const QString& programFile)
{
    run.w.programFilePath = programFile;
    run.w.choices = choices;
    const bool finished = run.w.runInstallation();
    // The completion page comes once, and only after a run that finished.
    return finished && run.page.completions == 1 && run.page.failures.isEmpty();
}
