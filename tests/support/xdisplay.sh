#!/usr/bin/env bash
# xdisplay.sh [--screen WxHxD] [--wm] [--] COMMAND...
# Runs COMMAND on a virtual X display of its own. The server picks a free
# display number and reports it (-displayfd), so runs side by side never
# share a display; --wm starts openbox on it first. The display goes with
# the command; the command's exit status is returned.
set -euo pipefail
screen=1600x1000x24
wm=0
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --wm) wm=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] [--wm] [--] COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  [ -n "$manager" ] && wait "$manager" 2>/dev/null || true
  [ -n "$server" ] && wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
# blocks until the server is ready and writes its number (or closes unready)
number=""
read -r number <"$work/display" || true
if [ -z "$number" ]; then
  echo "xdisplay: the X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
export DISPLAY=":$number"

if [ "$wm" = 1 ]; then
  command -v openbox >/dev/null || { echo "xdisplay: openbox is not installed" >&2; exit 1; }
  openbox --sm-disable --startup "sh -c 'echo ready >$work/wm'" >"$work/wm.log" 2>&1 &
  manager=$!
  # openbox runs its start-up command once it manages the screen
  for _ in $(seq 1 200); do
    [ -s "$work/wm" ] && break
    kill -0 "$manager" 2>/dev/null || { cat "$work/wm.log" >&2; exit 1; }
    sleep 0.05
  done
fi

status=0
"$@" || status=$?
exit "$status"
