#!/usr/bin/env bash
# Takes the README's pictures of the Windows build's main window (the name
# read from a demo library) and About window, under Wine with openbox, in the
# Wine session of the windows-debug build; and of the chooser, with Steam in
# the registry and two libraries, and a copy in Program Files that shares its
# save folder with Steam's, at 96 dots per inch and at 144. The session's
# resolution, registry and Program Files are put back as they were.
# Usage: scripts/take-windows-screenshots.sh [BUILD]   (default: build/windows-debug)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/windows-debug}
command -v import >/dev/null || "$root/scripts/install-deps.sh" --screenshots
state=$build/wine
bash "$root/tests/wine/wine-session.sh" start "$state"
source "$root/tests/wine/wine-environment.sh" "$state"
source "$root/tests/e2e/x11-session.sh"
source "$root/scripts/picture-windows.sh"
# The session ends with the script, and then x11-session.sh's own clean-up
# runs with the script's status.
ubisoft_copy=$WINEPREFIX/drive_c/Program\ Files/Ubisoft\ Demo
put_back() {
  rm -rf "$ubisoft_copy"
  wine reg delete 'HKCU\Software\Valve\Steam' /f </dev/null >/dev/null 2>&1 || true
  bash "$root/tests/wine/wine-session.sh" dpi "$state" 96 || true
}
trap 'status=$?; put_back; bash "$root/tests/wine/wine-session.sh" stop "$state"; (exit $status); x11_cleanup' EXIT
patience=60

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
x11_openbox
x11_spawn bunkwick env -C "$game" wine "$build/src/win32/bunkwick.exe"

picture_windows "$root/docs/windows-main-window.png" "$root/docs/windows-about-window.png" $patience

# The chooser: started from a folder without the game, Steam's folder in the
# registry.
x11_only_window $patience Bunkwick
xdotool key --delay 100 alt+F4
home=$x11_dir/home
steam_path=$("$root/scripts/make-demo-home.sh" "$home" --windows)
"$root/scripts/make-demo-folder.sh" "$ubisoft_copy/Silent Hunter III" SH3
wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d "$steam_path" /f </dev/null >/dev/null 2>&1
mkdir "$x11_dir/elsewhere"
list_filled() {
  wine "$build/tests/win/window-texts.exe" "Choose the game's folder" 2>/dev/null | tr -d '\r' | grep -qx 'rows: 3'
}
for dpi in 96 144; do
  # Wine's server starts anew at the new resolution, and the program with it.
  bash "$root/tests/wine/wine-session.sh" dpi "$state" "$dpi"
  x11_spawn "chooser-$dpi" env -C "$x11_dir/elsewhere" wine "$build/src/win32/bunkwick.exe"
  pid=$x11_last_pid
  png=$root/docs/windows-chooser.png
  [[ $dpi == 144 ]] && png=$root/docs/windows-chooser-144.png
  picture_chooser "$png" $patience list_filled
  x11_wait_until $patience "end of the program at $dpi dots per inch" x11_ended "$pid"
done
