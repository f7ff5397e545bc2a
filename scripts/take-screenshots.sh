#!/usr/bin/env bash
# Takes the README's pictures of the main window (the name read from a demo
# library) and of the About window, on a private X server under openbox; and
# of the chooser, started in a made-up home that holds the game six times,
# found through Steam, Wine, Heroic and Lutris, two copies sharing a save folder,
# at 96 dots per inch and at 144 (Qt's scale of 1.5, as a desktop set to 144
# gives it). The chooser's list is read through AT-SPI to know it is filled.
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

# The chooser: started where the game is not, in a home of its own.
source "$root/tests/e2e/accessibility-bus.sh"
a11y_start $patience
home=$x11_dir/home
"$root/scripts/make-demo-home.sh" "$home" --many
mkdir "$x11_dir/elsewhere"
list_filled() { /usr/bin/python3 "$root/tests/e2e/chooser-rows.py" 1 6 >/dev/null 2>&1; }
for dpi in 96 144; do
  scale=1
  [[ $dpi == 144 ]] && scale=1.5
  x11_spawn "chooser-$dpi" env -C "$x11_dir/elsewhere" -u WINEPREFIX -u XDG_CONFIG_HOME HOME="$home" QT_SCALE_FACTOR=$scale \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bunkwick"
  pid=$x11_last_pid
  png=$root/docs/chooser.png
  [[ $dpi == 144 ]] && png=$root/docs/chooser-144.png
  picture_chooser "$png" $patience list_filled
  x11_wait_until $patience "end of the program at $dpi dots per inch" x11_ended "$pid"
done
