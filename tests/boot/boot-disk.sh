#!/bin/bash
# Boots prepared disk images in qemu and waits for MARKER on the serial port.
#   boot-disk.sh WORK_DIR MARKER LIMIT_SECONDS HOTKEY QEMU_DRIVE_ARGS...
# HOTKEY (may be empty): that key (a qemu sendkey name) is pressed at the boot
# menu, which also stops its countdown, and then Enter, so a menu entry other
# than the default boots. "end,up": the first key is held, the others are
# pressed once each after it, then Enter (how the keys know the menu is
# there: below).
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
    [ -n "${LDS_MENU_SIGN:-}" ] || [ "${LDS_MENU_PICTURE:-}" = 1 ] ||
        { echo "boot-disk: a hotkey needs LDS_MENU_SIGN or LDS_MENU_PICTURE=1" >&2; exit 2; }
    rm -f "$work/monitor.sock"
    monitor=(-monitor "unix:$work/monitor.sock,server=on,wait=off")
fi
# timeout bounds qemu's life even if this script is killed outright.
# -icount: the guest's clocks count its instructions, so a busy host cannot
# starve the guest's timer (the kernel's early check that timer interrupts
# arrive then panics: "IO-APIC + timer doesn't work").
timeout --kill-after=5 $(( limit + 60 )) \
qemu-system-x86_64 -accel tcg -icount shift=auto -m 512 -nodefaults -vga std -display none \
    -serial "file:$log" -no-reboot "$@" \
    "${monitor[@]}" 2>"$work/qemu.err" &
qemu=$!
keys=
if [ -n "$hotkey" ]; then
    # How the keys know the menu is there:
    #   LDS_MENU_SIGN: a text the menu shows on the serial port (GRUB under
    #     UEFI firmware) or on the VGA text screen (GRUB's text menu on a BIOS
    #     PC); once it is there, ten presses hold the key.
    #   LDS_MENU_PICTURE=1: a graphical menu (SYSLINUX's vesamenu) that counts
    #     down: the key is pressed until the screen, in a graphics mode, has
    #     stood still for five seconds (the countdown stopped for the key).
    python3 - "$work" "$hotkey" "${LDS_MENU_SIGN:-}" "${LDS_MENU_PICTURE:-}" <<'PY' &
import hashlib, re, socket, sys, time
work, keys, sign, picture = sys.argv[1], sys.argv[2].split(","), sys.argv[3], sys.argv[4] == "1"
key, after = keys[0], keys[1:]
for _ in range(100):
    try:
        s = socket.socket(socket.AF_UNIX)
        s.connect(work + "/monitor.sock")
        break
    except OSError:
        time.sleep(0.1)
else:
    sys.exit(1)


def reply():
    said = b""
    while not said.endswith(b"(qemu) "):
        chunk = s.recv(65536)
        if not chunk:
            raise OSError("the monitor closed")
        said += chunk
    return said


def command(line):
    s.sendall(line + b"\n")
    return reply()


def press(name):
    command(b"sendkey " + name.encode())


def screen_text():
    # The VGA text page: for each of the 80x25 cells a character, then its colour.
    cells = bytearray()
    for line in command(b"xp /4000bx 0xb8000").split(b"\r\n"):
        if re.match(rb"^[0-9a-f]+: ", line):
            cells += bytes(int(x, 16) for x in line.split()[1:])
    return bytes(cells[0::2])


def sign_shown():
    try:
        with open(work + "/serial.log", "rb") as f:
            if sign.encode() in f.read():
                return True
    except OSError:
        pass
    return sign.encode() in screen_text()


def picture_now():
    # The screen as a PPM file: "P6", "WIDTH HEIGHT", "255", the pixels.
    command(b"screendump " + work.encode() + b"/screen.ppm")
    with open(work + "/screen.ppm", "rb") as f:
        _, size, _, pixels = f.read().split(b"\n", 3)
    text_mode = size in (b"720 400", b"640 400")
    blank = pixels.count(pixels[:1]) == len(pixels)
    return hashlib.sha1(size + pixels).digest(), not text_mode and not blank


try:
    reply()
    began = time.monotonic()
    if sign:
        while not sign_shown():
            time.sleep(0.3)
        for _ in range(10):
            press(key)
            time.sleep(0.5)
    else:
        last, since = None, time.monotonic()
        while True:
            press(key)
            now, menu_like = picture_now()
            if now != last:
                last, since = now, time.monotonic()
            elif menu_like and time.monotonic() - since >= 5:
                break
            time.sleep(0.5)
    print("== menu key %s let go after %.0f s" % (key, time.monotonic() - began), flush=True)
    for name in after:
        press(name)
        time.sleep(0.5)
    while True:
        press("ret")
        time.sleep(1.0)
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
