// Comparing what a drive holds with the bytes it should hold, as they stream
// in: the image's files one after the other (the archive tool's -so output),
// each against one or more files on the drive read past the cache.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace readback {

struct Expected {
    qint64 size = 0;
    QStringList drivePaths; // Windows paths that must hold these bytes
};

class StreamCheck {
public:
    explicit StreamCheck(std::vector<Expected> files);
    ~StreamCheck();
    // The next bytes of the stream; false once a file differs (or cannot
    // be read), which `firstDifference` then names.
    bool take(const char* data, qint64 size);
    // After the stream: false when it ended short of the files, or a drive
    // file is longer than its image file.
    bool finish();
    QString firstDifference() const { return difference; }
    qint64 bytesChecked() const { return checked; }
    qint64 totalBytes() const;

private:
    struct Reader;
    bool openCurrent();
    bool closeCurrent();
    std::vector<Expected> files;
    std::vector<std::unique_ptr<Reader>> readers;
    size_t current = 0;
    qint64 offsetInFile = 0;
    qint64 checked = 0;
    bool opened = false;
    QString difference;
};

} // namespace readback
