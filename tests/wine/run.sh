#!/usr/bin/env bash
# Runs a Windows program in the tests' Wine session (wine-session.sh).
# Usage: run.sh STATE PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh" "$1"
shift
exec wine "$@"
