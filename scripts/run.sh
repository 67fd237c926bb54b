#!/usr/bin/env bash
# Builds the program and starts it under Wine, on the current display when
# there is one (else on a private Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" win64

export VX_USE_DISPLAY=1
export VX_WINEPREFIX=${VX_WINEPREFIX:-$root/build/wine-run-prefix}
source "$root/scripts/wine-env.sh"
echo "starting Vaultrix on display $DISPLAY"
cd "$root/build/win64/bin"
exec wine ./Vaultrix.exe
