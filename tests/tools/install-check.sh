#!/bin/sh
# Installs the build into a scratch prefix, validates the desktop entry and
# the metainfo, and starts the installed program (through selvane-demo, with
# the build tree out of its reach): it makes its local database from the
# installed bundle and ends with status 0 within 5 s of SIGTERM.
# Usage: install-check.sh <build folder>
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; [ -f "$scratch/demo.log" ] && tail -20 "$scratch/demo.log"; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install"; }
for f in bin/selvane bin/selvane-demo share/applications/selvane.desktop \
         share/metainfo/com.korvunsoftware.Selvane.metainfo.xml share/icons/hicolor/scalable/apps/selvane.svg \
         share/icons/hicolor/48x48/apps/selvane.png share/icons/hicolor/128x128/apps/selvane.png \
         share/icons/hicolor/256x256/apps/selvane.png; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
if command -v desktop-file-validate >/dev/null; then
  # hints too: a desktop entry in more than one main category shows twice in the menu
  hints=$(desktop-file-validate "$prefix/share/applications/selvane.desktop" 2>&1) || fail "desktop-file-validate: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate: $hints"
else
  echo "desktop-file-validate not installed: not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.korvunsoftware.Selvane.metainfo.xml" || fail "appstreamcli validate"
else
  echo "appstreamcli not installed: not checked"
fi

# every language the build makes beside the program: translations, lessons, help
program_dir=$(dirname "$(find "$prefix" -name 'lessons-en-US.rcc' | head -1)")/..
for lang in $(ls "$(dirname "$0")/../../resources/i18n" | grep -E '^[a-z]{2}_[A-Z]{2}$'); do
  hyphen=$(echo "$lang" | tr _ -)
  for f in "i18n/ks_$lang.qm" "i18n/qt_$lang.qm" "lessons/lessons-$hyphen.rcc" "help/selvane5-$lang.qhc"; do
    [ -s "$program_dir/$f" ] || fail "not installed: $f"
  done
done

# the help collections name documentation files that lie beside them
qhc=$prefix/lib/selvane/help/selvane5-en_US.qhc
[ -f "$qhc" ] || qhc=$(find "$prefix" -name 'selvane*-en_US.qhc' | head -1)
[ -n "$qhc" ] && [ -f "$qhc" ] || fail "help collection not installed"
for qhc in $(dirname "$qhc")/*.qhc; do
  if command -v sqlite3 >/dev/null; then
    docs=$(sqlite3 "$qhc" "select FilePath from NamespaceTable") || fail "help collection unreadable"
    [ -n "$docs" ] || fail "help collection registers no documentation"
    for doc in $docs; do
      case $doc in /*) fail "help collection names an absolute path: $doc";; esac
      [ -s "$(dirname "$qhc")/$doc" ] || fail "help collection names a missing file: $doc"
    done
  else
    echo "sqlite3 not installed: help collection not checked"
  fi
done

# the installed copy moved: nothing may lead back to the build tree
mv "$prefix" "$scratch/moved"
prefix=$scratch/moved
run=$scratch/run
QT_QPA_PLATFORM=offscreen SELVANE_RUN_DIR=$run "$prefix/bin/selvane-demo" >"$scratch/demo.log" 2>&1 &
demo=$!
local_db="$run/data/Korvun Software/data5cloud/korvun5.fdb"
i=0
while [ ! -s "$local_db" ] && [ $i -lt 600 ]; do
  kill -0 $demo 2>/dev/null || fail "the installed program ended early"
  sleep 0.1; i=$((i + 1))
done
[ -s "$local_db" ] || { kill $demo; fail "no local database made from the installed bundle"; }
program=$(pgrep -P $demo -f "$prefix/lib")
[ -n "$program" ] || program=$(pgrep -f "^$prefix/lib.*/selvane\$")
[ -n "$program" ] || { kill $demo; fail "the installed program is not running"; }
sleep 2
kill -TERM $program
start=$(date +%s)
wait $demo
status=$?
took=$(( $(date +%s) - start ))
[ $status -eq 0 ] || fail "exit status $status after SIGTERM"
[ $took -le 5 ] || fail "took $took s to end after SIGTERM"
echo "installed program started and ended cleanly on SIGTERM"
