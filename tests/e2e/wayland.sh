#!/usr/bin/env bash
# The real program on a headless Wayland compositor (sway), run as an
# ordinary user, since sway refuses root, in a made-up game folder.
# Usage: wayland.sh CASE BUNKWICK MAKE_DEMO_FOLDER
#
#   save          with the X display of the compositor's Xwayland beside it,
#                 the main window comes up as a native Wayland window mapped to
#                 bunkwick.desktop and has the keyboard; a name typed right
#                 after start and saved changes exactly the name field's three
#                 bytes on disk; a close request ends the program with status 0
#   game-loaded   no X display at all, and another process of the same user has
#                 the library mapped, as the game under Wine does: the Error
#                 box comes up, Return closes it (nothing else does), and the
#                 program ends with status 0, the library as it was
#
# Skipped (status 77), saying why, where the compositor cannot start. Every
# process started here is ended when the script exits; every wait has a
# deadline.
set -euo pipefail
case=$1 bunkwick=$2 make_demo_folder=$3
patience=30
player=bunkwick-player

# The X11 runs' keeping of processes serves here too: every process started
# through x11_spawn is ended at exit, and its output shown on failure. No X
# server is started.
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"
work=$x11_dir
fail() { x11_fail "$@"; }
skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in sway swaymsg wtype setpriv jq; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh --tests)"
done
[[ $(id -u) -eq 0 ]] || skip "making a user for the compositor needs root"
id "$player" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$player" ||
  skip "no user $player for the compositor"

# Everything the user's processes reach lies in a folder of theirs: the build
# tree may not be open to them.
chmod 0755 "$work"
mkdir -m 0700 "$work/runtime"
mkdir "$work/home"
cp "$bunkwick" "$work/bunkwick"
"$make_demo_folder" "$work/game"
cp "$work/game/FileManager.dll" "$work/library-before"
chown -R "$player:" "$work/runtime" "$work/home" "$work/game"
chmod 0755 "$work/bunkwick"
session=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8)
# An instrumented build's program reports where the test run looks. The
# user may not reach the run's folder (a build below /root), and newer
# sanitizers stop the program when they cannot make it: the reports go to a
# folder of the user's, and into the run's folder when the test ends.
mkdir -m 1777 "$work/reports"
run_reports=""
for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  value=${!variable:-}
  [[ -n $value ]] || continue
  if [[ $value =~ (^|:)log_path=([^:]*) ]]; then
    run_reports=${BASH_REMATCH[2]%/*}
    value=${value/"log_path=${BASH_REMATCH[2]}"/"log_path=$work/reports/${BASH_REMATCH[2]##*/}"}
  fi
  session+=("$variable=$value")
done
x11_before_removal() {
  [[ -z $run_reports ]] || find "$work/reports" -type f -exec cp {} "$run_reports/" \;
}

# as_player NAME COMMAND...: starts COMMAND as the user in the background,
# its output going to NAME.log, and leaves its process id in x11_last_pid.
as_player() {
  local name=$1
  shift
  x11_spawn "$name" setpriv --reuid="$player" --regid="$player" --init-groups "$@"
}
run_as_player() {
  setpriv --reuid="$player" --regid="$player" --init-groups "$@"
}

xwayland=disable
if [[ $case == save ]] && command -v Xwayland >/dev/null; then
  xwayland=enable
fi
cat >"$work/sway.config" <<CONFIG
xwayland $xwayland
exec echo "\$DISPLAY" > $work/runtime/display
CONFIG
as_player sway "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.config"
sway=$x11_last_pid
sway_ready() {
  x11_alive "$sway" || skip "the compositor could not start: $(tail -n 3 "$work/sway.log" | tr '\n' ' ')"
  [[ -e $work/runtime/display ]] && compgen -G "$work/runtime/sway-ipc.*.sock" >/dev/null &&
    [[ -S $work/runtime/wayland-1 ]]
}
x11_wait_until $patience "compositor" sway_ready
swaysock=$(compgen -G "$work/runtime/sway-ipc.*.sock" | head -n 1)
wayland=(WAYLAND_DISPLAY=wayland-1 XDG_SESSION_TYPE=wayland)
# The headless seat has a keyboard only while a wtype runs. Each call would
# add it anew and take it away when done, and a key sent before the program
# has bound the new keyboard, as a busy one may not have yet, is lost for
# good. A wtype that waits for the whole run keeps a keyboard on the seat
# from before the program starts.
as_player keyboard "${session[@]}" "${wayland[@]}" wtype -s 3600000 -k Shift_L
keyboard=$x11_last_pid
seat_has_keyboard() {
  x11_alive "$keyboard" || fail "the seat's keyboard (wtype) ended: $(<"$work/keyboard.log")"
  run_as_player "${session[@]}" SWAYSOCK="$swaysock" swaymsg -t get_seats |
    jq -e '.[] | .capabilities | . == 3 or . == 2 or . == 6 or . == 7' >/dev/null
}
x11_wait_until $patience "keyboard on the seat" seat_has_keyboard
sway_tree() {
  run_as_player "${session[@]}" SWAYSOCK="$swaysock" swaymsg -t get_tree
}
# The focused window: its app_id, whether it is an X11 one, and its title.
focused() {
  sway_tree | jq -r '.. | objects | select(.focused? == true and has("app_id")) | "\(.app_id) \(.shell) \(.name)"'
}
# wait_for_focus TITLE: waits until the program's window of that title is a
# native Wayland one, mapped to bunkwick.desktop, and has the keyboard.
wait_for_focus() {
  local title=$1
  focused_window() {
    x11_alive "$program" || fail "the program ended before its window $title came up"
    focused >"$work/focused.log"
    [[ $(<"$work/focused.log") == "bunkwick xdg_shell $title" ]]
  }
  x11_wait_until $patience "native window $title with app_id bunkwick and the keyboard" focused_window
}
# type_keys KEY...: presses each key by its name, one call each, as wtype
# drops the first key of a call, and one whose keymap it has just changed:
# a lone Shift goes first.
type_keys() {
  local key
  for key in "$@"; do
    run_as_player "${session[@]}" "${wayland[@]}" wtype -k Shift_L -k "$key"
  done
}
# type_text TEXT: types TEXT as letters, which a key name would not give in
# upper case.
type_text() {
  run_as_player "${session[@]}" "${wayland[@]}" wtype -k Shift_L "$1"
}

