#!/bin/sh
# Each catalogue compiles with its format placeholders checked, holds no
# fuzzy entry, and translates every message of the template. Skipped (77)
# while there is no catalogue.
# Usage: catalogues-check.sh PO_FOLDER
set -u
po=$1
found=0
failed=0
for catalogue in "$po"/*.po; do
  [ -e "$catalogue" ] || continue
  found=1
  if ! msgfmt --check --output-file=/dev/null "$catalogue"; then
    echo "$catalogue: msgfmt --check finds the faults above; fix them in the file." >&2
    failed=1
  fi
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete --no-wrap "$catalogue" | grep -c '^msgid "[^"]' || true)
  if [ "$fuzzy" -gt 0 ]; then
    echo "$catalogue has entries marked fuzzy ($fuzzy): review each, then remove its 'fuzzy' mark." >&2
    failed=1
  fi
  if ! msgcmp "$catalogue" "$po/bunkwick.pot"; then
    echo "$catalogue misses messages of the template: run 'msgmerge --update $catalogue $po/bunkwick.pot', then translate them." >&2
    failed=1
  fi
done
[ "$found" -eq 1 ] || exit 77
exit "$failed"
