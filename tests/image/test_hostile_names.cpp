// Images whose names the archive tool would not write where the listing says:
// each is left out and named, the run goes on, and the drive holds exactly
// what it held before plus the image's other files, byte for byte.
#include "imagefixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths as bytes: several of these names are no valid text.
using ByteTree = QMap<QByteArray, QByteArray>; // path ("/" between folders) -> content

// Writes through POSIX calls so that the name's bytes reach the disk unchanged. Returns false if
// the file cannot be opened or not all bytes were written.
bool writeBytes(const QByteArray& path, const QByteArray& data)
{
    // Makes the parents from the top down: for "/a/b/c" first "/a", then "/a/b". The search starts
    // at 1 to skip the leading slash. Errors are ignored because most parents exist already; a
    // parent that is really missing makes the open below fail.
    for (qsizetype cut = path.indexOf('/', 1); cut > 0; cut = path.indexOf('/', cut + 1))
        ::mkdir(path.left(cut).constData(), 0755);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    ::close(fd);
    return ok;
}

// Every file below `root` with its bytes, read without decoding any name.
void readTree(const QByteArray& root, const QByteArray& prefix, ByteTree* tree)
{
    DIR* dir = ::opendir((root + prefix).constData());
    if (!dir)
        return;
    while (dirent* entry = ::readdir(dir)) {
        const QByteArray name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const QByteArray relative = prefix + name;
        struct stat st;
        // lstat does not follow links, so a link to a folder is recorded as an entry and not
        // walked into.
        if (::lstat((root + relative).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            // Folders get a key with a trailing slash and no content. That way empty folders count
            // in a comparison, and a folder cannot be taken for a file of the same name.
            tree->insert(relative + "/", QByteArray());
            readTree(root, relative + "/", tree);
        } else {
            tree->insert(relative, hostFile(QFile::decodeName(root + relative)));
        }
    }
    ::closedir(dir);
}

ByteTree treeOf(const QString& hostDir)
{
    ByteTree tree;
    readTree(QFile::encodeName(hostDir) + "/", QByteArray(), &tree);
    return tree;
}

// Explains a failed comparison in two passes: what the drive has too much or changed, then what it
// lacks. Percent-encoding makes odd bytes readable, so a carriage return shows as %0D, while "/"
// is kept.
QString difference(const ByteTree& want, const ByteTree& got)
{
    QStringList lines;
    for (auto it = got.begin(); it != got.end(); ++it)
        if (!want.contains(it.key()))
            lines << "unexpected " + QString::fromUtf8(it.key().toPercentEncoding("/"));
        else if (want.value(it.key()) != it.value())
            lines << "changed " + QString::fromUtf8(it.key().toPercentEncoding("/"));
    for (auto it = want.begin(); it != want.end(); ++it)
        if (!got.contains(it.key()))
            lines << "missing " + QString::fromUtf8(it.key().toPercentEncoding("/"));
    return lines.join(", ");
}

QByteArray sized(const QByteArray& mark, int size)
{
    QByteArray data = mark;
    data.resize(size, 'k');
    return data;
}

// The differing marks at the start let a comparison tell the kernel and the initrd from each other
// and from the short contents in the rows.
const QByteArray kernel = sized("kernel", 700 * 1024);
const QByteArray initrd = sized("initrd", 300 * 1024);

} // namespace

// Test columns hold their values as QVariant, so the map type is declared as a metatype. The macro
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ByteTree)

class HostileNames : public QObject {
    Q_OBJECT
private slots:
    void leftOutAndNamed_data();
    void leftOutAndNamed();
};

