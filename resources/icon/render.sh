#!/usr/bin/env bash
# Renders the program's icon from bunkwick.svg: a PNG for each size the
# desktop's icon theme has (bunkwick-SIZE.png beside this script) and the
# Windows icon ../bunkwick.ico, whose 256 pixel picture is stored as PNG as
# Windows expects. The results are committed, so a build needs neither tool;
# run this again after changing the drawing.
# Usage: resources/icon/render.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null || {
    echo "$tool is missing: install librsvg2-bin and icoutils (scripts/install-deps.sh --icon)" >&2
    exit 1
  }
done

for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$here/bunkwick.svg" --output "$here/bunkwick-$size.png"
done
icotool --create --output "$here/../bunkwick.ico" \
  "$here"/bunkwick-{16,24,32,48,64}.png --raw="$here/bunkwick-256.png"
echo "wrote $here/bunkwick-{16,24,32,48,64,128,256}.png and $(cd "$here/.." && pwd)/bunkwick.ico"
