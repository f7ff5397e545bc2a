#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with
# --tests, for running every level of tests). Uses sudo when not root.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libjpeg-dev libicu-dev fonts-wine fonts-dejavu-core)
if [[ ${1:-} == --screenshots ]]; then
  packages+=(xvfb xauth xdotool openbox x11-utils imagemagick)
fi
if [[ ${1:-} == --tests ]]; then
  packages+=(libgtest-dev googletest xvfb xauth xdotool openbox x11-utils dpkg-dev)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
