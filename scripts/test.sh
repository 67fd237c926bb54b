#!/usr/bin/env bash
# Builds everything and runs every test: the native tests with sanitizers, a
# short run of each fuzz target, and the Windows tests under Wine and Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$(date +%s)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" native win64 win32 bench

# The Wine server and its services run for the whole test run (saving a
# start-up per test) and are stopped at the end.
source "$root/scripts/wine-env.sh"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

status=0
echo "== native tests (sanitizers, fuzz targets)"
ctest --test-dir "$root/build/native" --output-on-failure -j 2 || status=1
echo "== Windows tests (Wine)"
# The GUI tests type and click through the private X display and wait for
# what they look at. A mouse click under Wine's X driver is still lost now
# and then (a few runs in ten), so a failed case gets two more tries, each in
# a process of its own, until that is found and mended.
ctest --test-dir "$root/build/win64" --output-on-failure --repeat until-pass:3 || status=1

echo "== done in $(( $(date +%s) - start )) s"
exit $status
