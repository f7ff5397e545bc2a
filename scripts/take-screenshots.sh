#!/usr/bin/env bash
# Takes the README's pictures of the main window (the name read from a demo
# library) and of the About window, on a private X server under openbox.
# Usage: scripts/take-screenshots.sh [BUNKWICK]   (default: the debug build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/x11-session.sh"
source "$root/scripts/picture-windows.sh"
bunkwick=${1:-$root/build/debug/src/qt/bunkwick}
command -v import >/dev/null || "$root/scripts/install-deps.sh" --screenshots
patience=30

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
x11_start openbox
x11_spawn bunkwick env -C "$game" "$bunkwick"

picture_windows "$root/docs/main-window.png" "$root/docs/about-window.png" $patience
