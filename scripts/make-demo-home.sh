#!/usr/bin/env bash
# Makes a stand-in home with the game installed three times, as a player's
# may be: in Steam's own library and in a second Steam library that Steam's
# libraryfolders.vdf names, and in Wine's default prefix. Each copy is a
# demo game folder (scripts/make-demo-folder.sh) whose library names a save
# folder of its own: SH3, GWX and LSH.
# With --windows, Steam's list of libraries names them as Wine sees them
# (Z:\\...), and the script prints Steam's folder as Steam writes it in the
# registry's SteamPath, for the caller to put there.
# Usage: scripts/make-demo-home.sh HOME [--windows]
set -euo pipefail
home=$1
windows=${2:-}
make_demo_folder=$(dirname "${BASH_SOURCE[0]}")/make-demo-folder.sh
steam=$home/.local/share/Steam
library=$home/SteamLibrary
mkdir -p "$steam/steamapps" "$library/steamapps"
# A path as the list writes it: on Windows Z:\ and backslashes, each
# escaped.
listed() {
  if [[ $windows == --windows ]]; then
    local path="Z:${1//\//\\}"
    printf '%s' "${path//\\/\\\\}"
  else
    printf '%s' "$1"
  fi
}
cat >"$steam/steamapps/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$(listed "$steam")"
		"label"		""
	}
	"1"
	{
		"path"		"$(listed "$library")"
		"label"		""
	}
}
VDF
"$make_demo_folder" "$steam/steamapps/common/Silent Hunter III" SH3
"$make_demo_folder" "$library/steamapps/common/Silent Hunter III GWX" GWX
"$make_demo_folder" "$home/.wine/drive_c/Games/Silent Hunter III" LSH
if [[ $windows == --windows ]]; then
  # In lower case with forward slashes, as Steam writes it.
  steam_path="z:$steam"
  printf '%s\n' "${steam_path,,}"
fi
