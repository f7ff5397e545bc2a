#!/bin/sh
# Extracts the texts a player sees from the given source files, the desktop
# entry and the AppStream file into a translation template. The template names each text's files but no line
# numbers, and keeps its creation date while the texts stay the same, so it
# changes only when a text does.
# Usage: make-template.sh TEMPLATE SOURCE_ROOT FILE...
set -eu
template=$1
root=$2
shift 2
fresh=$(mktemp)
trap 'rm -f "$fresh" "$fresh.old" "$fresh.new"' EXIT
cd "$root"
xgettext --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --sort-by-file \
  --keyword=text --keyword=plural:1,2 --keyword=untranslated \
  --package-name=Bunkwick --msgid-bugs-address=https://example.org/bunkwick --output="$fresh" "$@"
# The desktop entry's and the AppStream file's texts join them.
cmake -DMODE=extract -DOUTPUT="$fresh" -DJOIN=ON -P "$root/cmake/DesktopTranslations.cmake"
if [ -f "$template" ]; then
  grep -v '^"POT-Creation-Date:' "$template" > "$fresh.old" || true
  grep -v '^"POT-Creation-Date:' "$fresh" > "$fresh.new" || true
  if cmp -s "$fresh.old" "$fresh.new"; then
    exit 0
  fi
fi
cp "$fresh" "$template"
