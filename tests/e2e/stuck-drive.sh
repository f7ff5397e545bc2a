#!/usr/bin/env bash
# Started where the game is not, in a made-up home whose Steam lists a
# library on a drive that never answers (a FUSE file system of the test's
# own, of a local disk's type, which the search enters and is stuck in):
# Escape closes the chooser, the box that says FileManager.dll was not found
# comes, and once it is closed the program ends while its search is still
# stuck in the drive, without the teardown or the leak check at exit.
# Usage: stuck-drive.sh BUNKWICK STUCK_DRIVE
#
# Skipped (status 77), saying why, where the drive cannot be mounted (it
# takes root).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"

bunkwick=$(realpath "$1") stuck_drive=$2
patience=30

home=$x11_dir/home
mkdir -p "$home/.local/share/Steam/steamapps" "$x11_dir/stuck" "$x11_dir/Downloads"
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' "$x11_dir/stuck" \
  >"$home/.local/share/Steam/steamapps/libraryfolders.vdf"

# The drive is served until the script ends.
x11_spawn drive "$stuck_drive" "$x11_dir/stuck"
drive=$x11_last_pid
drive_says() { grep -q "^$1" "$x11_dir/drive.log"; }
drive_ready() { drive_says mounted || drive_says skip; }
x11_wait_until $patience "drive mounted" drive_ready
if drive_says skip; then
  sed -n 's/^skip: //p' "$x11_dir/drive.log"
  exit 77
fi

x11_start openbox
x11_spawn bunkwick env -C "$x11_dir/Downloads" -u WINEPREFIX HOME="$home" "$bunkwick"
program=$x11_last_pid
x11_only_window $patience "Choose the game's folder"
chooser=$window
x11_wait_until $patience "call of the search into the drive" drive_says call
x11_wait_until $patience "keyboard focus on the chooser" x11_has_focus "$chooser"
xdotool key Escape

x11_only_window $patience Error
x11_wait_until $patience "keyboard focus on the Error box" x11_has_focus "$window"
xdotool key Return
x11_wait_until $patience "end of the program, its search still stuck" x11_ended "$program"
# Had the drive gone, the search's call would have failed and let it end.
x11_alive "$drive" || x11_fail "the drive ended before the program"
# The kernel keeps the ended program's status until its last thread has
# left the drive's call: the drive goes first.
x11_stop "$drive"
status=0
wait "$program" || status=$?
((status == 0)) || x11_fail "the program ended with status $status"
