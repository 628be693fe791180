// Digests of files read while other work goes on: the files are handed in
// one by one (each as the archive tool finishes it) and a few threads of
// their own read them, a large file in segments on all of them at once, so
// that reading back an image overlaps its extraction and a multi-GB file
// does not wait for one thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class FileDigests {
public:
    // Reading ends early once `cancel` is set.
    explicit FileDigests(const std::atomic<bool>* cancel);
    ~FileDigests();
    FileDigests(const FileDigests&) = delete;
    FileDigests& operator=(const FileDigests&) = delete;

    // A file handed in twice is read once.
    void add(const QString& path);
    // Waits for every file handed in so far; by path, empty for one that
    // could not be read.
    QHash<QString, QString> results();

private:
    struct Segment {
        QString path;
        int index;
    };
    struct File {
        qint64 size = -1;
        QList<QByteArray> segments;
    };
    void work();

    const std::atomic<bool>* cancel;
    std::mutex mutex;
    std::condition_variable wake, done;
    std::deque<Segment> queue;
    QHash<QString, File> files;
    int reading = 0;
    bool ending = false;
    std::vector<std::thread> threads;
};
