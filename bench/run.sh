#!/usr/bin/env bash
# Installs what the benchmarks need, builds them (Release, the "bench"
# preset), runs every one and prints one table: measure, size, median, goal,
# verdict. The machine is shared and noisy, so every figure is the median of
# several runs, and every comparison is made within one run, the two sides
# taking turns.
#
# Usage: bench/run.sh [--runs N] [--repetitions N]
#   --runs N         start-ups of each program (15 unless told)
#   --repetitions N  repetitions of each Google Benchmark (9 unless told)
#
# Files are made on a real disk, below $BUNKWICK_BENCH_DIR (/var/tmp unless
# told), never on tmpfs: saving is timed with its flushes to disk.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=15
repetitions=9
while (($# > 0)); do
  case $1 in
  --runs) runs=$2 ;;
  --repetitions) repetitions=$2 ;;
  *)
    echo "usage: bench/run.sh [--runs N] [--repetitions N]" >&2
    exit 2
    ;;
  esac
  shift 2
done

scripts/install-deps.sh --bench
cmake --preset bench >/dev/null
cmake --build --preset bench
build=$root/build/bench
bunkwick=$build/src/qt/bunkwick
reference=$build/bench/reference-window
probe=$build/bench/startup-probe

disk=${BUNKWICK_BENCH_DIR:-/var/tmp}
mkdir -p "$disk"
case $(stat -f -c %T "$disk") in
tmpfs | ramfs)
  echo "$disk is in memory; set BUNKWICK_BENCH_DIR to a folder on a disk" >&2
  exit 1
  ;;
esac
# The private X session keeps its folder below TMPDIR, and so do the
# benchmarks' files, all removed with it however the script ends.
export TMPDIR=$disk
source "$root/tests/e2e/x11-session.sh"
x11_start none
work=$x11_dir

source "$root/bench/support/report.sh"
report_table=$work/table.tsv

# The median aggregates of a Google Benchmark run, one line each:
# name, real time in ms, then the counters asked for by name.
benchmark_medians() {
  local json=$1
  shift
  jq -r --argjson counters "$(printf '%s\n' "$@" | jq -R . | jq -s .)" \
    '.benchmarks[] | select(.aggregate_name == "median")
     | [.name, .real_time] + [. as $b | $counters[] | $b[.]] | @tsv' "$json"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
google_benchmark=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true
  --benchmark_format=json)

echo "== Start-up: $runs runs of each, taking turns" >&2
demo=$work/demo
scripts/make-demo-folder.sh "$demo"
: >"$work/bunkwick.tsv"
: >"$work/reference.tsv"
start_up() {
  local name=$1 title=$2 program=$3
  (cd "$demo" && "$probe" "$title" "$program") >>"$work/$name.tsv"
}
start_up_bunkwick() { start_up bunkwick Bunkwick "$bunkwick"; }
start_up_reference() { start_up reference Reference "$reference"; }
take_turns "$runs" start_up_bunkwick start_up_reference
for column in 1 2 3; do
  b[column]=$(cut -f"$column" "$work/bunkwick.tsv" | median)
  r[column]=$(cut -f"$column" "$work/reference.tsv" | median)
  q[column]=$(pair_ratio "$work/bunkwick.tsv" "$work/reference.tsv" "$column")
done
startup_row() {
  local measure=$1 column=$2 unit=$3 scale=$4
  row "$measure" "bunkwick / reference" \
    "$(awk -v b="${b[column]}" -v r="${r[column]}" -v q="${q[column]}" -v unit="$unit" -v scale="$scale" \
      'BEGIN { printf "%.1f / %.1f %s = %.2f", b / scale, r / scale, unit, q }')" \
    "<= 1.15" "$(verdict "${q[column]}" 1.15)"
}
startup_row "start-up to window mapped" 1 ms 1
startup_row "start-up to name shown" 2 ms 1
startup_row "start-up peak memory" 3 MiB 1024

echo "== Game check against other top-level windows" >&2
for windows in 10 100 1000; do
  x11_spawn "windows-$windows" "$build/bench/titled-windows" --count "$windows" --wm-name "Other window"
  others=$x11_last_pid
  x11_wait_until 120 "$windows windows" grep -qx "ready $windows" "$x11_dir/windows-$windows.log"
  "$build/bench/bench_window_titles" "${google_benchmark[@]}" >"$work/titles-$windows.json"
  x11_stop "$others"
  read -r _ ms seen < <(benchmark_medians "$work/titles-$windows.json" windows)
  goal=-
  result=-
  if ((windows == 1000)); then
    goal="< 20 ms"
    result=$(awk -v ms="$ms" 'BEGIN { print (ms < 20) ? "met" : "missed" }')
  fi
  row "game check (window titles)" "$windows windows (saw ${seen%.*})" "$(printf '%.2f ms' "$ms")" "$goal" "$result"
done

