#!/usr/bin/env bash
# The real program read by a screen reader on a private X server: through
# AT-SPI, on a D-Bus session of its own with the accessibility bus, the name
# box says what it is for, by its own name and by the label that labels it,
# and the buttons read their captions.
# Usage: screen-reader.sh BUNKWICK MAKE_DEMO_FOLDER
#
# Skipped (status 77), saying why, where the accessibility bus or Debian's
# python3-pyatspi is not there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/accessibility-bus.sh"

bunkwick=$1 make_demo_folder=$2
patience=30
reader=$(dirname "${BASH_SOURCE[0]}")/accessible-names.py

game=$x11_dir/game
"$make_demo_folder" "$game"
x11_start none
a11y_start $patience

x11_spawn bunkwick env -C "$game" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bunkwick"
program=$x11_last_pid
x11_only_window $patience Bunkwick

/usr/bin/python3 "$reader" $patience >"$x11_dir/read" 2>"$x11_dir/reader.log" ||
  x11_fail "the screen reader's view: $(cat "$x11_dir/reader.log")"
cat "$x11_dir/read"

# role|name|labels, one control a line.
box=$(grep -E '^(text|entry)\|' "$x11_dir/read") || x11_fail "no name box read"
((($(wc -l <<<"$box")) == 1)) || x11_fail "more than one text box read: $box"
IFS='|' read -r _ box_name box_labels <<<"$box"
[[ $box_name == *"New save folder"* ]] || x11_fail "the name box reads as \"$box_name\""
[[ $box_labels == "New save folder: My Documents\\" ]] ||
  x11_fail "the name box is labelled by \"$box_labels\", not its label"
for button in Save Readme Cancel; do
  grep -qx "push button|$button|" "$x11_dir/read" || x11_fail "no button read as $button"
done

x11_alive "$program" || x11_fail "Bunkwick ended while being read"
