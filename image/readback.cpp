#include "image/readback.h"

#include "platform/platform.h"
#include "winfs.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace readback {

namespace {

constexpr size_t blockBytes = 1 << 20; // a multiple of every sector size

} // namespace

// One drive file read in aligned blocks, past the cache.
struct StreamCheck::Reader {
    QString path;
    platform::UncachedFile* file = nullptr;
    char* memory = nullptr; // the allocation; `block` is its 4096-aligned start
    char* block = nullptr;
    qint64 have = 0; // bytes in the block
    qint64 used = 0; // of them compared
    bool ended = false;

    ~Reader()
    {
        platform::closeUncached(file);
        std::free(memory);
    }
    bool refill()
    {
        used = 0;
        have = platform::readUncached(file, block, blockBytes);
        ended = have < qint64(blockBytes);
        return have >= 0;
    }
    // Compares the next `size` bytes of the file with `data`.
    bool same(const char* data, qint64 size)
    {
        while (size > 0) {
            if (used == have && (ended || !refill() || have == 0))
                return false;
            const qint64 n = qMin(size, have - used);
            if (std::memcmp(block + used, data, size_t(n)) != 0)
                return false;
            used += n;
            data += n;
            size -= n;
        }
        return true;
    }
    // Nothing follows what was compared.
    bool atEnd()
    {
        if (used < have)
            return false;
        return ended || (refill() && have == 0);
    }
};

StreamCheck::StreamCheck(std::vector<Expected> expected) : files(std::move(expected)) {}

StreamCheck::~StreamCheck() = default;

qint64 StreamCheck::totalBytes() const
{
    qint64 total = 0;
    for (const Expected& e : files)
        total += e.size;
    return total;
}

bool StreamCheck::openCurrent()
{
    readers.clear();
    offsetInFile = 0;
    opened = true;
    for (const QString& path : files[current].drivePaths) {
        auto reader = std::make_unique<Reader>();
        reader->path = path;
        std::wstring error;
        reader->file = platform::openUncached(winfs::w(path), &error);
        // Reads past the cache want memory aligned to the sector (no
        // aligned_alloc on every C library Morva is built with).
        reader->memory = static_cast<char*>(std::malloc(blockBytes + 4096));
        if (reader->memory)
            reader->block = reader->memory + (4096 - reinterpret_cast<std::uintptr_t>(reader->memory) % 4096) % 4096;
        if (!reader->file || !reader->block) {
            difference = path;
            return false;
        }
        readers.push_back(std::move(reader));
    }
    return true;
}

bool StreamCheck::closeCurrent()
{
    for (auto& reader : readers)
        if (!reader->atEnd()) {
            difference = reader->path;
            return false;
        }
    readers.clear();
    opened = false;
    ++current;
    return true;
}

bool StreamCheck::take(const char* data, qint64 size)
{
    if (!difference.isEmpty())
        return false;
    while (true) {
        // Files of no bytes take none of the stream.
        while (current < files.size() && (opened || openCurrent()) && offsetInFile == files[current].size)
            if (!closeCurrent())
                return false;
        if (!difference.isEmpty())
            return false;
        if (size == 0)
            return true;
        if (current >= files.size()) {
            difference = files.empty() ? QString() : files.back().drivePaths.value(0);
            return false; // more bytes than the files have
        }
        const qint64 n = qMin(size, files[current].size - offsetInFile);
        for (auto& reader : readers)
            if (!reader->same(data, n)) {
                difference = reader->path;
                return false;
            }
        offsetInFile += n;
        checked += n;
        data += n;
        size -= n;
    }
}

bool StreamCheck::finish()
{
    if (!take(nullptr, 0))
        return false;
    if (current < files.size()) {
        difference = files[current].drivePaths.value(0);
        return false;
    }
    return true;
}

} // namespace readback
