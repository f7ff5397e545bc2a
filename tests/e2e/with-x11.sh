#!/usr/bin/env bash
# Runs a command on a private X server, with no window manager or under
# openbox, and ends everything it started when the command returns.
# Usage: with-x11.sh [--screens N] none|openbox COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11-session.sh"

start=()
if [[ $1 == --screens ]]; then
  start=(--screens "$2")
  shift 2
fi
x11_start "${start[@]}" "$1"
shift
"$@"
