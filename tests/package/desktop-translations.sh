#!/usr/bin/env bash
# The texts of the desktop entry and the AppStream metadata go out to the
# catalogues and come back translated: a made-up German catalogue made from
# what the extraction writes gives every translated field a German line and
# no other field one, and both files still validate. A language listed
# without a catalogue is passed over.
# Usage: desktop-translations.sh SOURCE METAINFO_TEMPLATE
# (METAINFO_TEMPLATE: the AppStream template with the build's version and date.)
set -euo pipefail
source_dir=$1
metainfo_template=$2
script=$source_dir/cmake/DesktopTranslations.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake -DMODE=extract -DOUTPUT="$work/texts.pot" -P "$script"
# Every translated field of the templates, and nothing else, is a message.
expected=$(
  sed -n 's/^\(Name\|GenericName\|Comment\)=//p' "$source_dir/resources/desktop/bunkwick.desktop.in"
  grep -o '<\(name\|summary\)>[^<]*<' "$metainfo_template" | sed 's/^<[a-z]*>//; s/<$//'
  # The description's paragraphs, their lines joined as the extraction joins them.
  sed -n '/<description>/,/<\/description>/p' "$metainfo_template" | tr '\n' ' ' | grep -o '<p>[^<]*</p>' |
    sed 's/<\/\?p>//g; s/  */ /g; s/^ //; s/ $//'
)
extracted=$(msgattrib --no-wrap "$work/texts.pot" | sed -n 's/^msgid "\(.\+\)"$/\1/p' | sed 's/\\"/"/g')
[[ $(sort -u <<<"$expected") == $(sort -u <<<"$extracted") ]] ||
  fail "the extracted messages are not the translated fields: $(diff <(sort -u <<<"$expected") <(sort -u <<<"$extracted"))"

# A made-up German catalogue that marks each text as translated.
mkdir "$work/po"
msginit --no-translator --no-wrap -l de_DE.UTF-8 -i "$work/texts.pot" -o "$work/de.po" 2>/dev/null
msgen "$work/de.po" | LC_ALL=C msgfilter --keep-header -o "$work/po/de.po" sed 's/^/DE: /'
messages=$(wc -l <<<"$extracted")

translate() {
  local mode=$1 template=$2 output=$3
  cmake -DMODE="$mode" -DTEMPLATE="$template" -DPO_DIR="$work/po" "-DLANGUAGES=fr de" -DWORK="$work/$mode" \
    -DOUTPUT="$output" -P "$script"
}
entry=$work/bunkwick.desktop
metainfo=$work/org.example.bunkwick.metainfo.xml
translate desktop "$source_dir/resources/desktop/bunkwick.desktop.in" "$entry"
translate xml "$metainfo_template" "$metainfo"

for field in Name GenericName Comment; do
  english=$(sed -n "s/^$field=//p" "$entry")
  grep -qxF "$field[de]=DE: $english" "$entry" || { cat "$entry"; fail "no German $field in the desktop entry"; }
done
! grep -q '^\(Exec\|Icon\|Keywords\|MimeType\|Categories\)\[' "$entry" ||
  { cat "$entry"; fail "a field that stays as it is was translated"; }
! grep -q '\[fr\]' "$entry" || fail "French lines without a French catalogue"
desktop-file-validate "$entry" || fail "the translated desktop entry does not validate"

for element in name summary p; do
  grep -q "<$element xml:lang=\"de\">DE: " "$metainfo" || { cat "$metainfo"; fail "no German $element in the metadata"; }
done
[[ $(grep -c '<p xml:lang="de">' "$metainfo") == $(grep -c '<p>' "$metainfo") ]] ||
  fail "not every paragraph of the description has its German one"
! grep -q '<\(keyword\|developer_name\|id\)[^>]*xml:lang' "$metainfo" ||
  { cat "$metainfo"; fail "a field that stays as it is was translated"; }
appstreamcli validate --no-net "$metainfo" || fail "the translated AppStream metadata does not validate"

# None of the languages has a catalogue: both files are their templates.
rm "$work/po/de.po"
translate desktop "$source_dir/resources/desktop/bunkwick.desktop.in" "$entry"
cmp -s "$entry" "$source_dir/resources/desktop/bunkwick.desktop.in" || fail "without catalogues the desktop entry changed"
echo "$messages messages extracted; each came back in German in both files"
