#!/usr/bin/env bash
# Remakes tests/data/Tallyquill.res from Tallyquill.rc with windres (Debian
# package binutils-mingw-w64-x86-64), a resource compiler of its own against
# which the tests check how this program lays out and reads version
# resources. The .res is kept in the repository; the tests never run windres.
set -euo pipefail
cd "$(dirname "$0")/../tests/data"
if ! command -v x86_64-w64-mingw32-windres >/dev/null; then
  echo "windres is missing: install the Debian package binutils-mingw-w64-x86-64, then run this again." >&2
  exit 1
fi
# The script has no preprocessor lines, so it goes to windres as it is,
# without the MinGW C compiler windres would otherwise run first.
x86_64-w64-mingw32-windres --preprocessor=cat -i Tallyquill.rc -o Tallyquill.res -O res
