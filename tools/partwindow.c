// Shows one partition of a disk-image file as a file of its own, so that
// ntfs-3g, fusefat, ntfsresize and mkfs.fat can work on it in place: no loop
// device, nothing of the host's own disks.
//   partwindow IMAGE OFFSET SIZE MOUNTDIR     (MOUNTDIR/partition; stays in the foreground)
// Ends, and unmounts, on SIGTERM.
#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int imageFd = -1;
static off_t windowStart;
static off_t windowSize;
static const char* const fileName = "/partition";

static int getattrOf(const char* path, struct stat* st, struct fuse_file_info* fi)
{
    (void)fi;
    memset(st, 0, sizeof *st);
    if (strcmp(path, "/") == 0) {
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    if (strcmp(path, fileName) != 0)
        return -ENOENT;
    st->st_mode = S_IFREG | 0644;
    st->st_nlink = 1;
    st->st_size = windowSize;
    return 0;
}

static int readdirOf(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset,
                     struct fuse_file_info* fi, enum fuse_readdir_flags flags)
{
    (void)offset; (void)fi; (void)flags;
    if (strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buf, ".", NULL, 0, 0);
    fill(buf, "..", NULL, 0, 0);
    fill(buf, fileName + 1, NULL, 0, 0);
    return 0;
}

static int openOf(const char* path, struct fuse_file_info* fi)
{
    (void)fi;
    return strcmp(path, fileName) == 0 ? 0 : -ENOENT;
}

// Reads and writes never leave the window: what lies beyond is another
// partition.
static size_t clipped(off_t offset, size_t size)
{
    if (offset >= windowSize)
        return 0;
    return (off_t)size > windowSize - offset ? (size_t)(windowSize - offset) : size;
}

static int readOf(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi)
{
    (void)path; (void)fi;
    size = clipped(offset, size);
    ssize_t got = pread(imageFd, buf, size, windowStart + offset);
    return got < 0 ? -errno : (int)got;
}

static int writeOf(const char* path, const char* buf, size_t size, off_t offset,
                   struct fuse_file_info* fi)
{
    (void)path; (void)fi;
    if (offset >= windowSize)
        return -ENOSPC;
    size = clipped(offset, size);
    ssize_t put = pwrite(imageFd, buf, size, windowStart + offset);
    return put < 0 ? -errno : (int)put;
}

static int truncateOf(const char* path, off_t size, struct fuse_file_info* fi)
{
    (void)path; (void)fi;
    return size == windowSize ? 0 : -EPERM;
}

static int fsyncOf(const char* path, int datasync, struct fuse_file_info* fi)
{
    (void)path; (void)datasync; (void)fi;
    return fdatasync(imageFd) == 0 ? 0 : -errno;
}

static const struct fuse_operations operations = {
    .getattr = getattrOf,
    .truncate = truncateOf,
    .open = openOf,
    .read = readOf,
    .write = writeOf,
    .fsync = fsyncOf,
    .readdir = readdirOf,
};

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: partwindow IMAGE OFFSET SIZE MOUNTDIR\n");
        return 2;
    }
    imageFd = open(argv[1], O_RDWR);
    if (imageFd < 0) {
        perror(argv[1]);
        return 1;
    }
    windowStart = (off_t)strtoll(argv[2], NULL, 10);
    windowSize = (off_t)strtoll(argv[3], NULL, 10);
    if (windowStart < 0 || windowSize <= 0) {
        fprintf(stderr, "partwindow: bad offset or size\n");
        return 2;
    }
    char* fuseArgs[] = {argv[0], "-f", "-s", "-o", "default_permissions", argv[4], NULL};
    return fuse_main(6, fuseArgs, &operations, NULL);
}
