#!/bin/bash
# Boots a stick image as Morva left it (its own MBR partition and FAT32 with
# the files) after SYSLINUX is put on it as the Windows installer's -ma does:
# SYSLINUX in the partition, SYSLINUX's MBR code in front. "uefi" starts it
# with OVMF under Secure Boot (Microsoft's keys), from \EFI\BOOT\BOOTX64.EFI.
#   boot-image-stick.sh IMAGE WORK_DIR MARKER [LIMIT_SECONDS [bios|uefi]]
set -euo pipefail

img=${1:?usage: boot-image-stick.sh IMAGE WORK_DIR MARKER [LIMIT_SECONDS]}
work=${2:?work directory missing}
marker=${3:?marker missing}
limit=${4:-150}
firmware=${5:-bios}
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
if [ "$firmware" = uefi ]; then
    ovmf=/usr/share/OVMF
    for f in OVMF_CODE_4M.secboot.fd OVMF_VARS_4M.ms.fd; do
        [ -r "$ovmf/$f" ] || fail "$ovmf/$f missing (Debian package ovmf)"
    done
    mkdir -p "$work"
    install -m 600 "$ovmf/OVMF_VARS_4M.ms.fd" "$work/vars.fd"
    exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "" -machine q35,smm=on \
        -global driver=cfi.pflash01,property=secure,value=on \
        -drive "if=pflash,format=raw,unit=0,readonly=on,file=$ovmf/OVMF_CODE_4M.secboot.fd" \
        -drive "if=pflash,format=raw,unit=1,file=$work/vars.fd" -drive "file=$img,format=raw,if=ide"
fi
exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "" -drive "file=$img,format=raw,if=ide" -boot c
