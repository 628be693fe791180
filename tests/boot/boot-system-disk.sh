#!/bin/bash
# Boots a simulated machine's system disk image as it is after a run, the way
# bootmgr starts Morva's boot-sector entry on a BIOS PC: a SYSLINUX floppy
# with chain.c32 loads the whole boot-sector image (C:\ldsldr.mbr, given as a
# host file) and hands over to the disk's partition PART, where the loader
# lies. The disk itself is booted unchanged.
#   boot-system-disk.sh DISK_IMAGE LDSLDR_MBR PART WORK_DIR MARKER [LIMIT_SECONDS]
set -euo pipefail

disk=${1:?usage: boot-system-disk.sh DISK_IMAGE LDSLDR_MBR PART WORK_DIR MARKER [LIMIT]}
mbr=${2:?boot-sector image missing}
part=${3:?partition missing}
work=${4:?work directory missing}
marker=${5:?marker missing}
limit=${6:-600}

here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "boot-system-disk: $*" >&2; exit 2; }
command -v mkfs.fat >/dev/null 2>&1 || fail "missing tool 'mkfs.fat' (Debian package dosfstools)"
command -v mcopy >/dev/null 2>&1 || fail "missing tool 'mcopy' (Debian package mtools)"
command -v syslinux >/dev/null 2>&1 || fail "missing tool 'syslinux' (Debian package syslinux)"
bios=/usr/lib/syslinux/modules/bios
[ -s "$disk" ] || fail "no disk image $disk"
[ -s "$mbr" ] || fail "no boot-sector image $mbr"
mkdir -p "$work"
export MTOOLS_SKIP_CHECK=1
floppy=$work/floppy.img
rm -f "$floppy" "$work/serial.log"
printf 'default ntldr\nprompt 0\nlabel ntldr\n  com32 chain.c32\n  append hd0 %s file=/ldsldr.mbr\n' "$part" > "$work/syslinux.cfg"
cp "$mbr" "$work/ldsldr.mbr"
truncate -s 1440K "$floppy"
mkfs.fat -F 12 -n CHAIN "$floppy" >/dev/null || fail "mkfs.fat of the floppy failed"
mcopy -i "$floppy" "$work/syslinux.cfg" "$bios/chain.c32" "$bios/libcom32.c32" "$bios/libutil.c32" \
    "$work/ldsldr.mbr" ::/ || fail "mcopy onto the floppy failed"
syslinux --install "$floppy" || fail "syslinux --install on the floppy failed"
exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "" \
    -drive "file=$disk,format=raw,if=ide,index=0" -drive "file=$floppy,format=raw,if=floppy" -boot a
