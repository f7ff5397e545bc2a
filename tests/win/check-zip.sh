#!/usr/bin/env bash
# Makes the Windows download from the build tree BUILD and checks it: the
# program, the README and the license at the top, nothing else; a README and
# a license in plain text with Windows line ends, the README with no pictures
# it does not hold; and a program that imports only libraries of Windows
# itself.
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
expected="LICENSE.txt README.txt bunkwick.exe "
[[ $listing == "$expected" ]] || { echo "the zip holds: $listing; expected: $expected" >&2; exit 1; }

unzip -q "${zips[0]}" README.txt LICENSE.txt -d "$work/unpacked"
for text in README.txt LICENSE.txt; do
  [[ -s $work/unpacked/$text ]] || { echo "$text in the zip is empty" >&2; exit 1; }
  # Every line, the last one too, ends in a carriage return and a line feed.
  if LC_ALL=C grep -nv $'\r$' "$work/unpacked/$text" >"$work/bare-lines" ||
    [[ $(tail -c 2 "$work/unpacked/$text" | od -An -tx1 | tr -d ' ') != 0d0a ]]; then
    echo "$text has lines without Windows line ends:" >&2
    head -5 "$work/bare-lines" >&2
    exit 1
  fi
done
# The exe holds nlohmann's JSON library: its notice, with its holders, travels
# beside ours.
license=$work/unpacked/LICENSE.txt
for words in "the Bunkwick project" "JSON for Modern C++" "Copyright (c) 2013-" "Niels Lohmann"; do
  grep -qF "$words" "$license" || { echo "LICENSE.txt does not say \"$words\"" >&2; exit 1; }
done
readme=$work/unpacked/README.txt
if grep -n '!\[' "$readme" >"$work/pictures"; then
  echo "README.txt links pictures the zip does not hold:" >&2
  cat "$work/pictures" >&2
  exit 1
fi

unzip -q "${zips[0]}" bunkwick.exe -d "$work/unpacked"
# Read whole first: a search that stops at the first match would break the
# pipe, and the pipe's failure would read as "no debugging sections".
sections=$("$objdump" -h "$work/unpacked/bunkwick.exe")
if grep -q '\.debug_' <<<"$sections"; then
  echo "the program in the zip keeps its debugging sections" >&2
  exit 1
fi
bash "$(dirname "${BASH_SOURCE[0]}")/check-imports.sh" "$objdump" "$work/unpacked/bunkwick.exe"
