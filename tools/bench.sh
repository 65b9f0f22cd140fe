#!/usr/bin/env bash
# Builds the benchmarks with Release flags in build-bench/ (or
# $SELVANE_BENCH_DIR), runs every one (CTest label "bench") and prints one
# table: figure, ours, peer, ratio, goal. The peers and the virtual display
# and sound server they run under come from tools/bench-packages.txt.
#   tools/bench.sh           every benchmark
#   tools/bench.sh --build   a clean configure and build on 2 cores instead
# SELVANE_BENCH_ONLY (a CTest name pattern) runs only the benchmarks it matches.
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

# the benchmarks are built only in this tree
if [ ! -f "$bench/build.ninja" ]; then
  cmake -S "$root" -B "$bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSELVANE_BENCHMARKS=ON
else
  cmake -DSELVANE_BENCHMARKS=ON "$bench" >/dev/null
fi
SELVANE_BUILD_DIR="$bench" "$root/tools/build.sh"
cd "$bench"
log=$(mktemp)
ctest -L bench ${SELVANE_BENCH_ONLY:+-R "$SELVANE_BENCH_ONLY"} -V --timeout 300 > "$log" 2>&1 || true
# one table of the BENCH rows; benchmarks that print tables of their own
# follow with the end of their output
python3 - "$log" <<'PY'
import re, sys
lines = open(sys.argv[1], errors="replace").read().splitlines()
names, out = {}, {}
for line in lines:
    m = re.match(r"^\s*(\d+)/\d+ Test\s+#(\d+): (\S+)", line) or re.match(r"^test (\d+)$", line)
    if m and m.lastindex == 3:
        names[m.group(2)] = m.group(3)
    m = re.match(r"^(\d+): (.*)$", line)
    if m:
        out.setdefault(m.group(1), []).append(m.group(2))
rows = [l.split("BENCH|", 1)[1].split("|") for ls in out.values() for l in ls if "BENCH|" in l]
table = [["figure", "ours", "peer", "ratio", "goal"]] + rows
widths = [max(len(r[i]) if i < len(r) else 0 for r in table) for i in range(5)]
for r in table:
    print("  ".join(c.ljust(widths[i]) for i, c in enumerate(r)).rstrip())
print("\n%d benchmarks, %d rows (full output: %s)" % (len(names), len(rows), sys.argv[1]))
for num, name in sorted(names.items(), key=lambda x: int(x[0])):
    ls = out.get(num, [])
    if any("BENCH|" in l for l in ls):
        continue
    keep = [l for l in ls if not re.match(r"^(Config:|PASS |Totals:|\*\*\*|QStandardPaths)", l)]
    print("\n== %s" % name)
    print("\n".join(keep[-25:]))
PY
