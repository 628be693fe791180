#!/bin/bash
# Boots prepared disk images in qemu and waits for MARKER on the serial port.
#   boot-disk.sh WORK_DIR MARKER LIMIT_SECONDS HOTKEY QEMU_DRIVE_ARGS...
# HOTKEY (may be empty): that key (a qemu sendkey name) is pressed at the boot
# menu, which also stops its countdown, and then Enter, so a menu entry other
# than the default boots. "end,up": the first key is held, the others are
# pressed once each after it, then Enter. LDS_MENU_SIGN: a text the menu
# shows on the serial port (GRUB under UEFI firmware does); the keys then
# wait for it, however long that takes, in place of a hold in time.
# Leaves WORK_DIR/serial.log, prints it, exits 0 when the marker arrived.
set -euo pipefail

work=${1:?usage: boot-disk.sh WORK_DIR MARKER LIMIT HOTKEY QEMU_DRIVE_ARGS...}
marker=${2:?marker missing}
limit=${3:?limit missing}
hotkey=${4-}
shift 4
command -v qemu-system-x86_64 >/dev/null 2>&1 ||
    { echo "boot-disk: missing tool 'qemu-system-x86_64' (Debian package qemu-system-x86)" >&2; exit 2; }
mkdir -p "$work"
log=$work/serial.log

: > "$log"
monitor=()
if [ -n "$hotkey" ]; then
    rm -f "$work/monitor.sock"
    monitor=(-monitor "unix:$work/monitor.sock,server=on,wait=off")
fi
# timeout bounds qemu's life even if this script is killed outright.
timeout --kill-after=5 $(( limit + 60 )) \
qemu-system-x86_64 -accel tcg -m 512 -nodefaults -vga std -display none \
    -serial "file:$log" -no-reboot "$@" \
    "${monitor[@]}" 2>"$work/qemu.err" &
qemu=$!
keys=
if [ -n "$hotkey" ]; then
    # The menu shows within a few seconds and counts down ten; pressing the
    # hotkey for longer than that covers a slow start without racing Enter.
    # LDS_HOTKEY_SECONDS: how long the key is held (a UEFI start takes longer).
    python3 - "$work/monitor.sock" "$hotkey" "${LDS_HOTKEY_SECONDS:-15}" "$log" "${LDS_MENU_SIGN:-}" <<'PY' &
import socket, sys, time
import os
path, keys, hold, log, sign = sys.argv[1], sys.argv[2].split(","), float(sys.argv[3]), sys.argv[4], sys.argv[5]
# Under software emulation the menu comes later the busier the machine is:
# the key is held for longer in proportion (pressing it early is harmless).
hold *= max(1.0, os.getloadavg()[0] / (os.cpu_count() or 1))
key, after = keys[0], keys[1:]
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


def menu_shown():
    try:
        with open(log, "rb") as f:
            return sign.encode() in f.read()
    except OSError:
        return False


presses = 0
if sign:
    # The menu is there when it says so; then ten presses hold the key.
    while not menu_shown():
        time.sleep(0.2)
start = time.monotonic()
try:
    while True:
        late = presses >= 10 if sign else time.monotonic() - start > hold
        presses += 1
        if late and after:
            s.sendall(b"sendkey %s\n" % after.pop(0).encode())
            time.sleep(0.5)
            continue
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
        # Our initrd's guest writes what follows the marker, then powers off:
        # qemu's end (with -no-reboot) says the log is complete. The floppy's
        # boot sector halts after its marker, with nothing to follow.
        case $marker in
        *FLOPPY*) ;;
        *) while [ $SECONDS -lt $deadline ] && kill -0 "$qemu" 2>/dev/null; do
               sleep 0.2
           done ;;
        esac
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
