#!/usr/bin/env bash
# The sanitizers' reports of one test run. Every instrumented process writes
# its report into FOLDER, whoever started it and whatever it did with the
# process's status and output, so that a report from the program under an
# end-to-end script is not lost.
# Usage: reports.sh clear FOLDER   (before the first test)
#        reports.sh check FOLDER   (after the last: fails with every report)
set -euo pipefail
folder=$2
case $1 in
clear)
  rm -rf "$folder"
  mkdir -p "$folder"
  # The Wayland runs start the program as another user.
  chmod 1777 "$folder" ;;
check)
  shopt -s nullglob
  reports=("$folder"/*)
  [[ ${#reports[@]} -eq 0 ]] && { echo "no sanitizer reported anything"; exit 0; }
  for report in "${reports[@]}"; do
    echo "=== $report"
    cat "$report"
  done
  echo "${#reports[@]} sanitizer reports: each names the program and where its fault lies" >&2
  exit 1 ;;
*) echo "usage: $0 clear|check FOLDER" >&2; exit 2 ;;
esac
