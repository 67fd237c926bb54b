#!/usr/bin/env bash
# Configures (once) and builds the given configurations:
#   native  portable code with clang, sanitizers and fuzz targets -> build/native
#   win64   the program, tools and tests for x86_64 Windows        -> build/win64
#   win32   the same for i686 Windows (built, not run)             -> build/win32
#   bench   optimised native benchmarks, no sanitizers             -> build/bench
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${VX_JOBS:-$(nproc)}

configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${VX_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
  fi
}

for config in "$@"; do
  dir=$root/build/$config
  case $config in
    native) configure "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ ;;
    win64)  configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
              -DVX_HOST_TOOLS_DIR="$root/build/host-tools" ;;
    win32)  configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" \
              -DVX_HOST_TOOLS_DIR="$root/build/host-tools" ;;
    bench)  VX_BUILD_TYPE=Release configure "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
              -DVX_SANITIZE=OFF -DVX_FUZZ=OFF -DVX_BENCHMARKS=ON ;;
    *) echo "unknown configuration: $config" >&2; exit 2 ;;
  esac
  echo "== building $config"
  cmake --build "$dir" -j "$jobs"
done
