// Makes folders inside an NTFS file system image (a partition, not a whole
// disk), which ntfscp cannot: ntfscp copies files into folders that exist.
//   ntfs-mkdir IMAGE /a /a/b ...   (each parent before its children)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include <ctime>
#include <cerrno>

extern "C" {
#include <ntfs-3g/types.h>
#include <ntfs-3g/volume.h>
#include <ntfs-3g/inode.h>
#include <ntfs-3g/dir.h>
#include <ntfs-3g/inode.h>
#include <ntfs-3g/unistr.h>
#include <ntfs-3g/volume.h>
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ntfs-mkdir IMAGE /FOLDER...\n");
        return 2;
    }
    ntfs_volume* vol = ntfs_mount(argv[1], 0);
    if (!vol) {
        std::perror(argv[1]);
        return 1;
    }
    int status = 0;
    for (int i = 2; i < argc && status == 0; ++i) {
        std::string path = argv[i];
        const std::size_t slash = path.rfind('/');
        const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
        const std::string name = path.substr(slash + 1);
        ntfs_inode* dir = ntfs_pathname_to_inode(vol, nullptr, parent.c_str());
        ntfschar* uname = nullptr;
        const int len = dir ? ntfs_mbstoucs(name.c_str(), &uname) : -1;
        ntfs_inode* made = len > 0 ? ntfs_create(dir, 0, uname, len, S_IFDIR) : nullptr;
        if (!made) {
            std::fprintf(stderr, "ntfs-mkdir: %s: %s\n", path.c_str(), std::strerror(errno));
            status = 1;
        } else {
            ntfs_inode_close(made);
        }
        std::free(uname);
        if (dir)
            ntfs_inode_close(dir);
    }
    if (ntfs_umount(vol, FALSE) != 0 && status == 0) {
        std::perror("ntfs_umount");
        status = 1;
    }
    return status;
}
