#!/bin/sh
# The catalogue check passes a complete catalogue and fails each fault it is
# there for: a fuzzy entry, a message of the template left out, and a
# placeholder a translation broke. Each case is a made-up catalogue of a
# made-up template, in a folder of its own.
# Usage: catalogues-check-catches-faults.sh CHECK WORK_FOLDER
set -u
check=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
header='msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Language: de\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"
'
catalogue() { # NAME TEXT
  mkdir -p "$work/$1"
  printf '%s\n#, c-format\nmsgid "%%1$s not found."\nmsgstr ""\n\nmsgid "Save"\nmsgstr ""\n' "$header" \
    > "$work/$1/bunkwick.pot"
  printf '%s\n%s\n' "$header" "$2" > "$work/$1/de.po"
}
catalogue complete '#, c-format
msgid "%1$s not found."
msgstr "%1$s nicht gefunden."

msgid "Save"
msgstr "Speichern"'
catalogue fuzzy '#, c-format
msgid "%1$s not found."
msgstr "%1$s nicht gefunden."

#, fuzzy
msgid "Save"
msgstr "Speichern"'
catalogue missing '#, c-format
msgid "%1$s not found."
msgstr "%1$s nicht gefunden."'
catalogue placeholder '#, c-format
msgid "%1$s not found."
msgstr "%2$s nicht gefunden."

msgid "Save"
msgstr "Speichern"'
failed=0
if ! "$check" "$work/complete" > "$work/complete.out" 2>&1; then
  echo "A complete catalogue failed the check:" >&2
  cat "$work/complete.out" >&2
  failed=1
fi
for fault in fuzzy missing placeholder; do
  if "$check" "$work/$fault" > "$work/$fault.out" 2>&1; then
    echo "A catalogue with a $fault fault passed the check." >&2
    failed=1
  elif ! grep -q "$work/$fault/de.po" "$work/$fault.out"; then
    echo "The check failed a catalogue with a $fault fault without naming it:" >&2
    cat "$work/$fault.out" >&2
    failed=1
  fi
done
exit "$failed"
