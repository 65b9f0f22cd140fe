#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through CTest.
#   tools/test.sh [ctest options]   build/ and every test, then each fuzz target
#                                   for $SELVANE_FUZZ_SECONDS (default 10; 0 skips)
#   tools/test.sh --sanitize [ctest options]
#                                   the whole tree with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer in build-asan/ (gcc),
#                                   every test (or those ctest options choose)
#   tools/test.sh --fuzz SECONDS    every fuzz target for SECONDS (tools/fuzz.sh)
# The normal run also builds in the fuzz tree (build-fuzz/, clang) and runs
# under the sanitizers the tests whose names match $SELVANE_SANITIZE_TESTS
# (default the database, theory, sound, notation and drills tests; "none"
# skips them); that tree builds at the lowest priority while the tests run.
# CTest runs three tests a core, or $SELVANE_TEST_JOBS at a time.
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
# a test's one bound is CTest's time-out: Qt Test's own five minutes a test
# function would end a long function on a busy machine
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-3600000}
jobs=${SELVANE_JOBS:-$(nproc)}

if [ "$mode" = fuzz ]; then
  exec "$root/tools/fuzz.sh" all "${1:-600}"
fi
# a tree configured after this file was made was configured in this run
started=$(mktemp)
trap 'rm -f "$started"' EXIT

# sanitized_build DIR TESTS: configures and builds the sanitized tree DIR
# (only the test programs matching the regular expression TESTS when it is
# not empty)
sanitized_build() {
  local asan=$1 pattern=$2
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # build-time programs (but the sound renderer) run instrumented: their leaks
  # are not reported
  if [ ! -f "$asan/build.ninja" ]; then
    ASAN_OPTIONS=detect_leaks=0 cmake -S "$root" -B "$asan" -G Ninja \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  elif [ ! "$asan/CMakeFiles/cmake.check_cache" -nt "$started" ]; then
    # tests added since the last run are listed only after a new configure
    # (once a run: tools/fuzz.sh may just have made the tree)
    ASAN_OPTIONS=detect_leaks=0 cmake "$asan" >/dev/null
  fi
  if [ -z "$pattern" ]; then
    ASAN_OPTIONS=detect_leaks=0 SELVANE_CONFIGURED=1 SELVANE_BUILD_DIR="$asan" "$root/tools/build.sh"
    return
  fi
  local programs
  # the programs the tests run, read from the CTest files (a test may run
  # another test's program; ctest names no program before it is built)
  mapfile -t programs < <(python3 - "$asan" "$pattern" <<'PY'
import os, re, sys
tree, pattern = sys.argv[1], re.compile(sys.argv[2])
line = re.compile(r'^add_test\(\[=\[(.+?)\]=\] "([^"]+)"')
bench = re.compile(r'^set_tests_properties\(\[=\[(.+?)\]=\] PROPERTIES .*LABELS "bench"')
programs, benchmarks = {}, set()
for folder, _, files in os.walk(tree):
    if "CTestTestfile.cmake" in files:
        with open(os.path.join(folder, "CTestTestfile.cmake")) as f:
            for text in f:
                m = line.match(text)
                if m and pattern.search(m.group(1)):
                    programs[m.group(1)] = os.path.basename(m.group(2))
                m = bench.match(text)
                if m:
                    benchmarks.add(m.group(1))
# benchmarks run only from tools/bench.sh: their programs are not built
print("\n".join(sorted({p for t, p in programs.items() if t not in benchmarks})))
PY
)
  # gold warns once per sanitizer helper symbol it cannot export: noise
  ASAN_OPTIONS=detect_leaks=0 SELVANE_CONFIGURED=1 SELVANE_BUILD_DIR="$asan" "$root/tools/build.sh" "${programs[@]}" 2>&1 \
    | { grep -v "Cannot export local symbol" || true; }
}