case $case in
save)
  x_display=$(<"$work/runtime/display")
  [[ $xwayland == disable || -n $x_display ]] || fail "Xwayland gave no display"
  display=()
  [[ -n $x_display ]] && display=(DISPLAY="$x_display")
  expected=$'38521 123 121\n38522 110 0\n38523 63 0'
  library_holds_the_name() {
    { cmp -l "$work/library-before" "$work/game/FileManager.dll" 2>&1 || true; } | awk '{print $1, $2, $3}' >"$work/changed.log"
    [[ $(<"$work/changed.log") == "$expected" ]]
  }
  # saved_by_keyboard: starts the program and, once its window has the
  # keyboard, types the name and saves it. The name box has the keyboard and
  # its stored "SH3" selected, so typing replaces it; then Tab to Save and
  # Space. The keys go in one call, a while after the lone Shift, so that they
  # share the keymap the compositor has had time to hand over. A key that a
  # busy compositor loses all the same leaves the library as it was: that
  # program is ended and the next try starts afresh. Any other change fails.
  saved_by_keyboard() {
    as_player bunkwick "${session[@]}" "${wayland[@]}" "${display[@]}" env -C "$work/game" "$work/bunkwick"
    program=$x11_last_pid
    wait_for_focus "Bunkwick"
    run_as_player "${session[@]}" "${wayland[@]}" wtype -k Shift_L -s 300 Q -k Tab -k space
    local deadline=$((SECONDS + 10))
    until library_holds_the_name; do
      # Judged on the one comparison just made: a second look could see a
      # Save that landed in between.
      [[ ! -s $work/changed.log ]] || fail "the library changed, but not to the typed name: $(<"$work/changed.log")"
      if ((SECONDS >= deadline)); then
        x11_stop "$program"
        return 1
      fi
      sleep 0.05
    done
  }
  tries=0
  until saved_by_keyboard; do
    ((++tries < 3)) || fail "no change of exactly the field's three bytes on disk after $tries tries"
  done
  run_as_player "${session[@]}" SWAYSOCK="$swaysock" swaymsg '[app_id=bunkwick] kill' >/dev/null
  ;;
game-loaded)
  # Mapped, and the file closed, as a program that loaded it has it.
  as_player game "${session[@]}" python3 -c '
import mmap, signal, sys
with open(sys.argv[1], "rb") as library:
    mapped = mmap.mmap(library.fileno(), 0, access=mmap.ACCESS_READ)
print("ready", flush=True)
signal.pause()' "$work/game/FileManager.dll"
  game=$x11_last_pid
  game_ready() {
    x11_alive "$game" || fail "the stand-in game ended"
    grep -qx ready "$work/game.log"
  }
  x11_wait_until $patience "stand-in game with the library mapped" game_ready
  as_player bunkwick "${session[@]}" "${wayland[@]}" env -C "$work/game" "$work/bunkwick"
  program=$x11_last_pid
  wait_for_focus "Error"
  # A key can be lost while wtype's keymap is still new to the compositor:
  # Return again while the box still has the keyboard, a while after the last.
  # Only the program itself closes the box, on a Return it reads: one that
  # never reacts fails here.
  pressed_at=-10
  box_closed_by_return() {
    x11_ended "$program" && return 0
    focused >"$work/focused.log"
    [[ $(<"$work/focused.log") == "bunkwick xdg_shell Error" ]] || return 1
    if ((SECONDS - pressed_at >= 3)); then
      type_keys Return
      pressed_at=$SECONDS
    fi
    return 1
  }
  x11_wait_until $patience "Error box closed by Return, and the end" box_closed_by_return
  ;;
*) fail "unknown case: $case" ;;
esac


x11_wait_until $patience "the program to end" x11_ended "$program"
status=0
wait "$program" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status"
if [[ $case == game-loaded ]]; then
  cmp -s "$work/library-before" "$work/game/FileManager.dll" || fail "the library changed"
fi
echo "$case: passed"
