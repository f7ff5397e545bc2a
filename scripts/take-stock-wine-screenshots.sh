#!/usr/bin/env bash
# Takes pictures of the Windows build's main window (the name read from a
# demo library) and About window, under Wine with openbox, in a prefix as
# Debian's Wine makes it: its Fonts folder empty, so that a wider font stands
# in for Tahoma where Wine brings none of its own (Debian 12's Wine), as on a
# player's machine. Once at 96 dots per inch and once
# at 144, each a start of the program at that resolution. The pictures go
# into FOLDER as main-96.png, about-96.png, main-144.png and about-144.png.
# Usage: scripts/take-stock-wine-screenshots.sh FOLDER [BUILD]   (default: build/windows-debug)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -ge 1 ]] || { echo "usage: $0 FOLDER [BUILD]" >&2; exit 2; }
mkdir -p "$1"
folder=$(cd "$1" && pwd)
build=${2:-$root/build/windows-debug}
program=$build/src/win32/bunkwick.exe
[[ -f $program ]] || { echo "no $program: build the windows-debug preset first" >&2; exit 1; }
command -v import >/dev/null || "$root/scripts/install-deps.sh" --screenshots
# The stock session the tests use, at the first resolution.
state=$build/wine-stock
session=$root/tests/wine/wine-session.sh
bash "$session" start-stock "$state" 96
source "$root/tests/wine/wine-environment.sh" "$state"
source "$root/tests/e2e/x11-session.sh"
source "$root/scripts/picture-windows.sh"
# The session ends with the script, and then x11-session.sh's own clean-up
# runs with the script's status.
trap 'status=$?; bash "$session" stop "$state"; (exit $status); x11_cleanup' EXIT
patience=60

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
x11_openbox
for dpi in 96 144; do
  # Wine's server starts anew at the new resolution, and the program with it.
  bash "$session" dpi "$state" "$dpi"
  x11_spawn "bunkwick-$dpi" env -C "$game" wine "$program"
  pid=$x11_last_pid
  picture_windows "$folder/main-$dpi.png" "$folder/about-$dpi.png" $patience
  # Closing the main window, once the About window has given it the
  # keyboard back, ends the program.
  x11_only_window $patience Bunkwick
  x11_wait_until $patience "keyboard focus back on the main window" x11_has_focus "$window"
  xdotool key --delay 100 alt+F4
  x11_wait_until $patience "end of the program at $dpi dots per inch" x11_ended "$pid"
done
