#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SELVANE_BUILD_DIR:-$root/build}
"$root/tools/install-packages.sh"
# includes must run down the library layers of cmake/layers.txt
python3 "$root/tools/check-layers.py" "$root"
"$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
# benchmarks (label "bench") run on their own: ctest -L bench
ctest --output-on-failure -j "${SELVANE_JOBS:-$(nproc)}" --timeout 600 -LE bench "$@"
