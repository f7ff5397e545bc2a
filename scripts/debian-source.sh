#!/usr/bin/env bash
# Fetches and unpacks the Debian source package PACKAGE (with Debian's
# patches applied) into the folder DEST, through a private list of source
# archives made from the machine's own Debian entries: the system's apt
# configuration and package lists stay as they are.
# Usage: debian-source.sh PACKAGE DEST
set -euo pipefail
package=$1
dest=$2
state=$dest/apt
mkdir -p "$state/lists/partial" "$state/sources.list.d"

# The same archives, suites, components and keys as the binary entries, as
# source entries: deb822 files and one-line lists alike.
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -e $file ]] || continue
  sed -e 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" >"$state/sources.list.d/$(basename "$file")"
done
if [[ -e /etc/apt/sources.list ]]; then
  sed -n -e 's/^deb\s/deb-src /p' /etc/apt/sources.list >"$state/sources.list"
else
  : >"$state/sources.list"
fi

apt_options=(
  -o "Dir::Etc::SourceList=$state/sources.list"
  -o "Dir::Etc::SourceParts=$state/sources.list.d"
  -o "Dir::State::Lists=$state/lists"
  -o "Dir::Cache=$state/cache"
  -o Debug::NoLocking=1
)
mkdir -p "$state/cache/archives/partial"
apt-get "${apt_options[@]}" -qq update
cd "$dest"
apt-get "${apt_options[@]}" -qq source "$package"
