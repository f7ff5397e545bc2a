#!/usr/bin/env bash
# Started with no display to draw on, the program says in one line on
# standard error that it needs a desktop session and ends with status 1,
# without aborting: whether no display is named, or the ones named do not
# answer.
# Usage: no-display.sh BUNKWICK
set -euo pipefail
bunkwick=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime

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
