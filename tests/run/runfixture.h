// A window driven as a person drives it, and small CD images for its runs.
#pragma once

#include "lodestrap.h"
#include "support/recordedpage.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// Builds a CD image with xorriso from files given by path, with the volume
// label `label`; returns the host path of the image, empty when xorriso failed.
QString buildIso(const QString& hostDir, const QString& name, const QMap<QString, QByteArray>& files,
                 const QString& label = "LIVECD");
// A kernel and an initrd of sizes the program accepts, marked with a name.
QByteArray fakeKernel(const QByteArray& mark = "kernel");
QByteArray fakeInitrd(const QByteArray& mark = "initrd");
// The files of a live CD with a SYSLINUX menu, plus `extra`.
QMap<QString, QByteArray> liveCdFiles(const QMap<QString, QByteArray>& extra = {});

QByteArray readHostFile(const QString& path);
// Every file and folder below a host folder with its size (folders -1),
// sorted, to compare a drive before and after.
QStringList contentsOf(const QString& folder);
// Every file below a host folder with its bytes, folders as "path/" with
// none, to compare a drive byte for byte.
using HostTree = QMap<QString, QByteArray>;
HostTree treeOf(const QString& root);
// What `got` has that `want` has not, or other bytes, and what it lacks.
QString treeDifference(const HostTree& want, const HostTree& got);
void writeHostFile(const QString& path, const QByteArray& data);

// Sets the first page as a person would and presses OK.
struct FirstPage {
    explicit FirstPage(lodestrap& window) : w(window) {}
    void chooseDiskImage(const QString& windowsPath, const QString& type);
    void chooseCustom(const QString& kernel, const QString& initrd, const QString& options);
    void chooseDistribution(const QString& name, const QString& version);
    void chooseTarget(const QString& type);
    void pressOk();
    QString text(const char* widget) const;
    bool visible(const char* widget) const;
    lodestrap& w;
};

// The choices of a hard-disk run onto C: from a kernel (and an initrd, when
// given) by hand, or from a CD image.
RunChoices hardDiskKernel(const QString& kernel, const QString& initrd, const QString& options);
RunChoices hardDiskImage(const QString& image);
// Runs `choices` on the engine as the window runs them after its checks;
// true when the run came to the completion page.
bool runOnEngine(RecordedEngine& run, const RunChoices& choices, const QString& programFile);