void HostileNames::leftOutAndNamed_data()
{
    QTest::addColumn<bool>("hardDisk");
    QTest::addColumn<ByteTree>("drive");    // on the drive before the run
    QTest::addColumn<ByteTree>("image");    // besides casper/vmlinuz and casper/initrd.gz
    QTest::addColumn<QStringList>("written"); // of `image`, in listing order
    QTest::addColumn<QStringList>("named");   // left out, as the final page names them

    const ByteTree windows = {{"Windows/System32/hal.dll", "hal"},
                              {"bootmgr", "the boot manager"},
                              {"Program Files/App/app.exe", "the user's program"},
                              {"ntldr", "the NT loader"}};
    // The honest Windows/evil.exe is left out along with its twin, since the text after the
    // carriage return is the same path. The unrelated docs/ok.txt must still arrive.
    QTest::newRow("a carriage return splits the list line into Windows\\evil.exe")
        << true << windows
        << ByteTree{{"x_\rWindows/evil.exe", "evil"}, {"Windows/evil.exe", "evil"},
                    {"docs/ok.txt", "ok"}}
        << QStringList{"docs\\ok.txt"}
        << QStringList{"Windows\\evil.exe", "x_\rWindows\\evil.exe"};
    QTest::newRow("a carriage return before a root loader")
        << true << windows << ByteTree{{"a\rbootmgr", "evil"}, {"bootmgr", "evil"}}
        << QStringList() << QStringList{"a\rbootmgr", "bootmgr"};
    // The three bytes EF BB BF are U+FEFF in UTF-8, which is how the expected name spells it.
    QTest::newRow("a byte-order mark before ntldr")
        << true << windows << ByteTree{{"\xef\xbb\xbfntldr", "evil"}, {"readme.txt", "r"}}
        << QStringList{"readme.txt"} << QStringList{QChar(0xFEFF) + QString("ntldr")};
    // progress.txt is the counterpart: it starts much like the short name but has no "~1" and must
    // be written.
    QTest::newRow("a short name standing for Program Files")
        << true << windows << ByteTree{{"PROGRA~1/App/app.exe", "evil"}, {"progress.txt", "p"}}
        << QStringList{"progress.txt"} << QStringList{"PROGRA~1\\App\\app.exe"};
    // The line break is shown as "_", so both files appear as new_line.txt. They share one entry
    // in the left-out list, and neither may be picked as the right one.
    QTest::newRow("a line break and its twin: neither is written, none deleted")
        << false << ByteTree{{"notes.txt", "the user's"}}
        << ByteTree{{"new\nline.txt", "lf"}, {"new_line.txt", "the real one"}, {"z.txt", "z"}}
        << QStringList{"z.txt"} << QStringList{"new_line.txt"};
    QTest::newRow("a line break alone")
        << false << ByteTree() << ByteTree{{"only\nlf.txt", "lf"}, {"z.txt", "z"}}
        << QStringList{"z.txt"} << QStringList{"only_lf.txt"};
    QTest::newRow("a line break, where the user has a file of the shown name")
        << false << ByteTree{{"only_lf.txt", "the user's"}}
        << ByteTree{{"only\nlf.txt", "lf"}, {"z.txt", "z"}} << QStringList{"z.txt"}
        << QStringList{"only_lf.txt"};
    // FF cannot occur in UTF-8 and is shown as U+FFFD, the bytes EF BF BD. The valid two-byte
    // letter in the other name must pass.
    QTest::newRow("bytes that are no UTF-8")
        << false << ByteTree() << ByteTree{{"bad\xff.txt", "bad"}, {"good\xc3\xa9.txt", "good"}}
        << QStringList{"good\xc3\xa9.txt"} << QStringList{"bad\xef\xbf\xbd.txt"};
    // Once shown with Windows separators, the name in\side.txt looks like a folder "in" with a
    // file in it. Only the file without a backslash of its own is written.
    QTest::newRow("a backslash inside a name")
        << false << ByteTree()
        << ByteTree{{"back\\slash.txt", "b"}, {"dir/in\\side.txt", "i"}, {"dir/plain.txt", "p"}}
        << QStringList{"dir\\plain.txt"} << QStringList{"back\\slash.txt", "dir\\in\\side.txt"};
    QTest::newRow("control characters, DEL and C1")
        << false << ByteTree()
        << ByteTree{{"tab\tx.txt", "t"}, {"del\x7fx.txt", "d"}, {"c1\xc2\x85x.txt", "c"},
                    {"bs\bx.txt", "b"}, {"fine.txt", "f"}}
        << QStringList{"fine.txt"}
        << QStringList{"bs\bx.txt", "c1\xc2\x85x.txt", "del\x7fx.txt", "tab\tx.txt"};
    // Device names count with an extension (nul.txt) and as a folder (aux). console.txt merely
    // begins with "con" and is written.
    QTest::newRow("characters Windows changes, devices")
        << false << ByteTree()
        << ByteTree{{"a<b.txt", "1"}, {"pipe|x.txt", "2"}, {"nul.txt", "3"}, {"CON", "4"},
                    {"aux/inside.txt", "5"}, {"console.txt", "6"}}
        << QStringList{"console.txt"}
        << QStringList{"CON", "a<b.txt", "aux\\inside.txt", "nul.txt", "pipe|x.txt"};
    // Case is ignored beyond ASCII too: C3 84 and C3 A4 are the capital and small form of one
    // letter. Where the file Docs meets the folder docs, the folder's content is written and the
    // file left out.
    QTest::newRow("names Windows takes for one: the first is written")
        << false << ByteTree{{"keep.txt", "the user's"}}
        << ByteTree{{"README.TXT", "upper"}, {"readme.txt", "lower"}, {"Docs", "a file"},
                    {"docs/a.txt", "in the folder"}, {"\xc3\x84rger.txt", "1"},
                    {"\xc3\xa4rger.txt", "2"}}
        << QStringList{"README.TXT", "docs\\a.txt", "\xc3\x84rger.txt"}
        << QStringList{"Docs", "readme.txt", "\xc3\xa4rger.txt"};
    // The run's names are refused in the root in any case, as LDSINIT shows, and also as a folder.
    // The same syslinux.cfg inside boot is an ordinary file.
    QTest::newRow("the run's own files in the image's root")
        << false << ByteTree()
        << ByteTree{{"ldskern", "evil"}, {"syslinux.cfg", "default evil"}, {"LDSINIT", "evil"},
                    {"ldskept1/k1", "evil"}, {"boot/syslinux.cfg", "its own"}}
        << QStringList{"boot\\syslinux.cfg"}
        << QStringList{"LDSINIT", "ldskept1\\k1", "ldskern", "syslinux.cfg"};
}

