#!/usr/bin/env bash
# The leak suppressions hide only what Qt and the libraries below it keep:
# a program of ours that leaks an object of its own QObject class and a plain
# block, under the suppressions in force (LSAN_OPTIONS as the tests get it),
# ends with a failure, and LeakSanitizer reports both leaks, although Qt's
# event dispatch is on the stack of each.
# Its report goes to a folder of its own, not to the run's, where a report
# fails the run.
# Usage: suppressions-keep-our-leaks.sh LEAKING_PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work"/leak.log.* >&2 2>/dev/null
  exit 1
}
[[ $LSAN_OPTIONS == *suppressions=* ]] || fail "no suppressions in force: LSAN_OPTIONS=$LSAN_OPTIONS"

status=0
ASAN_OPTIONS="log_path=$work/leak.log" QT_QPA_PLATFORM=offscreen "$program" >"$work/out.txt" 2>&1 || status=$?
((status != 0)) || fail "the program leaked and still ended with status 0"
read -r _ watcher _ _ block _ < <(grep '^watcher ' "$work/out.txt") ||
  fail "the program did not say its sizes: $(cat "$work/out.txt")"
report=$(cat "$work"/leak.log.*) || fail "LeakSanitizer wrote no report"
# LeakSanitizer calls a QObject's leak indirect: the object and its private
# part point to each other, and neither is reachable.
reported() { # BYTES FUNCTION: a leak of BYTES whose stack names FUNCTION
  grep -A12 -E "^(Direct|Indirect) leak of $1 byte\(s\) in 1 object\(s\) allocated from:" <<<"$report" |
    sed '/^$/q' | grep -q " in $2 "
}
reported "$watcher" leakWatcher || fail "the leaked LeakedWatcher ($watcher bytes, made in leakWatcher) is not reported"
reported "$block" leakPlainBlock || fail "the leaked plain block ($block bytes, made in leakPlainBlock) is not reported"
echo "both leaks reported under the suppressions in force"
