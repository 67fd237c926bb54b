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
cd "$root/build/win64/bin"
# A ready data folder on the first start, as the installer leaves it (the
# first password is "kiwi"); an existing one is never touched.
if [ ! -e "$WINEPREFIX/drive_c/ProgramData/Meridon/Vaultrix/Data/PinCode.DB" ]; then
  wine ./vaultrix-data.exe init
fi
echo "starting Vaultrix on display $DISPLAY (first password: kiwi)"
exec wine ./Vaultrix.exe
