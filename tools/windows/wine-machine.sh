#!/bin/bash
# A Windows machine under Wine, in a folder of its own (never the user's prefix):
#
#   wine-machine.sh setup DIR [--version V] [--e-dir PATH] [--e-label L] [--e-serial HEX]
#       makes DIR/prefix once, then sets E: (a removable drive on PATH, default
#       DIR/usb) with its label and serial, and the Windows version
#       (Wine's names: winxp64, vista, win7, win8, win81, win10; default vista).
#   wine-machine.sh run DIR [--xvfb] PROGRAM [ARGS...]
#       runs a Windows program there and returns its exit code; with --xvfb on
#       a private X server of its own. Wine's output goes to DIR/wine.log.
#   wine-machine.sh stop DIR
#       ends the machine's wineserver.
# Every process started here is ended by its id or by wineserver -k of this prefix.
set -euo pipefail

cmd=${1:?usage: wine-machine.sh setup|run|stop DIR ...}
dir=${2:?usage: wine-machine.sh setup|run|stop DIR ...}
shift 2
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

export WINEPREFIX="$dir/prefix" WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# The Windows program picks its own Qt platform plugin.
unset QT_QPA_PLATFORM
# No Mono or Gecko installer dialogs in a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
log="$dir/wine.log"

stop() { "$wineserver" -k >>"$log" 2>&1 || true; "$wineserver" -w >>"$log" 2>&1 || true; }

case "$cmd" in
setup)
  version=vista edir="$dir/usb" elabel=LODESTRAP eserial=0
  while [ $# -gt 0 ]; do
    case "$1" in
      --version) version=$2; shift 2 ;;
      --e-dir) edir=$2; shift 2 ;;
      --e-label) elabel=$2; shift 2 ;;
      --e-serial) eserial=$2; shift 2 ;;
      *) echo "unknown option $1" >&2; exit 2 ;;
    esac
  done
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY= "$wine" wineboot --init >>"$log" 2>&1 || { tail -20 "$log" >&2; exit 1; }
    "$wineserver" -w >>"$log" 2>&1 || true
  fi
  # Debian's Wine does not find its own fonts without these links.
  for f in /usr/share/wine/fonts/*; do
    ln -sf "$f" "$WINEPREFIX/drive_c/windows/Fonts/$(basename "$f")"
  done
  mkdir -p "$edir"
  ln -sfn "$(cd "$edir" && pwd)" "$WINEPREFIX/dosdevices/e:"
  printf '%s\n' "$elabel" >"$edir/.windows-label"
  printf '%s\n' "$eserial" >"$edir/.windows-serial"
  cat >"$dir/machine.reg" <<EOF
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]
"e:"="floppy"

[HKEY_CURRENT_USER\\Software\\Wine]
"Version"="$version"
EOF
  DISPLAY= "$wine" regedit /S "$dir/machine.reg" >>"$log" 2>&1
  # Drives are read when the wineserver starts: the next program sees these.
  stop
  ;;
run)
  xvfb=
  if [ "${1:-}" = --xvfb ]; then xvfb=1; shift; fi
  program=${1:?program}; shift
  xpid=
  if [ -n "$xvfb" ]; then
    fifo="$dir/.display"; rm -f "$fifo"; mkfifo "$fifo"
    Xvfb -displayfd 7 -screen 0 1024x768x24 -nolisten tcp 7>"$fifo" >>"$dir/xvfb.log" 2>&1 &
    xpid=$!
    read -r number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$number"
    echo "$DISPLAY" >"$dir/display"
  fi
  end() {
    stop
    if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; fi
  }
  trap end EXIT
  # Stopped from outside (a test's time limit): the EXIT trap still ends
  # everything; `wait` lets the trap run while the program runs.
  trap 'exit 143' TERM INT
  "$wine" "$program" "$@" >>"$log" 2>&1 </dev/null &
  rc=0
  wait $! || rc=$?
  exit $rc
  ;;
stop)
  stop
  ;;
*)
  echo "unknown command $cmd" >&2; exit 2 ;;
esac
