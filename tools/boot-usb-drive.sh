#!/bin/bash
# Boots what Morva put on a simulated USB drive, the way a stick would boot:
# the drive's folder is packed into a disk image with SYSLINUX installed as
# on Windows, then started in a qemu window.
#   tools/boot-usb-drive.sh [DRIVE_DIR]
# Without DRIVE_DIR: drive E: of the default machine.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
drive=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/Lodestrap/machine/usb}
work=$(mktemp -d "${TMPDIR:-/tmp}/morva-boot.XXXXXX")
PACK_ONLY=1 "$here/tests/boot/pack-and-boot.sh" "$drive" "$work" -
echo "== booting $work/disk.img (close the qemu window to stop)"
echo "   (without a qemu display module, qemu offers the screen over VNC on 127.0.0.1:5900)"
exec qemu-system-x86_64 -accel tcg -m 1024 -vga std -serial stdio \
    -drive "file=$work/disk.img,format=raw,if=ide" -boot c
