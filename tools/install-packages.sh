#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages.txt (or in
# $SELVANE_PACKAGE_LIST) that are missing; with every one present no apt-get
# runs. A package lock held by another install is waited for, up to
# $SELVANE_APT_LOCK_WAIT seconds (default 600); an install left half done
# ("dpkg was interrupted") is finished with dpkg --configure -a first.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
list=${SELVANE_PACKAGE_LIST:-$here/debian-packages.txt}
wait_seconds=${SELVANE_APT_LOCK_WAIT:-600}
mapfile -t pkgs < <(grep -v '^\s*#' "$list" | sed 's/\s.*//' | grep -v '^$')
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

# apt ARGS: apt-get ARGS, waiting for the locks. apt-get waits for dpkg's
# own (DPkg::Lock::Timeout) but fails at once on the package lists' and the
# download folder's, so those are retried until the same deadline (its
# messages are read in English, whatever the user's language).
deadline=$((SECONDS + wait_seconds))
apt() {
  local out status
  out=$(mktemp)
  while :; do
    status=0
    $sudo env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
      apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>&1 | tee "$out" || status=$?
    if [ "$status" -eq 0 ] || [ "$SECONDS" -ge "$deadline" ]; then break; fi
    if grep -q "dpkg was interrupted" "$out"; then
      echo "Finishing the install another one left half done (dpkg --configure -a)..." >&2
      status=0
      $sudo env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
        dpkg --force-confdef --force-confold --configure -a 2>&1 | tee "$out" || status=$?
      if [ "$status" -ne 0 ]; then
        # its lock held by another install: waited for; any other failure ends here
        if ! grep -q "lock" "$out"; then break; fi
        sleep 2
      fi
      continue
    fi
    if ! grep -q "Could not get lock\|Unable to lock" "$out"; then break; fi
    echo "Waiting for the package lock held by another install..." >&2
    sleep 2
  done
  rm -f "$out"
  return "$status"
}

apt update
apt install -y "${missing[@]}"
