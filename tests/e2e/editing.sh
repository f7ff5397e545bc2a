#!/usr/bin/env bash
# The real program in use on a private X server, in a made-up game folder.
# Usage: editing.sh CASE none|openbox BUNKWICK MAKE_DEMO_FOLDER
#
#   save   a new name typed into the box and saved changes exactly the three
#          bytes of the name field in the library on disk
#   about  Help > About shows the About window, and Return closes it again
#
# Either way the program then ends by Cancel with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"

case=$1 wm=$2 bunkwick=$3 make_demo_folder=$4
patience=30

game=$x11_dir/game
"$make_demo_folder" "$game"
cp "$game/FileManager.dll" "$x11_dir/library-before"

x11_start "$wm"
x11_spawn bunkwick env -C "$game" "$bunkwick"
program=$x11_last_pid

x11_only_window $patience Bunkwick
main=$window
# Without a window manager nothing gives an ordinary window the focus; a
# player would click into it.
if [[ $wm == none ]]; then
  timeout $patience xdotool windowfocus --sync "$main"
fi
x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$main"

# The bytes of the library that differ from the copy made before, as
# "offset old new" lines with 1-based offsets and octal values.
changed_bytes() {
  { cmp -l "$x11_dir/library-before" "$game/FileManager.dll" || true; } | awk '{print $1, $2, $3}'
}
library_changed() {
  [[ -n $(changed_bytes) ]]
}

case $case in
save)
  # The name box has the focus and holds "SH3": replace it, then Tab to Save.
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 50 "Q"
  xdotool key --delay 50 Tab space
  x11_wait_until $patience "the library to change on disk" library_changed
  # Q is 0121 in octal; S, H and 3 were 0123, 0110 and 063.
  expected=$'38521 123 121\n38522 110 0\n38523 63 0'
  [[ $(changed_bytes) == "$expected" ]] || x11_fail "unexpected bytes changed: $(changed_bytes)"
  [[ $(stat -c %s "$game/FileManager.dll") == $(stat -c %s "$x11_dir/library-before") ]] ||
    x11_fail "the library changed its length"
  ;;
about)
  xdotool key --delay 50 alt+h a
  x11_only_window $patience "About Bunkwick"
  about=$window
  x11_wait_until $patience "keyboard focus on the About window" x11_has_focus "$about"
  xdotool key Return
  closed() { ! x11_window_exists "About Bunkwick"; }
  x11_wait_until $patience "the About window to close" closed
  ! library_changed || x11_fail "the library changed"
  ;;
*) x11_fail "unknown case: $case" ;;
esac

# Cancel ends the program at once; click it where the layout puts it.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" 221 $((HEIGHT - 112 + 92)) click 1
x11_wait_until $patience "end of the program" x11_ended "$program"
status=0
wait "$program" || status=$?
((status == 0)) || x11_fail "the program ended with status $status"
