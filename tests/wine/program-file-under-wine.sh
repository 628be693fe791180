#!/bin/bash
# The program file's resources read under Wine by the platform test program.
#   program-file-under-wine.sh MACHINE_SCRIPT DIR TEST_EXE PROGRAM_EXE
set -uo pipefail
machine=$1 dir=$2 exe=$3 program=$4
rm -rf "$dir"
"$machine" setup "$dir" || { echo "machine setup failed"; cat "$dir/wine.log"; exit 1; }
: >"$dir/wine.log"
status=0
"$machine" run "$dir" "$exe" --program-file "Z:${program//\//\\}" || status=1
cat "$dir/wine.log"
[ $status = 0 ] && rm -rf "$dir"
exit $status
