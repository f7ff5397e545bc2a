#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests --windows
cmake --preset debug
cmake --build --preset debug
ctest --preset debug
# The Windows build, its windows and the program itself tested under Wine.
cmake --preset windows-debug
cmake --build --preset windows-debug
ctest --preset windows-debug
