#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through CTest.
#   tools/test.sh [ctest options]   build/ and every test, then each fuzz target
#                                   for $SELVANE_FUZZ_SECONDS (default 20; 0 skips)
#   tools/test.sh --sanitize [ctest options]
#                                   the whole tree with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer in build-asan/,
#                                   every test (or those ctest options choose)
#   tools/test.sh --fuzz SECONDS    every fuzz target for SECONDS (tools/fuzz.sh)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=normal
case "${1:-}" in
  --sanitize) mode=sanitize; shift ;;
  --fuzz) mode=fuzz; shift ;;
esac
"$root/tools/install-packages.sh"
# includes must run down the library layers of cmake/layers.txt
python3 "$root/tools/check-layers.py" "$root"
export QT_QPA_PLATFORM=offscreen
jobs=${SELVANE_JOBS:-$(nproc)}

if [ "$mode" = fuzz ]; then
  exec "$root/tools/fuzz.sh" all "${1:-600}"
fi

if [ "$mode" = sanitize ]; then
  build=${SELVANE_ASAN_DIR:-$root/build-asan}
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  if [ ! -f "$build/build.ninja" ]; then
    # build-time programs run instrumented: their leaks are not reported
    ASAN_OPTIONS=detect_leaks=0 cmake -S "$root" -B "$build" -G Ninja \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
  fi
  ASAN_OPTIONS=detect_leaks=0 SELVANE_BUILD_DIR="$build" "$root/tools/build.sh"
  cd "$build"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
  export LSAN_OPTIONS="suppressions=$root/tools/sanitizer/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tools/sanitizer/ubsan.supp"
  exec ctest --output-on-failure -LE bench -j "$jobs" --timeout 1800 "$@"
fi

build=${SELVANE_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
cd "$build"
# benchmarks (label "bench") run only from tools/bench.sh
ctest --output-on-failure -LE bench -j "$jobs" --timeout 600 "$@"
seconds=${SELVANE_FUZZ_SECONDS:-20}
if [ "$seconds" != 0 ] && [ $# -eq 0 ]; then
  "$root/tools/fuzz.sh" all "$seconds"
fi
