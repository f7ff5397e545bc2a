#!/usr/bin/env bash
# --help and --version print what they should on standard output and end
# with status 0, with no display to open a window on (under Wine the
# session's display is there, but no window may come up).
# Usage: printout.sh BUNKWICK VERSION [RUNNER...]
set -euo pipefail
bunkwick=$1 version=$2
shift 2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# The toolkit would be told to use X11, and fail without a display.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

out=$(timeout 60 "$@" "$bunkwick" --version) || fail "--version ended with status $?"
[[ ${out%$'\r'} == "Bunkwick $version" ]] || fail "--version printed: $out"
out=$(timeout 60 "$@" "$bunkwick" --help) || fail "--help ended with status $?"
[[ $out == "Usage: bunkwick [GAME]"* && $out == *--version* ]] || fail "--help printed: $out"
echo "$out"
