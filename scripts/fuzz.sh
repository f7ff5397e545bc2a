#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang with sanitizers) and
# runs one of them for a bounded time: version-resource, the reader of
# version resources; jpeg-picture, the logo's size reader and decoder;
# key-values, the reader of Steam's library list and manifests;
# heroic-records, the readers of Heroic's lists and game settings;
# lutris-game, the reader of Lutris' game files; mo-catalogue, the reader
# of the catalogues and their plural rule. The
# corpus it grows is kept in build/fuzz/corpus and taken up again by the
# next run; a find is written to build/fuzz/finds.
# Usage: scripts/fuzz.sh version-resource|jpeg-picture|key-values|heroic-records|lutris-game|mo-catalogue [SECONDS]   (default 120)
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-}
seconds=${2:-120}
case $target in
version-resource) max_len=4096 ;;
jpeg-picture) max_len=8192 ;;
key-values) max_len=4096 ;;
heroic-records) max_len=4096 ;;
lutris-game) max_len=4096 ;;
mo-catalogue) max_len=4096 ;;
*) echo "Usage: $0 version-resource|jpeg-picture|key-values|heroic-records|lutris-game|mo-catalogue [SECONDS]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --fuzz
cmake --preset fuzz
cmake --build --preset fuzz
corpus=build/fuzz/corpus/$target
mkdir -p "$corpus" build/fuzz/finds
build/fuzz/tests/fuzz/fuzz-$target "$corpus" build/fuzz/tests/fuzz/$target-seeds \
  -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 -artifact_prefix=build/fuzz/finds/
