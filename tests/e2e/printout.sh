#!/usr/bin/env bash
# --help and --version print what they should on standard output and end
# with status 0, with no display to open a window on (under Wine the
# session's display is there, but no window may come up); where the output
# cannot be written, they say so on standard error and end with status 1.
# Usage: printout.sh BUNKWICK VERSION [RUNNER...]
set -euo pipefail
bunkwick=$1 version=$2
shift 2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/english-messages.sh"
# The toolkit would be told to use X11, and fail without a display.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

out=$(timeout 60 "$@" "$bunkwick" --version) || fail "--version ended with status $?"
[[ ${out%$'\r'} == "Bunkwick $version" ]] || fail "--version printed: $out"
out=$(timeout 60 "$@" "$bunkwick" --help) || fail "--help ended with status $?"
[[ $out == "Usage: bunkwick [GAME]"* && $out == *--version* ]] || fail "--help printed: $out"
echo "$out"

# An output that takes nothing: a full disk, and on Linux a closed standard
# output (a Windows program has none then, and prints nowhere, as from
# Explorer).
cases=("--version >/dev/full" "--help >/dev/full")
(($# == 0)) && cases+=("--version >&-")
for case in "${cases[@]}"; do
  status=0
  errors=$(eval "timeout 60 \"\$@\" \"\$bunkwick\" $case" 2>&1) || status=$?
  ((status == 1)) || fail "bunkwick $case ended with status $status: $errors"
  [[ $errors == *"bunkwick: could not write to standard output: "?* ]] || fail "bunkwick $case said: $errors"
  echo "bunkwick $case: ${errors%$'\r'}"
done
