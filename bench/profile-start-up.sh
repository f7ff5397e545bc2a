#!/usr/bin/env bash
# Where start-up goes: runs Bunkwick (in a demo folder) and the reference
# window under callgrind on a private Xvfb, each until its window is mapped
# and it has come to rest, and prints the instructions spent in each step,
# the steps inside it indented. Instruction counts, unlike times, do not
# depend on what else the machine is doing.
#
# Usage: bench/profile-start-up.sh [--program PATH] [--language LOCALE] [--mapping-processes N]
#   --program PATH          profile this build of Bunkwick instead of this tree's
#   --language LOCALE       start the programs in that locale and its language
#                           (de_DE: German), English otherwise
#   --mapping-processes N   with N other processes of the user running, each
#                           with 300 files mapped (bench/MappingProcesses.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/bench
program=$build/src/qt/bunkwick
mapping_processes=0
language=
while (($# > 0)); do
  case $1 in
  --program) program=$(realpath "$2") ;;
  --mapping-processes) mapping_processes=$2 ;;
  --language) language=$2 ;;
  *)
    echo "usage: bench/profile-start-up.sh [--program PATH] [--language LOCALE] [--mapping-processes N]" >&2
    exit 2
    ;;
  esac
  shift 2
done
scripts/install-deps.sh --bench
cmake --preset bench >/dev/null
cmake --build --preset bench

source "$root/tests/e2e/x11-session.sh"
x11_start none
scripts/make-demo-folder.sh "$x11_dir/demo"
language_env=()
if [[ -n $language ]]; then
  source "$root/tests/e2e/russian-locale.sh"
  made_locale "$language" "$x11_dir/locales"
  language_env=("${locale_env[@]}" LANGUAGE="${language%%_*}")
fi
if ((mapping_processes > 0)); then
  x11_spawn mapping-processes "$build/bench/mapping-processes" --count "$mapping_processes" --files 300
  x11_wait_until 300 "$mapping_processes processes with their files mapped" \
    grep -qx "ready $mapping_processes" "$x11_dir/mapping-processes.log"
fi

# profile NAME TITLE PROGRAM STEP...: each STEP is "depth|function", the
# function as callgrind names it; the first line that names it counts.
profile() {
  local name=$1 title=$2 program=$3
  shift 3
  local out=$x11_dir/$name.callgrind
  (cd "$x11_dir/demo" && "$build/bench/startup-probe" --timeout 300 --quiet 1000 "$title" \
    env "${language_env[@]}" valgrind --tool=callgrind --callgrind-out-file="$out" "$program") >/dev/null 2>"$x11_dir/$name.log"
  callgrind_annotate --inclusive=yes --threshold=100 "$out" >"$x11_dir/$name.annotated" 2>/dev/null
  echo "$name"
  local total step depth function ir
  total=$(awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }' "$x11_dir/$name.annotated")
  printf '  %-56s %12s  %6s\n' "whole process" "$total" "100.0%"
  for step in "$@"; do
    depth=${step%%|*}
    function=${step#*|}
    ir=$(awk -v f=":$function" 'index($0, f) && substr($0, index($0, f) + length(f), 1) ~ /[ (]/ {
           gsub(",", "", $1); print $1; exit }' "$x11_dir/$name.annotated")
    printf '  %*s%-*s %12s  %5.1f%%\n' $((2 * depth)) "" $((56 - 2 * depth)) "$function" "${ir:-0}" \
      "$(awk -v ir="${ir:-0}" -v t="$total" 'BEGIN { print 100 * ir / t }')"
  done
}

profile bunkwick Bunkwick "$program" \
  "0|_dl_start" \
  "0|main" \
  "1|QApplication::QApplication" \
  "1|classicFont" \
  "2|QFontDatabasePrivate::ensureFontDatabase" \
  "2|QFontDatabase::addApplicationFont" \
  "1|windowIcon" \
  "1|QtMainWindow::QtMainWindow" \
  "2|QMainWindow::menuBar" \
  "1|QtAboutWindow::QtAboutWindow" \
  "2|TfrmAbout::FormCreate" \
  "3|TVersionInfo::TVersionInfo" \
  "1|QWidget::show" \
  "1|QApplication::exec" \
  "2|TfrmMain::FormActivate" \
  "3|TfrmMain::IsGameRunning" \
  "4|platform::topLevelWindowTitles[abi:cxx11]" \
  "4|QCoreApplication::processEvents" \
  "4|platform::loadedByAnotherProcess" \
  "3|TfrmMain::FileExistsHere" \
  "3|TfrmMain::LoadFile" \
  "3|TfrmMain::ShowCurrentName"

profile reference Reference "$build/bench/reference-window" \
  "0|_dl_start" \
  "0|main" \
  "1|QApplication::QApplication" \
  "1|QWidget::show" \
  "2|QFontDatabasePrivate::ensureFontDatabase" \
  "1|QApplication::exec"
