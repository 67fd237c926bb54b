# Sourced by the scripts that run Windows programs: sets up the Wine prefix
# (created once) and an X display (a private Xvfb unless VX_USE_DISPLAY=1 and
# DISPLAY is set), quietly and idempotently.
vx_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${VX_WINEPREFIX:-$vx_root/build/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko install prompts: the program needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64

vx_ensure_display() {
  if [ "${VX_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    return 0
  fi
  local num=${VX_XVFB_DISPLAY:-97}
  export DISPLAY=:$num
  if ! xdpyinfo -display ":$num" >/dev/null 2>&1; then
    rm -f "/tmp/.X$num-lock" "/tmp/.X11-unix/X$num"
    setsid Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp -ac >/dev/null 2>&1 < /dev/null &
    for _ in $(seq 1 50); do
      xdpyinfo -display ":$num" >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    echo "Xvfb did not start on :$num" >&2
    return 1
  fi
}

vx_ensure_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "creating the Wine prefix in $WINEPREFIX (once)" >&2
      wineboot --init >/dev/null 2>&1 || true
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
}

vx_ensure_display
vx_ensure_prefix
