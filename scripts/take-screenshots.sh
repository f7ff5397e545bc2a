#!/usr/bin/env bash
# Takes the README's pictures of the main window (the name read from a demo
# library) and of the About window, on a private X server under openbox.
# Usage: scripts/take-screenshots.sh [BUNKWICK]   (default: the debug build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x11-session.sh"
bunkwick=${1:-$root/build/debug/src/app/bunkwick}
command -v import >/dev/null || "$root/scripts/install-deps.sh" --screenshots
patience=30

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
x11_start openbox
x11_spawn bunkwick env -C "$game" "$bunkwick"

x11_only_window $patience Bunkwick
main=$window
x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$main"
# The frame the window manager drew around the window belongs in the picture.
frame() { xwininfo -id "$1" -tree | awk '/Parent window id:/ {print $4; exit}'; }
import -window "$(frame "$main")" "$root/docs/main-window.png"

xdotool key --delay 50 alt+h a
x11_only_window $patience "About Bunkwick"
import -window "$(frame "$window")" "$root/docs/about-window.png"
echo "wrote docs/main-window.png and docs/about-window.png"
