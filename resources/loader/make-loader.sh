#!/bin/bash
# Builds the hard-disk loader from Debian's GRUB 2 (grub-pc-bin):
#   ldsldr      g2hdr.bin followed by an i386-pc core image whose memdisk
#               holds the hidden menu (grub.cfg beside this script)
#   ldsldr.mbr  the 8 KB boot-sector image that NTLDR or bootmgr chain-load;
#               it loads the file LDSLDR from the root of a partition
#   make-loader.sh GRUB_CFG OUT_DIR
set -euo pipefail

cfg=${1:?usage: make-loader.sh GRUB_CFG OUT_DIR}
out=${2:?output directory missing}
grub=/usr/lib/grub/i386-pc
fail() { echo "make-loader: $*" >&2; exit 1; }
command -v grub-mkimage >/dev/null || fail "grub-mkimage missing (Debian package grub-common)"
for f in g2hdr.bin grub-ntldr-img kernel.img legacycfg.mod linux16.mod; do
    [ -e "$grub/$f" ] || fail "$grub/$f missing (Debian package grub-pc-bin)"
done

mkdir -p "$out"
work=$(mktemp -d "$out/.loader.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/memdisk/boot/grub"
cp "$cfg" "$work/memdisk/boot/grub/grub.cfg"
# Fixed names, owners and times, so the same sources give the same bytes.
tar --format=ustar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
    -C "$work/memdisk" -cf "$work/memdisk.tar" boot

# linux16 is what legacy_kernel boots with; search is left out on purpose
# (grub.cfg defines its own).
grub-mkimage -O i386-pc -d "$grub" -o "$work/core.img" -p '(memdisk)/boot/grub' -m "$work/memdisk.tar" \
    biosdisk part_msdos part_gpt fat ntfs exfat memdisk tar normal configfile legacycfg \
    linux linux16 regexp search_fs_file test echo reboot halt minicmd
cat "$grub/g2hdr.bin" "$work/core.img" > "$work/ldsldr"
"$grub/grub-ntldr-img" -o -2 -b=ldsldr "$work/ldsldr.mbr" >/dev/null
[ "$(stat -c %s "$work/ldsldr.mbr")" = 8192 ] || fail "grub-ntldr-img gave no 8 KB boot-sector image"
mv "$work/ldsldr" "$out/ldsldr"
mv "$work/ldsldr.mbr" "$out/ldsldr.mbr"