echo "== Game check against other processes with files mapped" >&2
for processes in 0 300; do
  others=
  if ((processes > 0)); then
    x11_spawn "mapping-$processes" "$build/bench/mapping-processes" --count "$processes" --files 300
    others=$x11_last_pid
    x11_wait_until 300 "$processes processes with their files mapped" \
      grep -qx "ready $processes" "$x11_dir/mapping-$processes.log"
  fi
  "$build/bench/bench_loaded_library" "${google_benchmark[@]}" >"$work/loaded-$processes.json"
  [[ -z $others ]] || x11_stop "$others"
  while read -r name ms; do
    case $name in
    NobodyHasTheLibraryOpen*) size="nobody else has it open, +$processes processes" ;;
    *) size="another has it open, +$processes processes" ;;
    esac
    row "game check (loaded library)" "$size" "$(printf '%.2f ms' "$ms")" - -
  done < <(benchmark_medians "$work/loaded-$processes.json")
done

echo "== Load, patch and Save on $(stat -f -c %T "$disk") at $disk" >&2
declare -A per_mib
previous=
for kib in 64 1024 16384 262144; do
  folder=$work/library-$kib
  scripts/make-demo-folder.sh "$folder" SH3 "$kib"
  (cd "$folder" && "$build/bench/bench_library_save" "${google_benchmark[@]}") >"$work/library-$kib.json"
  rm -rf "$folder"
  read -r _ ms copies peak < <(benchmark_medians "$work/library-$kib.json" extra_rss_copies peak_rss_kib)
  per_mib[$kib]=$(awk -v ms="$ms" -v kib="$kib" 'BEGIN { printf "%.2f", ms * 1024 / kib }')
  size=$(awk -v kib="$kib" 'BEGIN { print (kib < 1024) ? kib " KiB" : kib / 1024 " MiB" }')
  goal=-
  result=-
  if ((kib >= 16384)); then
    # Linear: a MiB costs about as much as it did in the size before (16
    # times smaller), whose fixed costs (the flushes) weigh more, not less.
    limit=$(awk -v p="${per_mib[$previous]}" 'BEGIN { printf "%.2f", 1.5 * p }')
    goal="linear: ms/MiB <= 1.5 x $((previous / 1024)) MiB's"
    result=$(verdict "${per_mib[$kib]}" "$limit")
  fi
  previous=$kib
  row "load+patch+Save time" "$size" "$(printf '%.1f ms (%s ms/MiB)' "$ms" "${per_mib[$kib]}")" "$goal" "$result"
  goal=-
  result=-
  if ((kib >= 1024)); then
    goal="~1 image (<= 1.25)"
    result=$(verdict "$copies" 1.25)
  fi
  row "load+patch+Save memory" "$size" \
    "$(awk -v peak="$peak" -v copies="$copies" -v kib="$kib" \
      'BEGIN { printf "peak RSS %.1f MiB, growth %.1f MiB = %.2f images", peak / 1024, copies * kib / 1024, copies }')" \
    "$goal" "$result"
done

echo "== Folder check against ls -f, interleaved" >&2
(cd "$work" && TMPDIR=$work "$build/bench/bench_folder_check" "${google_benchmark[@]}" \
  --benchmark_enable_random_interleaving=true) >"$work/folder.json"
for files in 10 1000 100000; do
  check=$(benchmark_medians "$work/folder.json" | awk -v n="FolderCheck/$files/" 'index($1, n) == 1 { print $2 }')
  ls_f=$(benchmark_medians "$work/folder.json" | awk -v n="ListWithLs/$files/" 'index($1, n) == 1 { print $2 }')
  row "folder check / ls -f" "$files files" \
    "$(awk -v a="$check" -v b="$ls_f" 'BEGIN { printf "%.3f / %.3f ms = %.2f", a, b, a / b }')" "ratio shown" "-"
done

echo "== Search for installed copies, warm" >&2
(cd "$work" && TMPDIR=$work "$build/bench/bench_game_search" "${google_benchmark[@]}") >"$work/search.json"
search=$(benchmark_medians "$work/search.json" | awk 'index($1, "SearchWarm") == 1 { print $2 }')
row "game search, warm" "4 Steam libraries, 6 prefixes" "$(printf '%.1f ms' "$search")" "<= 100 ms" \
  "$(verdict "$search" 100)"
first_copy=$(benchmark_medians "$work/search.json" | awk 'index($1, "FirstCopyAmongACrowd") == 1 { print $2 }')
row "first copy shown, warm" "25,000 folders in a prefix" "$(printf '%.1f ms' "$first_copy")" "measured" "-"

echo "== The player's words from a catalogue" >&2
"$build/bench/bench_catalogue_words" "${google_benchmark[@]}" >"$work/words.json"
first_word=$(benchmark_medians "$work/words.json" | awk '$1 ~ /^FirstWord/ { print $2 }')
next_word=$(benchmark_medians "$work/words.json" | awk '$1 ~ /^NextWord/ { print $2 }')
row "first word (catalogue opened, one text)" "400 messages" "$(printf '%.2f us' "$first_word")" "<= 50 us" \
  "$(verdict "$first_word" 50)"
row "each word after" "400 messages" "$(printf '%.3f us' "$next_word")" "measured" "-"

{
  echo
  machine
  echo "Disk for the files: $disk ($(stat -f -c %T "$disk"), $(df --output=source "$disk" | tail -1))"
  echo "Load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "Start-up: $runs runs of each program on a private Xvfb without a window manager; Google Benchmark medians of $repetitions repetitions"
  echo
  print_table
}
