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
source "$root/scripts/picture-windows.sh"
# The session ends with the script, and then x11-session.sh's own clean-up
# runs with the script's status.
trap 'status=$?; bash "$root/tests/wine/wine-session.sh" stop "$state"; (exit $status); x11_cleanup' EXIT
patience=60

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
x11_openbox
x11_spawn bunkwick env -C "$game" wine "$build/src/win32/bunkwick.exe"

picture_windows "$root/docs/windows-main-window.png" "$root/docs/windows-about-window.png" $patience
