#!/usr/bin/env bash
# The program carries one catalogue for each PO file of po/, as msgfmt
# compiles it, and no other: the lister (carried-catalogues.exe) reads the
# program's resources under Wine.
# Usage: carried-catalogues.sh STATE LISTER PROGRAM PO_FOLDER COMPILED_FOLDER
set -euo pipefail
state=$1
lister=$2
program=$3
po_folder=$4
compiled=$5
source "$(dirname "${BASH_SOURCE[0]}")/../wine/wine-environment.sh" "$state"

expected=""
shopt -s nullglob
for po in "$po_folder"/*.po; do
  language=$(basename "$po" .po)
  size=$(stat -c %s "$compiled/$language.mo")
  expected+="CATALOGUE_${language^^} $size"$'\n'
done
expected=$(sort <<<"$expected" | sed '/^$/d')
carried=$(wine "$lister" "$program" | tr -d '\r' | sort)
if [[ $carried != "$expected" ]]; then
  echo "the program carries:" >&2
  echo "${carried:-(none)}" >&2
  echo "po/ makes:" >&2
  echo "${expected:-(none)}" >&2
  exit 1
fi
echo "carried: ${carried:-(none; po/ holds no catalogue)}"
