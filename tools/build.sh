#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (or $SELVANE_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SELVANE_BUILD_DIR:-$root/build}
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# the compiler's own dependency list instead of a second preprocessor run:
# a miss costs 4 % over no cache instead of 16 %
export CCACHE_DEPEND=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
if [ ! -f "$build/build.ninja" ]; then
  # clang builds the tree in seven tenths of gcc's processor time (the
  # tests' shared header holds its template instantiations); $CXX chooses
  # another compiler, and a tree keeps the one it was configured with
  compilers=()
  if [ -z "${CXX:-}" ] && command -v clang++-14 >/dev/null && command -v clang-14 >/dev/null; then
    compilers=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14)
  fi
  cmake -S "$root" -B "$build" -G Ninja "${compilers[@]}"
elif [ "${SELVANE_CONFIGURED:-}" != 1 ]; then
  # configured again: a folder or file that a list file only tests for
  # (a new tests/<folder>/CMakeLists.txt) is not one ninja follows
  cmake "$build" >/dev/null
fi
jobs=${SELVANE_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi
