#!/bin/bash
# Builds what the Windows program links and carries, from Debian packages and Debian source
# packages, once: Qt (static, Core/Gui/Widgets/Test, windows platform plugin), libcurl (static,
# Schannel), 7-Zip for Windows (7z.exe, 7z.dll), SYSLINUX's Windows installers.
# The result is kept outside the clone, in a folder keyed by the versions it was built from,
# so a later run finds it and returns in a second.
#
#   tools/windows/build-deps.sh                 install packages, build what is missing
#   tools/windows/build-deps.sh --print-prefix  only print the folder (after a build)
#
# JOBS (default 10) sets the parallel jobs; LODESTRAP_CACHE the cache folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
jobs=${JOBS:-10}
cache=${LODESTRAP_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lodestrap}
recipe=3   # raise when the build steps below change what they produce
mingw=x86_64-w64-mingw32

# The Makefile's WINDOWS_PACKAGES, and what this script itself needs.
packages=(mingw-w64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-i686 binutils-mingw-w64-x86-64 wine wine64 nasm gcc-multilib uuid-dev
  fonts-wine dpkg-dev cmake ninja-build perl python3 python3-pil qt6-base-dev qt6-base-dev-tools xz-utils)

sudo_=; [ "$(id -u)" = 0 ] || sudo_=sudo
apt_() { DEBIAN_FRONTEND=noninteractive $sudo_ apt-get -o DPkg::Lock::Timeout=900 "$@"; }

installed() { dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q 'install ok installed'; }
version_of() { apt-cache show --no-all-versions "$1" 2>/dev/null | awk '/^Version:/{print $2; exit}'; }

key() {
  local v=
  for p in qt6-base-dev-tools libcurl4-openssl-dev 7zip syslinux g++-mingw-w64-x86-64-posix; do
    v+="$p=$(version_of "$p");"
  done
  v+="recipe=$recipe"
  echo "win64-$(printf '%s' "$v" | sha1sum | cut -c1-12)"
}

if [ "${1:-}" = --print-prefix ]; then
  prefix="$cache/$(key)"
  [ -f "$prefix/.complete" ] || { echo "not built yet: run $0" >&2; exit 1; }
  echo "$prefix"; exit 0
fi

step() { echo "== $(date -u +%H:%M:%S) $*"; }

missing=(); for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  step "installing Debian packages: ${missing[*]}"
  apt_ update -q
  apt_ install -y --no-install-recommends "${missing[@]}"
fi

prefix="$cache/$(key)"
work="$cache/work-$(basename "$prefix")"
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  step "cached: $prefix"; exit 0
fi
mkdir -p "$prefix" "$work"

# apt-get source needs deb-src entries: one per archive and suite that has none, in the form
# and with the options of the machine's own entry (tools/windows/add-deb-src.py).
ensure_deb_src() {
  local added
  added=$($sudo_ python3 "$here/add-deb-src.py" --root / --write) || exit 1
  if [ -n "$added" ]; then
    step "deb-src entries added for apt-get source:"
    echo "$added"
    apt_ update -q
  fi
}

