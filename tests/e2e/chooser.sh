#!/usr/bin/env bash
# Started as from the desktop's menu: no folder, in a folder without the
# game, in a made-up home that holds the game three times (Steam's own
# library, a second library that Steam lists, Wine's prefix). A screen
# reader reads the chooser's list through AT-SPI, each copy with its save
# folder in the order searched, and the buttons by their captions; Return
# opens the first copy, whose name the main window then shows.
# Usage: chooser.sh BUNKWICK MAKE_DEMO_HOME
#
# Skipped (status 77), saying why, where the accessibility bus or Debian's
# python3-pyatspi is not there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/accessibility-bus.sh"

bunkwick=$1 make_demo_home=$2
patience=30
reader=$(dirname "${BASH_SOURCE[0]}")/chooser-rows.py

home=$x11_dir/home
"$make_demo_home" "$home"
elsewhere=$x11_dir/Downloads
mkdir "$elsewhere"
cp -a "$home" "$x11_dir/home-before"

x11_start openbox
a11y_start $patience

# Only the made-up home is searched: no prefix of the machine's own.
x11_spawn bunkwick env -C "$elsewhere" -u WINEPREFIX HOME="$home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bunkwick"
program=$x11_last_pid
x11_only_window $patience "Choose the game's folder"
chooser=$window

/usr/bin/python3 "$reader" $patience 3 >"$x11_dir/read" 2>"$x11_dir/reader.log" ||
  x11_fail "the screen reader's view: $(cat "$x11_dir/reader.log")"
cat "$x11_dir/read"

# role|name, one line each: the list, its cells, then the buttons.
expected=(
  "$home/.local/share/Steam/steamapps/common/Silent Hunter III" 'My Documents\SH3'
  "$home/SteamLibrary/steamapps/common/Silent Hunter III GWX" 'My Documents\GWX'
  "$home/.wine/drive_c/Games/Silent Hunter III" 'My Documents\LSH'
)
mapfile -t names < <(cut -d'|' -f2- "$x11_dir/read")
[[ ${names[0]} == "Copies of the game found" ]] || x11_fail "the list reads as \"${names[0]}\""
read_cells=()
for name in "${names[@]:1}"; do
  for wanted in "${expected[@]}"; do
    if [[ $name == "$wanted" ]]; then
      read_cells+=("$name")
      break
    fi
  done
done
[[ ${read_cells[*]} == "${expected[*]}" ]] ||
  x11_fail "the list reads, in this order: $(printf '\n  %s' "${read_cells[@]}")"
for button in Browse... OK Cancel; do
  grep -qx "push button|$button" "$x11_dir/read" || x11_fail "no button read as $button"
done

# The list has the keyboard with the first copy selected: Return takes it.
x11_wait_until $patience "keyboard focus on the chooser" x11_has_focus "$chooser"
xdotool key Return
x11_only_window $patience Bunkwick
main=$window
x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$main"
x11_wait_until $patience "the first copy's name SH3 on the clipboard" x11_shows_name SH3
# The name box has the focus and Save is disabled: two tabs reach Cancel.
xdotool key --delay 50 Tab Tab space

x11_wait_until $patience "end of the program" x11_ended "$program"
status=0
wait "$program" || status=$?
((status == 0)) || x11_fail "the program ended with status $status"
diff -r "$x11_dir/home-before" "$home" || x11_fail "the home changed"
