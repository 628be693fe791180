#!/bin/bash
# Packs a simulated system drive C: (a host directory) into a disk image with
# one active partition holding the drive's files, then plays NTLDR or bootmgr:
# the whole 8 KB boot-sector image C:\ldsldr.mbr is loaded at 0x7C00 and
# started, here by SYSLINUX's chain.c32. On FAT32, SYSLINUX sits in the
# partition itself; on NTFS, where SYSLINUX cannot be installed, it boots
# from a floppy and hands over to the first hard disk's first partition.
# Then boots it in qemu and waits for MARKER on the serial port.
#   pack-hd-and-boot.sh DRIVE_DIR WORK_DIR fat32|ntfs MARKER [LIMIT_SECONDS [HOTKEY]]
# NTFS folders are made with the helper named by LDS_NTFS_MKDIR (ntfscp only
# copies files into folders that exist). With LDS_SECOND_DISK_FOLDER=NAME, the
# drive's folder NAME goes onto a second hard disk (FAT32) instead, so that a
# menu entry's files lie on another disk than the menu. With
# LDS_SYSTEM_RESERVED=1 (NTFS only), a 100 MiB System Reserved partition
# holding bootmgr comes first and C: second, as Windows 7 and later set up a
# BIOS PC; the entry's boot sector is started from C:, as "device
# partition=C:" makes bootmgr do.
set -euo pipefail

drive=${1:?usage: pack-hd-and-boot.sh DRIVE_DIR WORK_DIR fat32|ntfs MARKER [LIMIT [HOTKEY]]}
work=${2:?work directory missing}
fs=${3:?file system missing}
marker=${4:?marker missing}
limit=${5:-150}
hotkey=${6:-}

here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "pack-hd-and-boot: $*" >&2; exit 2; }
need() { command -v "$1" >/dev/null 2>&1 || fail "missing tool '$1' (Debian package $2)"; }
need mkfs.fat dosfstools; need mcopy mtools; need syslinux syslinux; need python3 python3
bios=/usr/lib/syslinux/modules/bios
for f in chain.c32 libcom32.c32 libutil.c32; do
    [ -r "$bios/$f" ] || fail "$bios/$f missing (Debian package syslinux-common)"
done
[ -d "$drive" ] || fail "no drive directory $drive"
[ -s "$drive/ldsldr.mbr" ] || fail "the drive has no ldsldr.mbr"
mkdir -p "$work"
img=$work/disk.img
export MTOOLS_SKIP_CHECK=1
rm -rf "$img" "$work/serial.log" "$work/floppy.img" "$work/second.img" "$work/stage" "$work/second"

second=()
if [ -n "${LDS_SECOND_DISK_FOLDER:-}" ]; then
    [ -d "$drive/$LDS_SECOND_DISK_FOLDER" ] || fail "the drive has no folder $LDS_SECOND_DISK_FOLDER"
    cp -a "$drive" "$work/stage"
    mkdir -p "$work/second"
    mv "$work/stage/$LDS_SECOND_DISK_FOLDER" "$work/second/"
    drive=$work/stage
fi

# partition_table IMAGE TYPE: one active partition from 1 MiB to the end.
partition_table() {
python3 - "$1" "$2" <<'PY'
import struct, sys
path, kind = sys.argv[1], int(sys.argv[2], 0)
with open(path, "r+b") as f:
    f.seek(0, 2)
    sectors = f.tell() // 512
    start = 2048
    # Active; CHS fields say "use LBA".
    entry = struct.pack("<B3sB3sII", 0x80, b"\xfe\xff\xff", kind, b"\xfe\xff\xff",
                        start, sectors - start)
    f.seek(446)
    f.write(entry + bytes(48) + b"\x55\xaa")
PY
}

