#!/usr/bin/env bash
# Installs what is needed, builds what tools/run.sh builds (the program, the
# stand-in cloud service and the files beside them) and installs it under the
# prefix (default ~/.local) with its desktop entry, icons, metainfo and
# selvane-demo. Extra arguments go to cmake --install.
#   tools/install.sh [prefix] [cmake --install options]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SELVANE_BUILD_DIR:-$root/build}
prefix=${1:-$HOME/.local}
[ $# -gt 0 ] && shift
"$root/tools/install-packages.sh"
"$root/tools/build.sh" $("$root/tools/run.sh" --targets)
cmake --install "$build" --prefix "$prefix" "$@"