fetch_source() {  # fetch_source NAME -> prints the unpacked folder
  local name=$1 dir="$work/src-$1"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"; mkdir -p "$dir"
    (cd "$dir" && apt-get source -q "$name" >"$dir/apt-source.log" 2>&1) ||
      { cat "$dir/apt-source.log" >&2; exit 1; }
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# What Morva does not use, left out so that a two-core machine builds Qt in far less time:
# the Direct2D platform plugin (a second copy of the windows one), FreeType (Windows draws
# with GDI and DirectWrite; the DirectWrite 3 font database, an option Qt 6.4 leaves off by
# default, needs FreeType to link), JPEG and GIF, PDF, the rich-text writers and readers
# other than HTML, and widgets no window of Morva shows.
qt_trimmed=(-DFEATURE_direct2d=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_freetype=OFF
  -DFEATURE_directwrite3=OFF -DFEATURE_jpeg=OFF -DFEATURE_imageformat_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_itemmodeltester=OFF
  -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF -DFEATURE_splashscreen=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_datawidgetmapper=OFF)

build_qt() {
  [ -f "$prefix/qt/.done" ] && return 0
  local src; src=$(fetch_source qt6-base)
  local b="$work/qt-build"
  step "Qt: configure ($src)"
  rm -rf "$b" "$prefix/qt"; mkdir -p "$b"
  cmake -G Ninja -S "$src" -B "$b" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix/qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    "${qt_trimmed[@]}" >"$work/qt-configure.log" 2>&1 ||
    { tail -60 "$work/qt-configure.log" >&2; exit 1; }
  step "Qt: build with $jobs jobs"
  cmake --build "$b" -j "$jobs" >"$work/qt-build.log" 2>&1 || { tail -60 "$work/qt-build.log" >&2; exit 1; }
  cmake --install "$b" >"$work/qt-install.log" 2>&1 || { tail -30 "$work/qt-install.log" >&2; exit 1; }
  rm -rf "$b"
  touch "$prefix/qt/.done"
  step "Qt: installed in $prefix/qt"
}

build_curl() {
  [ -f "$prefix/curl/.done" ] && return 0
  local src; src=$(fetch_source curl)
  local b="$work/curl-build"
  step "curl: configure and build ($src)"
  rm -rf "$b" "$prefix/curl"; mkdir -p "$b"
  cmake -G Ninja -S "$src" -B "$b" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix/curl" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF \
    -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none \
    -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF -DCURL_ZLIB=OFF -DUSE_NGHTTP2=OFF \
    -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_DISABLE_LDAP=ON -DENABLE_UNICODE=ON \
    -DCURL_DISABLE_DICT=ON -DCURL_DISABLE_GOPHER=ON -DCURL_DISABLE_IMAP=ON -DCURL_DISABLE_MQTT=ON \
    -DCURL_DISABLE_POP3=ON -DCURL_DISABLE_RTSP=ON -DCURL_DISABLE_SMB=ON -DCURL_DISABLE_SMTP=ON \
    -DCURL_DISABLE_TELNET=ON -DCURL_DISABLE_TFTP=ON \
    >"$work/curl.log" 2>&1 || { tail -40 "$work/curl.log" >&2; exit 1; }
  { cmake --build "$b" -j "$jobs" && cmake --install "$b"; } >>"$work/curl.log" 2>&1 ||
    { tail -40 "$work/curl.log" >&2; exit 1; }
  rm -rf "$b"
  touch "$prefix/curl/.done"
}

build_7zip() {
  [ -f "$prefix/tools/.7zip-done" ] && return 0
  local src; src=$(fetch_source 7zip)
  step "7-Zip: build 7z.exe and 7z.dll ($src)"
  mkdir -p "$prefix/tools"
  local d
  for d in CPP/7zip/Bundles/Format7zF CPP/7zip/UI/Console; do
    (cd "$src/$d" && make -j "$jobs" -f ../../cmpl_gcc.mak IS_MINGW=1 MSYSTEM=1 IS_X64=1 DISABLE_RAR=1 \
      CC=$mingw-gcc-posix CXX=$mingw-g++-posix RC=$mingw-windres) >>"$work/7zip.log" 2>&1 ||
      { tail -40 "$work/7zip.log" >&2; exit 1; }
  done
  cp "$(find "$src/CPP/7zip/Bundles/Format7zF" -name 7z.dll | head -1)" "$prefix/tools/7z.dll"
  cp "$(find "$src/CPP/7zip/UI/Console" -name 7z.exe | head -1)" "$prefix/tools/7z.exe"
  $mingw-strip "$prefix/tools/7z.exe" "$prefix/tools/7z.dll"
  touch "$prefix/tools/.7zip-done"
}

build_syslinux() {
  [ -f "$prefix/tools/.syslinux-done" ] && return 0
  local src; src=$(fetch_source syslinux)
  step "SYSLINUX: build the Windows installers ($src)"
  mkdir -p "$prefix/tools"
  # Its menu generator is named "python", which Debian 12 does not install.
  (cd "$src" && make -j "$jobs" bios PYTHON=python3) >"$work/syslinux.log" 2>&1 ||
    { tail -40 "$work/syslinux.log" >&2; exit 1; }
  cp "$(find "$src" -path '*win64/syslinux64.exe' | head -1)" "$prefix/tools/syslinux64.exe"
  cp "$(find "$src" -path '*win32/syslinux.exe' | head -1)" "$prefix/tools/syslinux.exe"
  touch "$prefix/tools/.syslinux-done"
}

ensure_deb_src
start=$(date +%s)
build_curl
build_syslinux
build_7zip
build_qt
{
  for p in qt6-base-dev-tools libcurl4-openssl-dev 7zip syslinux g++-mingw-w64-x86-64-posix; do
    echo "$p $(version_of "$p")"
  done
  echo "recipe $recipe"
} >"$prefix/VERSIONS"
touch "$prefix/.complete"
rm -rf "$work"
step "done in $(( $(date +%s) - start )) s: $prefix"
