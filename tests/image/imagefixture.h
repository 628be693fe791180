// CD images built at test time with xorriso, and a window prepared for a run
// onto the simulated drive E:.
#pragma once

#include "lodestrap.h"
#include "support/recordedpage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A file of changing bytes, as a squashfs is (nothing for a drive to
// compress or share), written in blocks so that no memory holds it.
void writeNoiseFile(const QString& hostPath, qint64 size);

class ImageTree {
public:
    ImageTree();
    // A file of the image, with parent folders made as needed.
    void file(const QString& path, const QByteArray& content);
    // A file of `size` bytes that begins with its own path, so a copy tells
    // where it came from.
    void sized(const QString& path, qint64 size);
    void folder(const QString& path);
    // The host path of a file or folder of the tree.
    QString hostPath(const QString& path) const;
    // Builds the image (Rock Ridge, and Joliet unless `joliet` is false, plus
    // `extra` switches) and returns its Windows path; empty when xorriso
    // failed. The archive tool prefers Joliet names, which xorriso shortens
    // and cleans, so hostile names need an image without them.
    QString build(const QString& name = "image.iso", const QStringList& extra = {},
                  bool joliet = true);
    QString isoHostPath(const QString& name = "image.iso") const;

private:
    QTemporaryDir dir;
};

// Content of ImageTree::sized, for comparison.
QByteArray sizedContent(const QString& path, qint64 size);
// The whole content of a host file; a null array when it cannot be read.
QByteArray hostFile(const QString& hostPath);
// All files below a host directory, relative, with "/" separators, sorted.
QStringList hostTree(const QString& hostDir);

// An engine with the run state of a USB run onto E:\, without a window: its
// page recorded, its questions answered by `answers`. (The engine is declared
// last, so it goes first.)
class EngineRun {
public:
    EngineRun();
    ~EngineRun();
    RecordedPage page;
    ScriptedAnswers answers;
    InstallEngine w;
    // Files left in the run's temporary directory.
    QStringList tempFiles() const;
};

// A prepared window with the run state of a USB run onto E:\.
class RunWindow {
public:
    RunWindow();
    ~RunWindow();
    lodestrap w;
    // Files left in the run's temporary directory.
    QStringList tempFiles() const;
};