void HostileNames::leftOutAndNamed()
{
    QFETCH(bool, hardDisk);
    QFETCH(ByteTree, drive);
    QFETCH(ByteTree, image);
    QFETCH(QStringList, written);
    QFETCH(QStringList, named);

    TestMachine machine;
    EngineRun run;
    const QString root = machine.drivePath(hardDisk ? 'C' : 'E');
    if (hardDisk) {
        run.w.chosenDrive = "C:\\";
        run.w.installDir = "C:\\lodstrap\\";
        run.w.choices.target = RunChoices::Target::HardDisk;
        QVERIFY(QDir(root).mkpath("lodstrap"));
    }
    for (auto it = drive.begin(); it != drive.end(); ++it)
        QVERIFY(writeBytes(QFile::encodeName(root) + "/" + it.key(), it.value()));
    // Taken after the install folder and the user's files are in place, so that everything already
    // there is expected again after the run.
    const ByteTree before = treeOf(root);

    // The tree is written here rather than through ImageTree, whose paths are text and whose
    // hostPath() turns each backslash into a slash. Neither would let these names through intact.
    QTemporaryDir source;
    ByteTree all = image;
    all.insert("casper/vmlinuz", kernel);
    all.insert("casper/initrd.gz", initrd);
    for (auto it = all.begin(); it != all.end(); ++it)
        QVERIFY(writeBytes(QFile::encodeName(source.path()) + "/tree/" + it.key(), it.value()));
    // Rock Ridge names only: Joliet would clean them.
    QProcess xorriso;
    xorriso.setProcessChannelMode(QProcess::MergedChannels);
    xorriso.start("xorriso", {"-as", "mkisofs", "-R", "-quiet", "-o", source.path() + "/h.iso",
                              source.path() + "/tree"});
    QVERIFY(xorriso.waitForFinished(60000) && xorriso.exitCode() == 0);
    // QTemporaryDir cannot remove a name that is no text.
    auto cleanUp = qScopeGuard([&] { QProcess::execute("rm", {"-rf", source.path() + "/tree"}); });

    // Every question is answered Yes.
    BoxAnswerer answers({}, QMessageBox::Yes);
    const bool installed =
        run.w.installDiskImage(winfs::fromHostPath(source.path() + "/h.iso"), run.w.installDir);
    QVERIFY2(installed, qPrintable(run.w.lastError));
    // As a run that succeeds ends: what it replaced goes.
    run.w.dropKeptAside();

    QStringList shown;
    for (const QString& entry : std::as_const(run.w.runLeftOutEntries))
        shown << entry.left(entry.indexOf(" ("));
    shown.sort();
    named.sort();
    QCOMPARE(shown, named);

    // The drive: what was there, the image's written files and the run's
    // own, nothing else.
    ByteTree want = before;
    const QString own = hardDisk ? "lodstrap/" : "";
    QStringList listed = {"casper\\initrd.gz", "casper\\vmlinuz"};
    listed << written;
    for (const QString& file : std::as_const(listed)) {
        // Back from the listing's form to the key of the byte tree: dir\plain.txt becomes
        // dir/plain.txt, whose content is then looked up in the image.
        const QByteArray path = file.toUtf8().replace('\\', '/');
        want.insert(path, all.value(path));
        // Adds each parent folder in the form treeOf() uses, so dir/plain.txt also expects "dir/".
        // Folders of left-out files are not added and would be reported as unexpected.
        for (qsizetype cut = path.indexOf('/'); cut > 0; cut = path.indexOf('/', cut + 1))
            want.insert(path.left(cut + 1), QByteArray());
    }
    want.insert(own.toUtf8() + "ldskern", kernel);
    want.insert(own.toUtf8() + "ldsinit", initrd);
    const ByteTree after = treeOf(root);
    // The lists are in the image's order; what they name is checked here.
    for (const char* list : {"ldsfilel.txt", "ldspathl.txt"})
        want.insert(own.toUtf8() + list, after.value(own.toUtf8() + list));
    QVERIFY2(after == want, qPrintable(difference(want, after)));
    // installDir ends with a backslash, so the file name can be joined on directly. Both sides are
    // sorted because the list keeps the image's order.
    QStringList fileList = winfs::readLines(run.w.installDir + "ldsfilel.txt");
    fileList.sort();
    listed.sort();
    QCOMPARE(fileList, listed);
    // The folder list names only folders the run made, and each is there.
    for (const QString& folder : winfs::readLines(run.w.installDir + "ldspathl.txt"))
        QVERIFY2(after.contains(folder.toUtf8().replace('\\', '/') + "/") &&
                     !before.contains(folder.toUtf8().replace('\\', '/') + "/"),
                 qPrintable(folder));
}

QTEST_MAIN(HostileNames)
#include "test_hostile_names.moc"
