#!/usr/bin/env bash
# Makes the Windows download from the build tree BUILD and checks it: the
# program, the README and the license at the top, nothing else, and a
# program that imports only libraries of Windows itself.
# Usage: check-zip.sh BUILD OBJDUMP
set -euo pipefail
build=$1
objdump=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/bunkwick-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G ZIP -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
zips=("$work"/out/*.zip)
((${#zips[@]} == 1)) && [[ -f ${zips[0]} ]] || { echo "expected one zip, found: ${zips[*]}" >&2; exit 1; }

listing=$(unzip -Z1 "${zips[0]}" | sort | tr '\n' ' ')
expected="LICENSE README.md bunkwick.exe "
[[ $listing == "$expected" ]] || { echo "the zip holds: $listing; expected: $expected" >&2; exit 1; }

unzip -q "${zips[0]}" bunkwick.exe -d "$work/unpacked"
# Read whole first: a search that stops at the first match would break the
# pipe, and the pipe's failure would read as "no debugging sections".
sections=$("$objdump" -h "$work/unpacked/bunkwick.exe")
if grep -q '\.debug_' <<<"$sections"; then
  echo "the program in the zip keeps its debugging sections" >&2
  exit 1
fi
bash "$(dirname "${BASH_SOURCE[0]}")/check-imports.sh" "$objdump" "$work/unpacked/bunkwick.exe"