# fat32_disk IMAGE DIR LABEL: a disk image with one FAT32 partition holding DIR's files.
fat32_disk() {
    local size_mib=$(( $(du -sk "$2" | cut -f1) / 1024 * 2 + 64 ))
    truncate -s "${size_mib}M" "$1"
    partition_table "$1" 0x0C
    mkfs.fat -F 32 --offset=2048 -h 2048 -n "$3" "$1" $(( size_mib * 1024 - 1024 )) >/dev/null ||
        fail "mkfs.fat failed"
    shopt -s dotglob nullglob
    local entries=("$2"/*)
    shopt -u dotglob nullglob
    if [ ${#entries[@]} -gt 0 ]; then
        mcopy -s -i "$1@@1M" "${entries[@]}" ::/ || fail "mcopy failed"
    fi
}

if [ -d "$work/second" ]; then
    fat32_disk "$work/second.img" "$work/second" DATA
    second=(-drive "file=$work/second.img,format=raw,if=ide,index=1")
fi

chain_cfg=$work/syslinux.cfg
if [ "$fs" = fat32 ]; then
    printf 'default ntldr\nprompt 0\nlabel ntldr\n  com32 chain.c32\n  append file=/ldsldr.mbr\n' > "$chain_cfg"
    fat32_disk "$img" "$drive" SYSTEM
    mcopy -i "$img@@1M" "$chain_cfg" "$bios/chain.c32" "$bios/libcom32.c32" "$bios/libutil.c32" ::/ ||
        fail "mcopy of the chain loader failed"
    syslinux --install --offset 1048576 "$img" || fail "syslinux --install failed"
    boot=(-drive "file=$img,format=raw,if=ide,index=0" -boot c)
else
    need mkntfs ntfs-3g; need ntfscp ntfs-3g
    mkdir_tool=${LDS_NTFS_MKDIR:?LDS_NTFS_MKDIR names no helper}
    size_mib=$(( $(du -sk "$drive" | cut -f1) / 1024 * 2 + 64 ))
    part_kib=$(( size_mib * 1024 - 1024 ))
    c_at_mib=1
    chain_part=1
    if [ "${LDS_SYSTEM_RESERVED:-}" = 1 ]; then
        c_at_mib=101
        chain_part=2
        size_mib=$(( size_mib + 100 ))
        truncate -s "${size_mib}M" "$img"
        python3 - "$img" <<'PY'
import struct, sys
with open(sys.argv[1], "r+b") as f:
    f.seek(0, 2)
    sectors = f.tell() // 512
    chs = b"\xfe\xff\xff"
    reserved = struct.pack("<B3sB3sII", 0x80, chs, 0x07, chs, 2048, 204800)
    system = struct.pack("<B3sB3sII", 0x00, chs, 0x07, chs, 206848, sectors - 206848)
    f.seek(446)
    f.write(reserved + system + bytes(32) + b"\x55\xaa")
PY
        reserved=$work/reserved.img
        rm -f "$reserved"
        truncate -s 100M "$reserved"
        mkntfs -F -Q -q -p 2048 -H 255 -S 63 -s 512 -L "System Reserved" "$reserved" >/dev/null 2>&1 ||
            fail "mkntfs of the System Reserved partition failed"
        printf 'Windows Boot Manager stands here\n' > "$work/bootmgr"
        ntfscp -q "$reserved" "$work/bootmgr" /bootmgr || fail "ntfscp of bootmgr failed"
        dd if="$reserved" of="$img" bs=1M seek=1 conv=notrunc status=none
        rm -f "$reserved"
    else
        truncate -s "${size_mib}M" "$img"
        partition_table "$img" 0x07
    fi
    part=$work/part.img
    rm -f "$part"
    truncate -s "${part_kib}K" "$part"
    mkntfs -F -Q -q -p $(( c_at_mib * 2048 )) -H 255 -S 63 -s 512 -L SYSTEM "$part" >/dev/null 2>&1 || fail "mkntfs failed"
    folders=()
    while IFS= read -r -d '' d; do folders+=("/${d#"$drive"/}"); done \
        < <(find "$drive" -mindepth 1 -type d -print0 | sort -z)
    if [ ${#folders[@]} -gt 0 ]; then
        "$mkdir_tool" "$part" "${folders[@]}" || fail "making the NTFS folders failed"
    fi
    while IFS= read -r -d '' f; do
        ntfscp -q "$part" "$f" "/${f#"$drive"/}" || fail "ntfscp of $f failed"
    done < <(find "$drive" -type f -print0)
    dd if="$part" of="$img" bs=1M seek=$c_at_mib conv=notrunc status=none
    rm -f "$part"
    # The floppy carries only the chain loader; the boot-sector image it
    # starts is the drive's own.
    floppy=$work/floppy.img
    printf 'default ntldr\nprompt 0\nlabel ntldr\n  com32 chain.c32\n  append hd0 %s file=/ldsldr.mbr\n' "$chain_part" > "$chain_cfg"
    truncate -s 1440K "$floppy"
    mkfs.fat -F 12 -n CHAIN "$floppy" >/dev/null || fail "mkfs.fat of the floppy failed"
    mcopy -i "$floppy" "$chain_cfg" "$bios/chain.c32" "$bios/libcom32.c32" "$bios/libutil.c32" \
        "$drive/ldsldr.mbr" ::/ || fail "mcopy onto the floppy failed"
    syslinux --install "$floppy" || fail "syslinux --install on the floppy failed"
    boot=(-drive "file=$img,format=raw,if=ide,index=0" -drive "file=$floppy,format=raw,if=floppy" -boot a)
fi
dd if=/usr/lib/syslinux/mbr/mbr.bin of="$img" bs=440 count=1 conv=notrunc status=none

# The loader's GRUB shows the legacy menu on the VGA text screen: the keys
# wait for its words there.
LDS_MENU_SIGN="keys to select which entry" \
exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "$hotkey" "${boot[@]}" "${second[@]}"
