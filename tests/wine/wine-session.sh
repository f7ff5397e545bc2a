#!/usr/bin/env bash
# Starts (start) or ends (stop) the one Wine session that every Windows test
# of a build runs in: a private prefix and X server in the folder STATE, a
# wine server kept running between tests, Wine's own fonts in the prefix.
# Starting Wine costs seconds; with the server up, a test program starts in
# about half a second. Everything started here writes to /dev/null, so that
# nothing keeps ctest's output pipe open.
#
# start-stock starts a session whose prefix is as Debian's Wine makes it, its
# Fonts folder empty, at the resolution DPI (dots per inch); dpi sets another
# resolution in a running session. The stock prefix draws Tahoma where Wine
# has a Tahoma of its own, as Debian 13's Wine 10 reads it from its own data
# folder, and a wider font in its place where it has none, as Debian 12's
# Wine 8: the session writes which into STATE/fonts (wine or stock), which
# the tests run in it read.
# Usage: wine-session.sh start|stop STATE
#        wine-session.sh start-stock|dpi STATE DPI
set -euo pipefail
action=$1
state=$2
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" "$state"

alive() { [[ -s $1 ]] && kill -0 "$(cat "$1")" 2>/dev/null; }

desktop_key='HKCU\Control Panel\Desktop'
logpixels() {
  local value
  value=$(wine reg query "$desktop_key" /v LogPixels </dev/null 2>/dev/null | awk '$1 == "LogPixels" { sub(/\r/, "", $3); print $3 }' || true)
  if [[ -n $value ]]; then printf "%d\n" "$value"; fi
}

# Wine takes the resolution from the registry when its server starts: the
# value is set, then the server ends (saving the registry) and starts anew.
# Any whole number of dots per inch will do, as Windows' display settings
# offer 96, 120, 144, 192 and more.
set_dpi() {
  local dpi=$1
  [[ $dpi =~ ^[1-9][0-9]*$ ]] || { echo "the resolution must be a whole number of dots per inch, not '$dpi'" >&2; exit 2; }
  [[ $(logpixels) == "$dpi" ]] && return 0
  # Wine 8 reads the user's value, Wine 10 the current hardware profile's.
  wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
  wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine cmd /c exit </dev/null >/dev/null 2>&1
  local now
  now=$(logpixels)
  [[ $now == "$dpi" ]] || { echo "the prefix $WINEPREFIX kept LogPixels ${now:-unset}, not $dpi" >&2; exit 1; }
}

# Japanese and Chinese: a prefix as Debian makes it has no font for their
# characters. Tahoma and the dialogs' own faces link to WenQuanYi Micro Hei,
# which Wine finds among the system's fonts, as Windows links them to its
# own Asian fonts (the SystemLink list Wine 8 and Wine 10 both read). The
# prefix's Fonts folder stays as it was.
cjk_font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
link_cjk_font() {
  [[ -e $cjk_font ]] || {
    echo "$cjk_font is missing: install fonts-wqy-microhei (scripts/install-deps.sh --tests)" >&2
    exit 1
  }
  local face
  for face in Tahoma 'MS Shell Dlg' 'MS Shell Dlg 2' 'Microsoft Sans Serif' 'Segoe UI'; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
      /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f </dev/null >/dev/null 2>&1
  done
}

case $action in
start | start-stock)
  mkdir -p "$state"
  # The window tests need a display, and a Wine session begun without one
  # fails to open dialogs later on.
  if ! alive "$state/xvfb.pid"; then
    rm -f "$state/display"
    setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$state/display.new" </dev/null >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    deadline=$((SECONDS + 20))
    until [[ -s $state/display.new ]]; do
      ((SECONDS < deadline)) || { echo "Xvfb did not start within 20 s" >&2; exit 1; }
      sleep 0.05
    done
    echo ":$(cat "$state/display.new")" >"$state/display"
    rm -f "$state/display.new"
  fi
  export DISPLAY=$(cat "$state/display")
  # The server needs the prefix's folder; the first start fills it in.
  mkdir -p "$WINEPREFIX"
  # Fails when a server of an earlier run still serves the prefix, which is
  # as good.
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine cmd /c exit </dev/null >/dev/null 2>&1
  link_cjk_font
  if [[ $action == start-stock ]]; then
    set_dpi "$3"
    # Wine lists there the fonts it found outside the prefix: its own data
    # folder's and the system's. Wine draws a Tahoma it has in preference
    # to any substitute, so a stock prefix draws what Wine brings.
    if wine reg query 'HKCU\Software\Wine\Fonts\External Fonts' /v 'Tahoma (TrueType)' </dev/null >/dev/null 2>&1; then
      echo wine >"$state/fonts"
    else
      echo stock >"$state/fonts"
    fi
    exit 0
  fi
  # Debian's Wine does not look for its own fonts; linked into the prefix,
  # dialogs get real Tahoma rather than a wider stand-in.
  fonts=$WINEPREFIX/drive_c/windows/Fonts
  for font in /usr/share/wine/fonts/*.ttf; do
    [[ -e $font && ! -e $fonts/${font##*/} ]] && ln -s "$font" "$fonts/"
  done
  exit 0
  ;;
dpi)
  set_dpi "$3"
  ;;
stop)
  wineserver -k </dev/null >/dev/null 2>&1 || true
  if alive "$state/xvfb.pid"; then
    kill "$(cat "$state/xvfb.pid")"
  fi
  rm -f "$state/xvfb.pid" "$state/display"
  ;;
*)
  echo "usage: wine-session.sh start|stop STATE, or start-stock|dpi STATE DPI" >&2
  exit 2
  ;;
esac
