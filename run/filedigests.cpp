#include "run/filedigests.h"

#include "uninstall/filesums.h"

#include <algorithm>

FileDigests::FileDigests(const std::atomic<bool>* cancel) : cancel(cancel)
{
    // More readers than this only wait for the drive.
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
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (digests.contains(path))
            return;
        digests.insert(path, QString());
        queue.push_back(path);
    }
    wake.notify_one();
}

QHash<QString, QString> FileDigests::results()
{
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return queue.empty() && reading == 0; });
    return digests;
}

void FileDigests::work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return ending || !queue.empty(); });
        if (queue.empty())
            return;
        const QString path = queue.front();
        queue.pop_front();
        ++reading;
        lock.unlock();
        const QString digest = filesums::digestOf(path, cancel);
        lock.lock();
        digests[path] = digest;
        --reading;
        if (queue.empty() && reading == 0)
            done.notify_all();
    }
}
