#!/usr/bin/env bash
# Started with no display to draw on, the program says in one line on
# standard error that it needs a desktop session and ends with status 1,
# without aborting: whether no display is named, the ones named do not
# answer, or the one Qt will use does not while another does.
# Usage: no-display.sh BUNKWICK
set -euo pipefail
bunkwick=$1
# An X server of its own, for the cases where one answers but Qt is told to
# use another display; ended when the script exits.
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"
fail() { x11_fail "$@"; }
x11_start none
live_display=$DISPLAY
work=$x11_dir
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE

# A display number no X server of this machine has a socket for.
free_display=
for number in $(seq 900 999); do
  if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
    free_display=:$number
    break
  fi
done
[[ -n $free_display ]] || fail "no free display number"
# A Wayland socket name with nothing listening behind it.
touch "$work/runtime/wayland-stale"

cases=(
  "nothing named|"
  "X display that does not answer|DISPLAY=$free_display"
  "Wayland display that does not exist|WAYLAND_DISPLAY=wayland-none"
  "stale Wayland socket and silent X display|WAYLAND_DISPLAY=wayland-stale DISPLAY=$free_display"
  "Qt told to use X11|QT_QPA_PLATFORM=xcb"
  "Qt told to use Wayland|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none"
  "Qt told to use Wayland while only an X display answers|QT_QPA_PLATFORM=wayland DISPLAY=$live_display"
)
for entry in "${cases[@]}"; do
  what=${entry%%|*}
  read -r -a settings <<<"${entry#*|}"
  status=0
  (cd "$work" && ulimit -c 0 && timeout 60 env "${settings[@]}" "$bunkwick" >"$work/out" 2>"$work/err") || status=$?
  [[ $status -eq 1 ]] || fail "$what: ended with status $status: $(cat "$work/err")"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$what: standard error is not one line: $(cat "$work/err")"
  grep -q '^Bunkwick needs a desktop session' "$work/err" || fail "$what: standard error says: $(cat "$work/err")"
  [[ ! -s $work/out ]] || fail "$what: standard output says: $(cat "$work/out")"
  echo "$what: $(cat "$work/err")"
done
