#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in build-fuzz/ (or $SELVANE_FUZZ_DIR) and runs them.
#   tools/fuzz.sh configure          configures build-fuzz/ only
#   tools/fuzz.sh build              builds the targets only
#   tools/fuzz.sh TARGET SECONDS     runs one target (name without "fuzz_")
#   tools/fuzz.sh all SECONDS        runs every target, $SELVANE_JOBS at a time, then
#                                    a table of executions, coverage and crashes
# A run starts from the target's seed corpus and regressions and keeps what it
# learns in build-fuzz/corpus/TARGET; a crash, timeout or out-of-memory input is
# written to build-fuzz/crashes/TARGET/, printed in base64, and fails the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SELVANE_FUZZ_DIR:-$root/build-fuzz}
jobs=${SELVANE_JOBS:-$(nproc)}
what=${1:-all}
seconds=${2:-20}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
# build-time programs run instrumented too: leaks there are not the readers'
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export QT_QPA_PLATFORM=offscreen

sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -gline-tables-only"
# the libraries the sanitized tests and the readers spend their time in keep
# -O1; the others compile at -O0 (the tree builds in three fifths of the time)
optimized="platform;platform_firebird;core;database;theory;sound;notation;notation_io"
# what does not depend on the compiler's flags is copied from the normal tree
# where that is up to date
reuse_from=$(realpath -m "${SELVANE_BUILD_DIR:-$root/build}")
configure() {
  cmake -S "$root" -B "$build" -G Ninja -DSELVANE_FUZZ=ON \
    -DSELVANE_REUSE_FROM="$reuse_from" \
    -DSELVANE_OPTIMIZED_LIBRARIES="$optimized" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
}
if [ ! -f "$build/build.ninja" ]; then
  configure
elif ! grep -qxF "SELVANE_REUSE_FROM:PATH=$reuse_from" "$build/CMakeCache.txt"; then
  # a tree made before, or for another normal tree
  cmake -DSELVANE_REUSE_FROM="$reuse_from" "$build" >/dev/null
fi
[ "$what" = configure ] && exit 0
mapfile -t targets < <(awk '{print $1}' "$build/fuzz-targets.txt")
# gold warns once per sanitizer helper symbol it cannot export: noise
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}" 2>&1 \
  | { grep -v "Cannot export local symbol" || true; }
[ "$what" = build ] && exit 0

# run NAME SECONDS: one target; prints "NAME executions coverage features result"
run() {
  local name=$1 secs=$2 line maxlen corpus regressions dict
  line=$(awk -v n="$name" '$1 == n' "$build/fuzz-targets.txt")
  [ -n "$line" ] || { echo "no fuzz target $name" >&2; return 2; }
  read -r _ maxlen corpus regressions dict <<<"$line"
  local work="$build/corpus/$name" crashes="$build/crashes/$name" log="$build/logs/$name.log"
  mkdir -p "$work" "$crashes" "$(dirname "$log")"
  local args=(-max_len="$maxlen" -rss_limit_mb=1024 -timeout=5 -max_total_time="$secs"
              -print_final_stats=1 -artifact_prefix="$crashes/")
  [ -n "${dict:-}" ] && args+=(-dict="$dict")
  local dirs=("$work" "$corpus")
  [ -d "$regressions" ] && dirs+=("$regressions")
  local status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=0 \
    "$build/tests/fuzz/fuzz_$name" "${args[@]}" "${dirs[@]}" >"$log" 2>&1 || status=$?
  local execs cov ft
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
  if [ "$status" -ne 0 ]; then
    printf '%-18s %12s %8s %8s  FAILED (see %s)\n' "$name" "${execs:-0}" "${cov:-0}" "${ft:-0}" "$log"
    grep -E 'ERROR: |runtime error|SUMMARY' "$log" | head -5 >&2 || true
    for f in "$crashes"/*; do
      [ -f "$f" ] || continue
      echo "reproducer $(basename "$f") (base64):" >&2
      base64 -w 76 "$f" | head -40 >&2
    done
    return 1
  fi
  printf '%-18s %12s %8s %8s  ok\n' "$name" "${execs:-0}" "${cov:-0}" "${ft:-0}"
}

printf '%-18s %12s %8s %8s  %s\n' target executions coverage features result
if [ "$what" = all ]; then
  # $jobs targets at a time; each one's lines are printed in the list's order
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  running=0
  for t in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    { rc=0; run "$t" "$seconds" >"$out/$t.out" 2>"$out/$t.err" || rc=$?; echo $rc >"$out/$t.rc"; } &
    running=$((running + 1))
  done
  wait || true
  failed=0
  for t in "${targets[@]}"; do
    cat "$out/$t.out"
    cat "$out/$t.err" >&2
    [ "$(cat "$out/$t.rc")" = 0 ] || failed=1
  done
  exit $failed
fi
run "$what" "$seconds"
