#!/usr/bin/env bash
# Takes the README's pictures of the Windows build's main window (the name
# read from a demo library) and About window, under Wine with openbox, in the
# Wine session of the windows-debug build.
# Usage: scripts/take-windows-screenshots.sh [BUILD]   (default: build/windows-debug)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/windows-debug}
command -v import >/dev/null || "$root/scripts/install-deps.sh" --screenshots
state=$build/wine
bash "$root/tests/wine/wine-session.sh" start "$state"
source "$root/tests/wine/wine-environment.sh" "$state"
source "$root/tests/e2e/x11-session.sh"
# The session ends with the script, and then x11-session.sh's own clean-up
# runs with the script's status.
trap 'status=$?; bash "$root/tests/wine/wine-session.sh" stop "$state"; (exit $status); x11_cleanup' EXIT
patience=60

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
x11_openbox
x11_spawn bunkwick env -C "$game" wine "$build/src/win32/bunkwick.exe"

x11_only_window $patience Bunkwick
main=$window
x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$main"
# The frame the window manager drew around the window belongs in the picture.
frame() { xwininfo -id "$1" -tree | awk '/Parent window id:/ {print $4; exit}'; }
import -window "$(frame "$main")" "$root/docs/windows-main-window.png"

xdotool key --delay 100 alt+h a
x11_only_window $patience "About Bunkwick"
x11_wait_until $patience "keyboard focus on the About window" x11_has_focus "$window"
import -window "$(frame "$window")" "$root/docs/windows-about-window.png"
xdotool key Return
echo "wrote docs/windows-main-window.png and docs/windows-about-window.png"
