#!/usr/bin/env bash
# The Windows build speaks the user's display language, which Wine takes
# from the locale a program starts in: a program carrying a made-up German
# catalogue shows its German in a German locale, and English in an American
# one. A locale that cannot be had skips the test (status 77), saying why.
# Usage: player-words.sh STATE PROGRAM
set -euo pipefail
state=$1
program=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../wine/wine-environment.sh" "$state"
source "$here/../e2e/russian-locale.sh"
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT

# Each locale made once; localedef takes seconds.
declare -A environments
for name in de_DE de_AT en_US fr_FR; do
  made_locale "$name" "$locales"
  environments[$name]="${locale_env[*]} LANG=$name.UTF-8"
done

status=0
# shows LOCALE EXPECTED ARGUMENT...: the program started in LOCALE writes EXPECTED.
shows() {
  local name=$1 expected=$2
  shift 2
  local shown
  # shellcheck disable=SC2086 # the environment's words are NAME=VALUE without blanks
  shown=$(env ${environments[$name]} wine "$program" "$@" 2>/dev/null)
  if [[ $shown == "$expected" ]]; then
    echo "$name, $*: $shown"
  else
    echo "$name, $*: expected \"$expected\", shown \"$shown\"" >&2
    status=1
  fi
}

shows de_DE Abbrechen Cancel
shows de_DE Dateien file files 2
shows de_DE Datei file files 1
shows de_DE 'Nowhere' Nowhere
shows de_AT Abbrechen Cancel
shows en_US Cancel Cancel
shows en_US files file files 2
# A language without a catalogue is English too.
shows fr_FR Cancel Cancel
exit $status
