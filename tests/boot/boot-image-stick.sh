#!/bin/bash
# Boots a stick image as Morva left it (its own MBR partition and FAT32 with
# the files) after SYSLINUX is put on it as the Windows installer's -ma does:
# SYSLINUX in the partition, SYSLINUX's MBR code in front.
#   boot-image-stick.sh IMAGE WORK_DIR MARKER [LIMIT_SECONDS]
set -euo pipefail

img=${1:?usage: boot-image-stick.sh IMAGE WORK_DIR MARKER [LIMIT_SECONDS]}
work=${2:?work directory missing}
marker=${3:?marker missing}
limit=${4:-150}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "boot-image-stick: $*" >&2; exit 2; }
command -v syslinux >/dev/null 2>&1 || fail "missing tool 'syslinux' (Debian package syslinux)"
mbr=/usr/lib/syslinux/mbr/mbr.bin
[ -r "$mbr" ] || fail "$mbr missing (Debian package syslinux)"
export MTOOLS_SKIP_CHECK=1
syslinux --install --offset 1048576 "$img" || fail "syslinux --install failed"
dd if="$mbr" of="$img" bs=440 count=1 conv=notrunc status=none
echo "== files on the stick"
mdir -a -/ -b -i "$img@@1M" ::/ | sed 's|^|  |'
exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "" -drive "file=$img,format=raw,if=ide" -boot c
