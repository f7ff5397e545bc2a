#!/usr/bin/env bash
# The real program in use on a private X server, in a made-up game folder.
# Usage: editing.sh CASE none|openbox BUNKWICK MAKE_DEMO_FOLDER
#
#   save         a name typed right after start, with no click and no select-all,
#                replaces the stored one, and Save changes exactly the three
#                bytes of the name field in the library on disk
#   save-from-elsewhere
#                the same, the program started in another folder with the
#                game's folder, named with spaces and letters outside ASCII,
#                as its argument
#   save-cyrillic  in the Russian locale, "лод" pasted over the stored name
#                and saved is written as the bytes of Windows-1251, the code
#                page the game reads under Wine in that locale
#   about        Help > About shows the About window, whose frame asks for a
#                caption without buttons or menu, and Return closes it again
#   about-close  the window manager's close request closes the About window as
#                OK does (openbox: Alt+F4)
#
# Either way the program then ends by Cancel with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/russian-locale.sh"

case=$1 wm=$2 bunkwick=$3 make_demo_folder=$4
patience=30

game=$x11_dir/game
if [[ $case == save-from-elsewhere ]]; then
  game="$x11_dir/Silent Hunter Ü 3"
fi
"$make_demo_folder" "$game"
cp "$game/FileManager.dll" "$x11_dir/library-before"

locale_env=()
if [[ $case == save-cyrillic ]]; then
  russian_locale "$x11_dir/locales"
  locale_env=("${russian_env[@]}")
fi

x11_start "$wm"
if [[ $case == save-from-elsewhere ]]; then
  # The library is looked for in the game's folder, never where the
  # program starts.
  "$make_demo_folder" "$x11_dir/elsewhere" ELS
  x11_spawn bunkwick env -C "$x11_dir/elsewhere" "${locale_env[@]}" "$bunkwick" "$game"
else
  x11_spawn bunkwick env -C "$game" "${locale_env[@]}" "$bunkwick"
fi
program=$x11_last_pid

x11_only_window $patience Bunkwick
main=$window
# Without a window manager nothing gives an ordinary window the focus; a
# player would click into it.
if [[ $wm == none ]]; then
  timeout $patience xdotool windowfocus --sync "$main"
fi
x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$main"
# Activation has shown the stored name once it can be copied: keys typed from
# now on meet it rather than being overwritten by it.
x11_wait_until $patience "stored name SH3 on the clipboard" x11_copies SH3

# The bytes of the library that differ from the copy made before, as
# "offset old new" lines with 1-based offsets and octal values.
changed_bytes() {
  { cmp -l "$x11_dir/library-before" "$game/FileManager.dll" || true; } | awk '{print $1, $2, $3}'
}
library_changed() {
  [[ -n $(changed_bytes) ]]
}

case $case in
save | save-from-elsewhere)
  # The name box has the keyboard and its stored "SH3" selected, so typing
  # replaces it; then Tab to Save.
  xdotool type --delay 50 "Q"
  xdotool key --delay 50 Tab space
  # Q is 0121 in octal; S, H and 3 were 0123, 0110 and 063.
  expected=$'38521 123 121\n38522 110 0\n38523 63 0'
  # What was last seen is shown if the wait fails.
  library_holds_the_name() {
    changed_bytes >"$x11_dir/changed-bytes.log"
    [[ $(<"$x11_dir/changed-bytes.log") == "$expected" ]]
  }
  x11_wait_until $patience "change of exactly the field's three bytes on disk" library_holds_the_name
  [[ $(stat -c %s "$game/FileManager.dll") == $(stat -c %s "$x11_dir/library-before") ]] ||
    x11_fail "the library changed its length"
  if [[ $case == save-from-elsewhere ]]; then
    [[ $(dd if="$x11_dir/elsewhere/FileManager.dll" bs=1 skip=38520 count=3 status=none) == ELS ]] ||
      x11_fail "the library of the folder the program started in changed"
  fi
  ;;
save-cyrillic)
  # Letters of another alphabet come through the clipboard, as for a
  # player who pastes them.
  x11_paste $'\320\273\320\276\320\264'
  xdotool key --delay 50 Tab space
  x11_wait_until $patience "the library to change on disk" library_changed
  # л, о and д are 0xEB, 0xEE and 0xE4 in Windows-1251: 0353, 0356 and 0344.
  expected=$'38521 123 353\n38522 110 356\n38523 63 344'
  [[ $(changed_bytes) == "$expected" ]] || x11_fail "unexpected bytes changed: $(changed_bytes)"
  ;;
about | about-close)
  xdotool key --delay 50 alt+h a
  x11_only_window $patience "About Bunkwick"
  about=$window
  x11_wait_until $patience "keyboard focus on the About window" x11_has_focus "$about"
  # _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. The
  # functions must be given (flag 1) without "all" (1), minimize (8),
  # maximize (16) or close (32), which is what takes those buttons away; any
  # decorations given (flag 2) must hold neither "all" (1), the menu (16),
  # minimize (32) nor maximize (64). Window managers that draw a close button
  # all the same get the about-close case.
  # What was last seen is shown if the wait fails.
  frame_asks_for_no_buttons() {
    local hints flags functions decorations
    hints=$(xprop -id "$about" _MOTIF_WM_HINTS 2>&1) || true
    printf '%s\n' "$hints" >"$x11_dir/about-hints.log"
    read -r flags functions decorations _ < <(sed 's/^[^=]*= *//; s/,/ /g' <<<"$hints")
    local number="^(0x[0-9a-fA-F]+|[0-9]+)$"
    [[ $flags =~ $number && $functions =~ $number && $decorations =~ $number ]] || return 1
    (((flags & 1) && !(functions & (1 | 8 | 16 | 32)))) &&
      (((flags & 2) == 0 || !(decorations & (1 | 16 | 32 | 64))))
  }
  x11_wait_until $patience "About window's frame without a menu or buttons" frame_asks_for_no_buttons
  if [[ $case == about ]]; then
    xdotool key Return
  else
    xdotool key alt+F4
  fi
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
