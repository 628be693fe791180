#!/bin/bash
# Packs a simulated USB drive (a host directory) into a disk image as the
# Windows SYSLINUX installer with -ma leaves a real stick: an MBR with one
# active FAT32 partition holding the drive's files, SYSLINUX in that
# partition, SYSLINUX's MBR code in front. Then boots it in qemu and waits
# for MARKER on the serial port.
#   pack-and-boot.sh DRIVE_DIR WORK_DIR MARKER [LIMIT_SECONDS [HOTKEY]]
#   PACK_ONLY=1 pack-and-boot.sh DRIVE_DIR WORK_DIR -
# With HOTKEY, that key is pressed at the boot menu (which also stops its
# countdown) and then Enter, so a menu entry other than the default boots.
# LDS_FAT_SERIAL (8 hex digits) and LDS_FAT_LABEL give the FAT the serial and
# label of the drive Morva saw, for menus that name the stick by them.
# Leaves WORK_DIR/disk.img and WORK_DIR/serial.log, prints the serial log,
# exits 0 when the marker arrived.
set -euo pipefail

drive=${1:?usage: pack-and-boot.sh DRIVE_DIR WORK_DIR MARKER [LIMIT_SECONDS]}
work=${2:?work directory missing}
marker=${3:?marker missing}
limit=${4:-150}
hotkey=${5:-}

here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "pack-and-boot: $*" >&2; exit 2; }
need() { command -v "$1" >/dev/null 2>&1 || fail "missing tool '$1' (Debian package $2)"; }
need mkfs.fat dosfstools; need mcopy mtools; need syslinux syslinux
need qemu-system-x86_64 qemu-system-x86; need python3 python3
mbr=/usr/lib/syslinux/mbr/mbr.bin
[ -r "$mbr" ] || fail "$mbr missing (Debian package syslinux)"
[ -d "$drive" ] || fail "no drive directory $drive"
mkdir -p "$work"
img=$work/disk.img
log=$work/serial.log
export MTOOLS_SKIP_CHECK=1

# Room for the drive's files and FAT32's minimum cluster count.
# A file made sparse on the host (a persistence file) takes its whole size
# on FAT: the larger of the two counts.
used_kib=$(du -sk "$drive" | cut -f1)
apparent_kib=$(du -sk --apparent-size "$drive" | cut -f1)
[ "$apparent_kib" -gt "$used_kib" ] && used_kib=$apparent_kib
used_mib=$(( used_kib / 1024 ))
size_mib=$(( used_mib * 2 + 64 ))
rm -f "$img" "$log"
truncate -s "${size_mib}M" "$img"

python3 - "$img" <<'PY'
import struct, sys
path = sys.argv[1]
with open(path, "r+b") as f:
    f.seek(0, 2)
    sectors = f.tell() // 512
    start = 2048
    # Active, type 0x0C (FAT32 LBA); CHS fields say "use LBA".
    entry = struct.pack("<B3sB3sII", 0x80, b"\xfe\xff\xff", 0x0C, b"\xfe\xff\xff",
                        start, sectors - start)
    f.seek(446)
    f.write(entry + bytes(48) + b"\x55\xaa")
PY

part_kib=$(( size_mib * 1024 - 1024 ))
identity=(-n "${LDS_FAT_LABEL:-MORVA}")
[ -n "${LDS_FAT_SERIAL:-}" ] && identity+=(-i "$LDS_FAT_SERIAL")
mkfs.fat -F 32 --offset=2048 -h 2048 "${identity[@]}" "$img" "$part_kib" >/dev/null ||
    fail "mkfs.fat failed"

shopt -s dotglob nullglob
entries=("$drive"/*)
shopt -u dotglob nullglob
if [ ${#entries[@]} -gt 0 ]; then
    mcopy -s -i "$img@@1M" "${entries[@]}" ::/ || fail "mcopy failed"
fi
syslinux --install --offset 1048576 "$img" || fail "syslinux --install failed"
dd if="$mbr" of="$img" bs=440 count=1 conv=notrunc status=none

echo "== files on the disk image"
mdir -a -/ -b -i "$img@@1M" ::/ | sed 's|^|  |'
# PACK_ONLY=1: the disk image alone, for booting it some other way.
[ "${PACK_ONLY:-}" = 1 ] && exit 0

exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "$hotkey" \
    -drive "file=$img,format=raw,if=ide" -boot c
