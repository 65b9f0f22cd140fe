#!/usr/bin/env bash
# Installs what is needed, builds the program and the stand-in cloud service,
# prepares the demo school and starts the program against it. The logins and
# their passwords (new at every start) are printed here; closing the program
# stops the service. Settings, data and the school's database stay in the run
# folder between runs (SELVANE_RUN_DIR, default build/demo-run).
# "tools/run.sh --targets" prints the build targets and does nothing else.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SELVANE_BUILD_DIR:-$root/build}
run=${SELVANE_RUN_DIR:-$build/demo-run}
targets="selvane selvane-cloudserver"
if [ "${1:-}" = "--targets" ]; then
  echo "$targets"
  exit 0
fi
"$root/tools/install-packages.sh"
"$root/tools/build.sh" $targets
exec "$build/service/selvane-cloudserver" --run-folder "$run" \
  --program "$build/app/selvane" -- "$@"
