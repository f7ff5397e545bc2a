#!/usr/bin/env bash
# Builds the libFuzzer target for the version resource reader (preset
# "fuzz", clang with sanitizers) and runs it for a bounded time. The corpus
# it grows is kept in build/fuzz/corpus and taken up again by the next run.
# Usage: scripts/fuzz-version-resource.sh [SECONDS]   (default 120)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

missing=()
for package in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "The fuzzer needs ${missing[*]}: install them with 'apt-get install ${missing[*]}', then run this again." >&2
  exit 1
fi

cmake --preset fuzz
cmake --build --preset fuzz
corpus=build/fuzz/corpus/version-resource
mkdir -p "$corpus"
build/fuzz/tests/fuzz/fuzz-version-resource "$corpus" build/fuzz/tests/fuzz/seeds \
  -max_total_time="$seconds" -max_len=4096 -print_final_stats=1
