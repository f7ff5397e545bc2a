#!/usr/bin/env bash
# The protections are chosen by what the compiler takes for its target, not by
# the name of a processor: configured with Debian's aarch64 cross compiler,
# the protections line leaves out x86's control flow protection and keeps the
# rest; configured natively on x86-64 it keeps it.
# Usage: protections-for-target.sh WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
mkdir -p "$work"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
protections() { # BUILD_FOLDER [CMAKE_ARGUMENTS...]
  local build=$1
  shift
  rm -rf "$build"
  cmake -S "$here" -B "$build" "$@" >"$build.log" 2>&1 || { cat "$build.log"; fail "configure failed"; }
  sed -n 's/.*Protections for every build type but Debug: //p' "$build.log"
}

native=$(protections "$work/native")
echo "native ($(uname -m)): $native"
[[ $native == *-fstack-protector-strong* ]] || fail "the native build lost the stack protector: $native"
if [[ $(uname -m) == x86_64 ]]; then
  [[ $native == *-fcf-protection* ]] || fail "x86-64 lost control flow protection: $native"
fi

cross=aarch64-linux-gnu-g++
command -v "$cross" >/dev/null || fail "$cross is missing: scripts/install-deps.sh --tests installs it"
arm=$(protections "$work/aarch64" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
  -DCMAKE_CXX_COMPILER="$cross")
echo "aarch64: $arm"
[[ $arm != *-fcf-protection* ]] || fail "the aarch64 build was given x86's control flow protection: $arm"
for kept in -fstack-protector-strong -fstack-clash-protection -Werror=format-security -D_FORTIFY_SOURCE= -Wl,-z,relro -Wl,-z,now; do
  [[ $arm == *"$kept"* ]] || fail "the aarch64 build lost $kept: $arm"
done
