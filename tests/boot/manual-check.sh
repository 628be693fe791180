#!/bin/bash
# Proves the boot path without the program: lays out a drive by hand as the
# program would (kernel and initrd, or MEMDISK and the floppy), then packs and
# boots it.   manual-check.sh [kernel|floppy|entry|all] [CACHE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
what=${1:-all}
cache=${2:-${TMPDIR:-/tmp}/lodestrap-boot-fixtures}
"$here/make-fixtures.sh" "$cache" >/dev/null
mods=/usr/lib/syslinux/modules/bios
memdisk=/usr/lib/syslinux/memdisk

one() {
    local name=$1 kernel=$2 initrd=$3 options=$4 marker=$5 hotkey=${6:-} extra=${7:-}
    local dir
    dir=$(mktemp -d)
    mkdir "$dir/drive"
    cp "$kernel" "$dir/drive/ldskern"
    cp "$initrd" "$dir/drive/ldsinit"
    cp "$mods/vesamenu.c32" "$mods/libcom32.c32" "$mods/libutil.c32" "$dir/drive/"
    printf 'default vesamenu.c32\r\nprompt 0\r\nmenu title Morva\r\ntimeout 100\r\n\r\nlabel morvadefault\r\nmenu label Default\r\nkernel /ldskern\r\nappend initrd=/ldsinit %s\r\n\r\n' \
        "$options" > "$dir/drive/syslinux.cfg"
    printf '%s' "$extra" >> "$dir/drive/syslinux.cfg"
    echo "### $name"
    local rc=0
    "$here/pack-and-boot.sh" "$dir/drive" "$dir/work" "$marker" 150 $hotkey || rc=$?
    rm -rf "$dir"
    return $rc
}

rc=0
if [ "$what" = kernel ] || [ "$what" = all ]; then
    one kernel "$cache/vmlinuz" "$cache/initrd.gz" "console=ttyS0 lodestrap.test=manual" \
        LODESTRAP-BOOT-OK || rc=1
fi
if [ "$what" = floppy ] || [ "$what" = all ]; then
    one floppy "$memdisk" "$cache/floppy.img" "" LODESTRAP-FLOPPY-OK || rc=1
fi
if [ "$what" = entry ] || [ "$what" = all ]; then
    # A further entry chosen by its hotkey; its command line tells it apart.
    one entry "$cache/vmlinuz" "$cache/initrd.gz" "console=ttyS0 lodestrap.test=default" \
        "lodestrap.test=entry" s \
        $'label ldsentry0\r\nmenu label ^Safe graphics\r\nkernel /ldskern\r\nappend initrd=/ldsinit console=ttyS0 lodestrap.test=entry\r\n\r\n' || rc=1
fi
exit $rc
