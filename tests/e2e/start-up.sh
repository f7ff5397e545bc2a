#!/usr/bin/env bash
# The real program's start-up on a private X server, in a made-up game folder.
# Usage: start-up.sh CASE none|openbox BUNKWICK TITLED_WINDOWS MAKE_DEMO_FOLDER
#
#   main-window      nothing in the way: the main window comes up, and Cancel
#                    ends the program
#   game-running     another program shows the game's window: an Error box,
#                    Return, and the program ends
#   library-missing  no FileManager.dll in the folder given: an Error box,
#                    Return, and the end
#   both             both at once: still only one box waits for the user
#   game-running-unknown-folder
#                    the game's window open, the program started without a
#                    folder where the game is not: the same Error box, and no
#                    chooser before it
#   argument-missing the program started with a path that names nothing: an
#                    Error box, Return, and the end with status 2
#
# In every other case the program ends with status 0; in every case it
# leaves the game folder exactly as it was.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"

case=$1 wm=$2 bunkwick=$3 titled_windows=$4 make_demo_folder=$5
# How long the program may take to show a window or to end, on a busy machine.
patience=30

game=$x11_dir/game
"$make_demo_folder" "$game"
game_window=false
case $case in
main-window) ;;
game-running) game_window=true ;;
library-missing) rm "$game/FileManager.dll" ;;
both | game-running-unknown-folder)
  game_window=true
  rm "$game/FileManager.dll"
  ;;
argument-missing) ;;
*) x11_fail "unknown case: $case" ;;
esac
cp -a "$game" "$x11_dir/game-before"

x11_start "$wm"

if $game_window; then
  # Mixed case, and more after the name, as the game's own title has.
  title="SilentHunter3 - mission"
  x11_spawn game "$titled_windows" --net-wm-name "$title" --wm-name "$title"
  game_client=$x11_last_pid
  game_ready() {
    x11_alive "$game_client" || x11_fail "titled-windows ended"
    grep -q '^ready' "$x11_dir/game.log"
  }
  x11_wait_until $patience "game window" game_ready
fi

if [[ $case == argument-missing ]]; then
  # Started in the game's folder, so only the argument can make it refuse.
  x11_spawn bunkwick env -C "$game" "$bunkwick" "$x11_dir/no such game"
  expected_status=2
elif [[ $case == library-missing || $case == both ]]; then
  # Given the folder: started there without one, Bunkwick would look for
  # the game elsewhere instead.
  x11_spawn bunkwick env -C "$game" "$bunkwick" "$game"
  expected_status=0
elif [[ $case == game-running-unknown-folder ]]; then
  # An empty made-up home: the search, were it to run, would find nothing
  # of the machine's own, and the chooser would still come.
  mkdir "$x11_dir/home"
  x11_spawn bunkwick env -C "$game" -u WINEPREFIX HOME="$x11_dir/home" "$bunkwick"
  expected_status=0
else
  x11_spawn bunkwick env -C "$game" "$bunkwick"
  expected_status=0
fi
program=$x11_last_pid

if [[ $case == main-window ]]; then
  x11_only_window $patience Bunkwick
  # Without a window manager nothing gives an ordinary window the focus;
  # a player would click into it.
  if [[ $wm == none ]]; then
    timeout $patience xdotool windowfocus --sync "$window"
  fi
  x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$window"
  # The stored name, selected in the name box, reaches the clipboard once
  # activation has shown it; by then any box it raised would be up.
  x11_wait_until $patience "stored name SH3 on the clipboard" x11_shows_name SH3
  # The name box has the focus and Save is disabled: two tabs reach Cancel.
  xdotool key --delay 50 Tab Tab space
else
  x11_only_window $patience Error
  # The box must take the focus by itself, window manager or not, or the
  # player's Return would not reach it.
  x11_wait_until $patience "keyboard focus on the Error box" x11_has_focus "$window"
  ! x11_window_exists "Choose the game's folder" || x11_fail "the chooser came with the box"
  xdotool key Return
fi

x11_wait_until $patience "end of the program" x11_ended "$program"
status=0
wait "$program" || status=$?
((status == expected_status)) || x11_fail "the program ended with status $status"
diff -r "$x11_dir/game-before" "$game" || x11_fail "the game folder changed"