# sanitized_run DIR TESTS LEAKS JOBS [ctest options]: runs the tests of the
# built sanitized tree DIR matching TESTS (every test when it is empty), JOBS
# at a time; LEAKS 1 checks for leaks at exit too
sanitized_run() {
  local asan=$1 pattern=$2 leaks=$3 parallel=$4
  shift 4
  [ -z "$pattern" ] || set -- -R "$pattern" "$@"
  (
    cd "$asan"
    export ASAN_OPTIONS=detect_leaks=$leaks:abort_on_error=1:detect_stack_use_after_return=0
    export LSAN_OPTIONS="suppressions=$root/tools/sanitizer/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tools/sanitizer/ubsan.supp"
    # as in the normal run, a test that hears a null sink may run twice more
    ctest --output-on-failure -LE bench --repeat until-pass:3 -j "$parallel" --timeout 1800 "$@"
  )
}

if [ "$mode" = sanitize ]; then
  asan=${SELVANE_ASAN_DIR:-$root/build-asan}
  sanitized_build "$asan" ""
  sanitized_run "$asan" "" 1 "$jobs" "$@"
  exit
fi

build=${SELVANE_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
seconds=${SELVANE_FUZZ_SECONDS:-10}
# Memory errors and undefined behaviour only: LeakSanitizer's check at exit
# crashes now and then under the database engine's exiting threads when
# tests run side by side (--sanitize checks leaks). The harmony content
# sweep takes minutes even unsanitized: --sanitize has it. They build in
# the fuzz targets' tree (clang, the same sanitizers).
subset=${SELVANE_SANITIZE_TESTS:-^(database|theory|sound|notation|drills)_}
fuzzdir=${SELVANE_FUZZ_DIR:-$root/build-fuzz}
background=""
if [ $# -eq 0 ] && { [ "$seconds" != 0 ] || [ "$subset" != none ]; }; then
  # the fuzz targets and the sanitized tests build at the lowest priority
  # while the tests run, on the cores the tests leave idle
  # a process group of its own, so that an early end stops the whole build
  set -m
  (
    renice -n 19 -p "$BASHPID" >/dev/null
    "$root/tools/fuzz.sh" configure
    if [ "$seconds" != 0 ]; then "$root/tools/fuzz.sh" build; fi
    if [ "$subset" != none ]; then sanitized_build "$fuzzdir" "$subset"; fi
  ) >"$build/sanitized-build.log" 2>&1 &
  background=$!
  set +m
  trap '[ -z "$background" ] || kill -- -"$background" 2>/dev/null || true; rm -f "$started"' EXIT
fi
cd "$build"
# benchmarks (label "bench") run only from tools/bench.sh; a test that fails
# runs up to twice more before it counts (the tests that listen to a null sink
# depend on the machine keeping up in real time). Most tests wait on the
# program's windows, its service and sound far longer than they compute:
# three run a core ($SELVANE_TEST_JOBS at a time when set; README).
test_jobs=${SELVANE_TEST_JOBS:-$((jobs * 3 < jobs + 16 ? jobs * 3 : jobs + 16))}
ctest --output-on-failure -LE bench --repeat until-pass:3 -j "$test_jobs" --timeout 600 "$@"
[ $# -eq 0 ] || exit 0
if [ -n "$background" ]; then
  if kill -0 "$background" 2>/dev/null; then
    # other work on the machine starves the lowest priority: what is left
    # of that build is built now at the tests' own priority (ninja removes
    # what a stopped compile had half written)
    kill -- -"$background" 2>/dev/null || true
    # ninja, a grandchild, ends after its compilers; what holds on past a
    # minute is ended
    for _ in $(seq 60); do kill -0 -- -"$background" 2>/dev/null || break; sleep 1; done
    kill -9 -- -"$background" 2>/dev/null || true
    wait "$background" 2>/dev/null || true
    background=""
    "$root/tools/fuzz.sh" configure
    if [ "$seconds" != 0 ]; then "$root/tools/fuzz.sh" build; fi
    if [ "$subset" != none ]; then sanitized_build "$fuzzdir" "$subset"; fi
  elif ! wait "$background"; then
    background=""
    echo "The sanitized build failed:" >&2
    tail -60 "$build/sanitized-build.log" >&2
    exit 1
  fi
  background=""
fi
if [ "$seconds" != 0 ]; then
  "$root/tools/fuzz.sh" all "$seconds"
fi
if [ "$subset" != none ]; then
  # as many at a time as the tests above: the sound tests play and hear in
  # real time, and hold their place while they wait
  sanitized_run "$fuzzdir" "$subset" 0 "$test_jobs" -E '^theory_harmony_content_'
fi
