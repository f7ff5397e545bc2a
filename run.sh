#!/usr/bin/env bash
# Installs what is missing, builds, and starts Bunkwick in GAME_FOLDER, or,
# without one, in a demo game folder inside the build tree.
# Usage: ./run.sh [GAME_FOLDER]
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
if [[ $# -gt 0 ]]; then
  folder=$(realpath "$1")
else
  folder=$root/build/release/demo
  [[ -e $folder/FileManager.dll ]] || scripts/make-demo-folder.sh "$folder"
fi
cd "$folder"
exec "$root/build/release/src/qt/bunkwick"
