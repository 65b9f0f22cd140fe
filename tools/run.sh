#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SELVANE_BUILD_DIR:-$root/build}
"$root/tools/install-packages.sh"
"$root/tools/build.sh" selvane
exec "$build/app/selvane" "$@"
