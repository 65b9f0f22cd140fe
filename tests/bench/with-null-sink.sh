#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server with one null sink
# ("bench"), the default device of ALSA's "default" PCM through PULSE_SERVER.
set -u
dir=$(mktemp -d)
export PULSE_RUNTIME_PATH="$dir"
export PULSE_SERVER="unix:$dir/native"
if ! command -v pulseaudio >/dev/null; then
  echo "BENCH|$(basename "$1")|skipped: pulseaudio is not installed"
  exit 0
fi
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load=module-native-protocol-unix \
  --load="module-null-sink sink_name=bench" --load=module-always-sink >/dev/null 2>&1
for _ in $(seq 50); do [ -S "$dir/native" ] && break; sleep 0.1; done
"$@"
rc=$?
pulseaudio --kill >/dev/null 2>&1
rm -rf "$dir"
exit $rc
