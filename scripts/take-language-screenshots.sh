#!/usr/bin/env bash
# Takes the README's pictures of Bunkwick in other languages: the main window
# in German and (Linux build) in Japanese, and the box of a start where the game is not in
# Russian, at 96 dots per inch, and the German main window at 192. Of the
# Linux build on a private X server under openbox, or with --windows of the
# Windows build under Wine, in the Wine session of the windows-debug build,
# whose resolution is put back as it was. Each language's locale is the
# system's own or one made with localedef, as the tests make them.
# Usage: scripts/take-language-screenshots.sh [--windows] [BUILD]
#   (default: build/debug, or build/windows-debug with --windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
windows=no
if [[ ${1:-} == --windows ]]; then
  windows=yes
  shift
fi
command -v import >/dev/null || "$root/scripts/install-deps.sh" --screenshots
patience=60

if [[ $windows == yes ]]; then
  build=${1:-$root/build/windows-debug}
  state=$build/wine
  bash "$root/tests/wine/wine-session.sh" start "$state"
  source "$root/tests/wine/wine-environment.sh" "$state"
  source "$root/tests/e2e/x11-session.sh"
  trap 'status=$?; bash "$root/tests/wine/wine-session.sh" dpi "$state" 96 || true
        bash "$root/tests/wine/wine-session.sh" stop "$state"; (exit $status); x11_cleanup' EXIT
  x11_openbox
  prefix=windows-
  catalogues=$root/build/debug/locale
  program=(wine "$build/src/win32/bunkwick.exe")
  as_argument() { winepath -w "$1" 2>/dev/null; }
  # Wine's server starts anew at the new resolution.
  at_resolution() { bash "$root/tests/wine/wine-session.sh" dpi "$state" "$1"; scale=(); }
else
  build=${1:-$root/build/debug}
  source "$root/tests/e2e/x11-session.sh"
  x11_start openbox
  prefix=
  catalogues=$build/locale
  program=("$build/src/qt/bunkwick")
  as_argument() { printf '%s\n' "$1"; }
  # Qt's scale, as a desktop set to that resolution gives it.
  at_resolution() { scale=(QT_SCALE_FACTOR="$(awk -v dpi="$1" 'BEGIN {print dpi / 96}')"); }
fi
source "$root/scripts/picture-windows.sh"
source "$root/tests/e2e/russian-locale.sh"

game=$x11_dir/game
"$root/scripts/make-demo-folder.sh" "$game"
elsewhere=$x11_dir/elsewhere
mkdir "$elsewhere"

# in_language LANGUAGE LOCALE: the environment in which the program speaks it.
in_language() {
  made_locale "$2" "$x11_dir/locales"
  language_env=("${locale_env[@]}" LANGUAGE="$1")
}

picture_main() {
  local language=$1 locale=$2 dpi=$3 png=$4
  in_language "$language" "$locale"
  at_resolution "$dpi"
  x11_spawn "main-$language-$dpi" env -C "$game" "${language_env[@]}" "${scale[@]}" "${program[@]}"
  local pid=$x11_last_pid
  picture_window Bunkwick "$png" $patience
  xdotool key --delay 100 alt+F4
  x11_wait_until $patience "end of the program in $language at $dpi dots per inch" x11_ended "$pid"
}

picture_main de de_DE 96 "$root/docs/${prefix}main-window-de.png"
# Under Wine in a Japanese locale the controls' font finds no Japanese
# characters here: that picture is taken of the Linux build alone.
[[ $windows == yes ]] || picture_main ja ja_JP 96 "$root/docs/main-window-ja.png"

# Started where the game is not: the box that says so, titled in Russian
# as the build's catalogue words it.
in_language ru ru_RU
at_resolution 96
title=$(env "${language_env[@]}" TEXTDOMAINDIR="$catalogues" gettext -d bunkwick Error)
x11_spawn box-ru env -C "$elsewhere" "${language_env[@]}" "${program[@]}" "$(as_argument "$elsewhere")"
pid=$x11_last_pid
picture_window "$title" "$root/docs/${prefix}box-ru.png" $patience
xdotool key Return
x11_wait_until $patience "end of the program after the Russian box" x11_ended "$pid"

picture_main de de_DE 192 "$root/docs/${prefix}main-window-de-192.png"
