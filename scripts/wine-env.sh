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
      # Wine draws the window frames itself (there is no window manager on
      # Xvfb), so frames, captions and caption buttons look as on Windows.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
      wineserver -w
    fi
    # Wine's own fonts (Marlett draws the caption buttons, MS Sans Serif is
    # the forms' font) are not found in Debian's data folder by every Wine
    # process, so the prefix gets them in its Fonts folder.
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [ -d /usr/share/wine/fonts ] && [ ! -e "$fonts/marlett.ttf" ]; then
      mkdir -p "$fonts" && cp -n /usr/share/wine/fonts/*.ttf "$fonts"/ 2>/dev/null || true
    fi
  ) 9>"$WINEPREFIX.lock"
}

# Starts the Wine server and its services once, detached from the caller's
# output: a service started by a test would keep the test's output pipe open
# and CTest would wait for it forever.
vx_services_running() {
  local pid
  for pid in $(pgrep -x 'winedevice.exe' 2>/dev/null); do
    { tr '\0' '\n' < "/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

vx_ensure_services() {
  if ! vx_services_running; then
    wineserver -p </dev/null >/dev/null 2>&1
    setsid wine cmd.exe /c exit </dev/null >/dev/null 2>&1
  fi
}

vx_ensure_display
vx_ensure_prefix
vx_ensure_services
