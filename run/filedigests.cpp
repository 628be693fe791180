#include "run/filedigests.h"

#include "uninstall/filesums.h"
#include "winfs.h"

#include <algorithm>

FileDigests::FileDigests(const std::atomic<bool>* cancel) : cancel(cancel)
{
    // Beside the archive tool and the window; more only wait for the drive.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back([this] { work(); });
}

FileDigests::~FileDigests()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        ending = true;
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
}

void FileDigests::add(const QString& path)
{
    const qint64 size = winfs::size(path);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (files.contains(path))
            return;
        File& file = files[path];
        file.size = size;
        if (size < 0)
            return;
        const int count = filesums::segmentCount(size);
        file.segments.resize(count);
        for (int i = 0; i < count; ++i)
            queue.push_back({path, i});
    }
    wake.notify_all();
}

QHash<QString, QString> FileDigests::results()
{
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return queue.empty() && reading == 0; });
    QHash<QString, QString> digests;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        digests.insert(it.key(), it->size < 0 ? QString() : filesums::combined(it->size, it->segments));
    return digests;
}

void FileDigests::work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return ending || !queue.empty(); });
        if (queue.empty())
            return;
        const Segment segment = queue.front();
        queue.pop_front();
        ++reading;
        lock.unlock();
        const QByteArray digest = filesums::segmentDigest(segment.path, segment.index, cancel);
        lock.lock();
        files[segment.path].segments[segment.index] = digest;
        --reading;
        if (queue.empty() && reading == 0)
            done.notify_all();
    }
}
