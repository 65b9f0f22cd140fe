#!/usr/bin/env bash
# Builds the benchmarks with Release flags in build-bench/ (or
# $SELVANE_BENCH_DIR), runs every one (CTest label "bench") and prints one
# table: figure, ours, peer, ratio, goal. The peers and the virtual display
# and sound server they run under come from tools/bench-packages.txt.
#   tools/bench.sh           every benchmark
#   tools/bench.sh --build   a clean configure and build on 2 cores instead
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=${SELVANE_BENCH_DIR:-$root/build-bench}
"$root/tools/install-packages.sh"
SELVANE_PACKAGE_LIST="$root/tools/bench-packages.txt" "$root/tools/install-packages.sh"

if [ "${1:-}" = "--build" ]; then
  # A clean configure and build of the default tree on two cores, without ccache.
  out=$(mktemp -d)
  start=$(date +%s.%N)
  /usr/bin/time -f "%e %U %S" -o "$out/time" \
    taskset -c 0,1 env CCACHE_DISABLE=1 SELVANE_BUILD_DIR="$out/build" SELVANE_JOBS=2 "$root/tools/build.sh" \
    > "$out/log" 2>&1 || { tail -20 "$out/log"; exit 1; }
  read -r wall user sys < "$out/time"
  printf '%-40s %s\n' "Clean build on 2 cores, wall" "${wall} s" "CPU user" "${user} s" "CPU system" "${sys} s"
  echo
  echo "Top 20 compile units (ms):"
  awk -F'\t' 'NR > 1 { print $2 - $1 "\t" $4 }' "$out/build/.ninja_log" | sort -rn | head -20
  rm -rf "$out"
  exit 0
fi

if [ ! -f "$bench/build.ninja" ]; then
  cmake -S "$root" -B "$bench" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
SELVANE_BUILD_DIR="$bench" "$root/tools/build.sh" selvane selvane-cloudserver \
  bench_scorelayout bench_practicewrites bench_miditiming bench_clicktosound
cd "$bench"
log=$(mktemp)
ctest -L bench -V --timeout 300 > "$log" 2>&1 || true
{
  echo "figure|ours|peer|ratio|goal"
  grep -o 'BENCH|.*' "$log" | sed 's/^BENCH|//'
} | column -t -s '|'
missing=$(ctest -L bench -N | grep -c 'Test *#' || true)
rows=$(grep -c 'BENCH|' "$log" || true)
echo
echo "$missing benchmarks, $rows rows (full output: $log)"
