#!/bin/sh
# The template holds every text of the sources, and the comparison would
# notice one that it does not hold: a made-up source with a new text, fed to
# the same comparison, must fail it and be named.
# Usage: template-matches-sources.sh PO_FOLDER WORK_FOLDER SOURCE_ROOT NEW_TEXT_SOURCE FILE...
set -u
po=$1
work=$2
root=$3
newText=$4
shift 4
"$po/compare-template.sh" "$po/bunkwick.pot" "$work/sources" "$root" "$@" || exit 1
if "$po/compare-template.sh" "$po/bunkwick.pot" "$work/new-text" "$root" "$@" "$newText" > "$work/new-text.out" 2>&1
then
  echo "The comparison passed a source with a text the template does not hold ($newText)." >&2
  exit 1
fi
if ! grep -q 'A text that no template holds yet' "$work/new-text.out"; then
  echo "The comparison failed for the made-up source, but did not name its new text:" >&2
  cat "$work/new-text.out" >&2
  exit 1
fi
