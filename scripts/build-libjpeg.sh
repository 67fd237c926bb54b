#!/usr/bin/env bash
# Usage: build-libjpeg.sh TRIPLE PREFIX
#
# Cross-builds a static libjpeg for one mingw-w64 target (x86_64-w64-mingw32
# or i686-w64-mingw32) from Debian's libjpeg-turbo source package and puts
# lib/libjpeg.a and the four public headers under PREFIX. The source is
# fetched once into $(dirname PREFIX)/src and shared by both targets. Does
# nothing when PREFIX/lib/libjpeg.a already exists; prints nothing unless it
# fails.
set -euo pipefail

me=$(basename "$0")
fail() {
  echo "$me: error: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: $me TRIPLE PREFIX"
triple=$1
prefix=$2
case $triple in
  x86_64-w64-mingw32 | i686-w64-mingw32) ;;
  *) fail "unknown target '$triple' (expected x86_64-w64-mingw32 or i686-w64-mingw32)" ;;
esac

[ -f "$prefix/lib/libjpeg.a" ] && exit 0

toolchain=$(cd "$(dirname "$0")/../cmake" && pwd)/toolchain-$triple.cmake
[ -f "$toolchain" ] || fail "toolchain file $toolchain is missing"
mkdir -p "$prefix" || fail "cannot create $prefix"
prefix=$(cd "$prefix" && pwd)
deps=$(dirname "$prefix")
build=$deps/build-$triple
log=$build/build.log

# Two configures running at once (one per target) share the source folder.
exec 9>"$deps/.build-libjpeg.lock"
flock 9
[ -f "$prefix/lib/libjpeg.a" ] && exit 0

rm -rf "$build"
mkdir -p "$build"

# Runs one step with its output in the log; on failure shows the end of it.
step() {
  local what=$1
  shift
  if ! "$@" >>"$log" 2>&1; then
    echo "$me: error: $what failed for $triple; last lines of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

# The source is unpacked beside src and renamed at the end, so an existing
# src folder is always complete.
if [ ! -d "$deps/src" ]; then
  fetch=$deps/src.partial
  rm -rf "$fetch"
  mkdir -p "$fetch"
  if ! (cd "$fetch" && apt-get source libjpeg-turbo) >>"$log" 2>&1; then
    echo "$me: error: 'apt-get source libjpeg-turbo' failed (are deb-src entries enabled? run scripts/install-deps.sh as root); last lines of $log:" >&2
    tail -n 10 "$log" >&2
    exit 1
  fi
  mv "$fetch" "$deps/src"
fi

source_dirs=("$deps"/src/libjpeg-turbo-*/)
source=${source_dirs[0]%/}
[ -f "$source/CMakeLists.txt" ] || fail "no libjpeg-turbo source tree in $deps/src (remove that folder to fetch it again)"

step "configuring libjpeg-turbo" cmake -S "$source" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF
# Only the library: its install target would also build the command-line tools.
step "building libjpeg" cmake --build "$build" --target jpeg-static -j2

mkdir -p "$prefix/include" "$prefix/lib"
step "installing the headers" cp "$build/jconfig.h" "$source/jpeglib.h" "$source/jmorecfg.h" "$source/jerror.h" "$prefix/include/"
# The library goes in last and by a rename: its presence means a complete prefix.
step "installing the library" cp "$build/libjpeg.a" "$prefix/lib/libjpeg.a.partial"
mv "$prefix/lib/libjpeg.a.partial" "$prefix/lib/libjpeg.a"
