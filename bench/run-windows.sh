#!/usr/bin/env bash
# Start-up of bunkwick.exe under Wine against the floor, the smallest Win32
# program with one label and one button (bench/reference/), statically linked
# as the program is but built plainly, without its protections; then the size
# of the stripped executable and the libraries it imports.
# Prints one table: measure, size, median, goal, verdict.
#
# Usage: bench/run-windows.sh [--runs N] [--program EXE --title TITLE]
#   --runs N     start-ups of each program (15 unless told)
#   --program    the Windows program measured against the floor, whose main
#                window has the title TITLE (the "windows-bench" build's
#                bunkwick.exe, titled Bunkwick, unless told)
#
# Each program starts in a demo game folder on a private Xvfb, in a Wine
# prefix of its own whose server is already running, as the Windows tests run
# them: what is timed is the program's own start, not Wine's. The two take
# turns; each ratio is the median of the pairs' ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=15
program=
title=Bunkwick
while (($# > 0)); do
  case $1 in
  --runs) runs=$2 ;;
  --program) program=$(realpath "$2") ;;
  --title) title=$2 ;;
  *)
    echo "usage: bench/run-windows.sh [--runs N] [--program EXE --title TITLE]" >&2
    exit 2
    ;;
  esac
  shift 2
done

scripts/install-deps.sh --bench --windows
# The probe is a Linux program that watches the X server.
cmake --preset bench >/dev/null
cmake --build --preset bench --target startup-probe
probe=$root/build/bench/bench/startup-probe
cmake --preset windows-bench >/dev/null
windows=$root/build/windows-bench
cmake --build --preset windows-bench --target reference-window
reference=$windows/bench/reference-window.exe
if [[ -z $program ]]; then
  ninja -C "$windows" -t query bunkwick >/dev/null 2>&1 || {
    echo "this tree has no Windows bunkwick.exe to build; name one with --program EXE --title TITLE" >&2
    exit 1
  }
  cmake --build --preset windows-bench --target bunkwick
  program=$(find "$windows/src" -name bunkwick.exe -print -quit)
fi
[[ -f $program ]] || { echo "$program: no such program" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bunkwick-bench-windows.XXXXXX")
session=$work/wine
trap 'bash "$root/tests/wine/wine-session.sh" stop "$session"; rm -rf "$work"' EXIT
source "$root/bench/support/report.sh"
report_table=$work/table.tsv

echo "== A Wine prefix and its server on a private Xvfb" >&2
bash tests/wine/wine-session.sh start "$session"
source tests/wine/wine-environment.sh "$session"
demo=$work/demo
scripts/make-demo-folder.sh "$demo"
start_up_program() { (cd "$demo" && "$probe" "$title" wine "$program") >>"$work/program.tsv"; }
start_up_reference() { (cd "$demo" && "$probe" Reference wine "$reference") >>"$work/reference.tsv"; }
# Each program's first start under a prefix fills Wine's caches; neither
# pays that in the figures.
start_up_program
start_up_reference

echo "== Start-up: $runs runs of each, taking turns" >&2
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
: >"$work/program.tsv"
: >"$work/reference.tsv"
take_turns "$runs" start_up_program start_up_reference
# The probe's columns: 1 the window mapped (ms), 3 the peak resident size
# (KiB) of the process that wine became, the Windows program itself.
startup_row() {
  local measure=$1 column=$2 unit=$3 scale=$4 p r q
  p=$(cut -f"$column" "$work/program.tsv" | median)
  r=$(cut -f"$column" "$work/reference.tsv" | median)
  q=$(pair_ratio "$work/program.tsv" "$work/reference.tsv" "$column")
  row "$measure" "${program##*/} / reference" \
    "$(awk -v p="$p" -v r="$r" -v q="$q" -v unit="$unit" -v scale="$scale" \
      'BEGIN { printf "%.1f / %.1f %s = %.2f", p / scale, r / scale, unit, q }')" \
    "<= 1.10" "$(verdict "$q" 1.10)"
}
startup_row "start-up to window mapped" 1 ms 1
startup_row "start-up peak memory" 3 MiB 1024

echo "== The executables" >&2
# Libraries in every Windows since XP; MinGW's C runtime is msvcrt.
everywhere='^(KERNEL32|USER32|GDI32|COMCTL32|COMDLG32|SHELL32|SHLWAPI|ADVAPI32|VERSION|OLE32|OLEAUT32|UXTHEME|MSVCRT)\.DLL$'
for exe in "$program" "$reference"; do
  x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$exe"
  bytes=$(stat -c %s "$work/stripped.exe")
  goal=-
  result=-
  if [[ $exe == "$program" ]]; then
    goal="<= 1 MiB"
    result=$(verdict "$bytes" 1048576)
  fi
  row "stripped size" "${exe##*/}" "$(awk -v b="$bytes" 'BEGIN { printf "%.0f KiB", b / 1024 }')" "$goal" "$result"
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }')
  goal=-
  result=-
  if [[ $exe == "$program" ]]; then
    goal="on every Windows"
    result=met
    tr '[:lower:]' '[:upper:]' <<<"$imports" | grep -qvE "$everywhere" && result=missed
  fi
  row "imported libraries" "${exe##*/}" "$(echo $imports)" "$goal" "$result"
done

{
  echo
  machine
  echo "Wine: $(wine --version); load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "Start-up: $runs runs of each program under Wine on a private Xvfb without a window manager, the Wine server running"
  echo
  print_table
}
