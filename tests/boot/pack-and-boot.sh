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
# Leaves WORK_DIR/disk.img and WORK_DIR/serial.log, prints the serial log,
# exits 0 when the marker arrived.
set -euo pipefail

drive=${1:?usage: pack-and-boot.sh DRIVE_DIR WORK_DIR MARKER [LIMIT_SECONDS]}
work=${2:?work directory missing}
marker=${3:?marker missing}
limit=${4:-150}
hotkey=${5:-}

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
used_mib=$(( $(du -sk "$drive" | cut -f1) / 1024 ))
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
mkfs.fat -F 32 --offset=2048 -h 2048 -n MORVA "$img" "$part_kib" >/dev/null ||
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

: > "$log"
monitor=()
if [ -n "$hotkey" ]; then
    rm -f "$work/monitor.sock"
    monitor=(-monitor "unix:$work/monitor.sock,server=on,wait=off")
fi
# timeout bounds qemu's life even if this script is killed outright.
timeout --kill-after=5 $(( limit + 60 )) \
qemu-system-x86_64 -accel tcg -m 512 -nodefaults -vga std -display none \
    -serial "file:$log" -no-reboot -drive "file=$img,format=raw,if=ide" -boot c \
    "${monitor[@]}" 2>"$work/qemu.err" &
qemu=$!
keys=
if [ -n "$hotkey" ]; then
    # The menu shows within a few seconds and counts down ten; pressing the
    # hotkey for longer than that covers a slow start without racing Enter.
    python3 - "$work/monitor.sock" "$hotkey" <<'PY' &
import socket, sys, time
path, key = sys.argv[1], sys.argv[2]
for _ in range(100):
    try:
        s = socket.socket(socket.AF_UNIX)
        s.connect(path)
        break
    except OSError:
        time.sleep(0.1)
else:
    sys.exit(1)
s.setblocking(False)
start = time.monotonic()
try:
    while True:
        late = time.monotonic() - start > 15
        s.sendall(b"sendkey %s\n" % (b"ret" if late else key.encode()))
        try:
            s.recv(65536)
        except BlockingIOError:
            pass
        time.sleep(1.0 if late else 0.5)
except OSError:
    pass
PY
    keys=$!
fi
stop_qemu() {
    if [ -n "$keys" ]; then
        kill "$keys" 2>/dev/null || true
        wait "$keys" 2>/dev/null || true
        keys=
    fi
    if kill -0 "$qemu" 2>/dev/null; then
        kill "$qemu" 2>/dev/null || true
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$qemu" 2>/dev/null || break
            sleep 0.5
        done
        kill -9 "$qemu" 2>/dev/null || true
    fi
    wait "$qemu" 2>/dev/null || true
}
trap stop_qemu EXIT
trap 'exit 3' TERM INT

found=0
deadline=$(( SECONDS + limit ))
while [ $SECONDS -lt $deadline ]; do
    if grep -q -- "$marker" "$log" 2>/dev/null; then
        found=1
        # The command line follows the marker; give it a moment.
        sleep 1
        break
    fi
    kill -0 "$qemu" 2>/dev/null || break
    sleep 0.5
done
grep -q -- "$marker" "$log" 2>/dev/null && found=1
stop_qemu

echo "== serial log"
tr -d '\r' < "$log" | sed 's|^|  |'
if [ $found = 1 ]; then
    echo "== marker $marker seen"
    exit 0
fi
echo "== marker $marker NOT seen (limit ${limit}s)"
exit 1
