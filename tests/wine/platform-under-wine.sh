#!/bin/bash
# The Windows backend's checks under Wine, on a fresh machine in DIR, once per
# Windows version that the version mapping distinguishes.
#   platform-under-wine.sh MACHINE_SCRIPT DIR TEST_EXE LAUNCHER_EXE
set -uo pipefail
machine=$1 dir=$2 exe=$3 launcher=$4
rm -rf "$dir"
status=0
for pair in vista:Vista winxp64:W2003 win7:W7 win10:W10; do
  rm -rf "$dir/usb"
  "$machine" setup "$dir" --version "${pair%%:*}" --e-dir "$dir/usb" --e-label LIVE --e-serial 0012ABCD ||
    { echo "machine setup failed"; cat "$dir/wine.log"; exit 1; }
  : >"$dir/wine.log"
  "$machine" run "$dir" "$exe" "${pair##*:}" "Z:${launcher//\//\\}" || status=1
  grep -v '^ok ' "$dir/wine.log" || true
done
[ $status = 0 ] && rm -rf "$dir"
exit $status
