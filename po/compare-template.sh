#!/bin/sh
# Whether a template holds exactly the texts of the sources: extracts them
# afresh with make-template.sh and compares the two sets of messages. Any
# difference is printed, with what to do about it.
# Usage: compare-template.sh TEMPLATE WORK_FOLDER SOURCE_ROOT FILE...
set -eu
template=$1
work=$2
root=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
rm -f "$work/fresh.pot"
"$here/make-template.sh" "$work/fresh.pot" "$root" "$@"
messages() {
  msgcat --no-wrap --sort-output --no-location "$1" | grep -E '^(msgctxt|msgid|msgid_plural) '
}
messages "$template" > "$work/template.messages"
messages "$work/fresh.pot" > "$work/sources.messages"
if ! diff -u "$work/template.messages" "$work/sources.messages"; then
  echo "$template does not hold the texts of the sources (- only in the template, + only in the sources)." >&2
  echo "Run 'cmake --build --preset debug --target update-pot', check the new texts, then commit $template." >&2
  exit 1
fi
