#!/usr/bin/env bash
# Makes a stand-in home with the game installed as a player's may hold it:
# in Steam's own library and in a second Steam library that Steam's
# libraryfolders.vdf names, and in Wine's default prefix. With --many, also
# a second time in that prefix, naming the same save folder, so that the two
# share it; in a folder of Heroic's with its prefix, as Heroic's list of
# installed games names them; and outside its prefix as a Lutris game file
# names it. Each copy is a demo game folder (scripts/make-demo-folder.sh)
# whose library names its save folder: SH3, GWX, LSH, and with --many LSH,
# WAC and NYG.
# With --windows, Steam's list of libraries names them as Wine sees them
# (Z:\\...), and the script prints Steam's folder as Steam writes it in the
# registry's SteamPath, for the caller to put there.
# Usage: scripts/make-demo-home.sh HOME [--windows|--many]
set -euo pipefail
home=$1
option=${2:-}
make_demo_folder=$(dirname "${BASH_SOURCE[0]}")/make-demo-folder.sh
steam=$home/.local/share/Steam
library=$home/SteamLibrary
mkdir -p "$steam/steamapps" "$library/steamapps"
# A path as the list writes it: on Windows Z:\ and backslashes, each
# escaped.
listed() {
  if [[ $option == --windows ]]; then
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
if [[ $option == --many ]]; then
  # A Wine prefix as Wine makes it, with one user whose Documents the game
  # saves in.
  wine_prefix() {
    mkdir -p "$1/drive_c/users/${USER:-$(id -un)}/Documents"
    printf 'WINE REGISTRY Version 2\n' >"$1/system.reg"
  }
  wine_prefix "$home/.wine"
  "$make_demo_folder" "$home/.wine/drive_c/Program Files/Ubisoft/SilentHunterIII" LSH
  # Heroic: the game outside its prefix, both named by Heroic's own files.
  heroic_game="$home/Games/Heroic/Silent Hunter 3"
  heroic_prefix="$home/Games/Heroic/Prefixes/default/Silent Hunter 3"
  "$make_demo_folder" "$heroic_game" WAC
  wine_prefix "$heroic_prefix"
  mkdir -p "$home/.config/heroic/gog_store" "$home/.config/heroic/GamesConfig"
  printf '{"installed": [{"platform": "windows", "install_path": "%s", "appName": "1207658691"}]}\n' \
    "$heroic_game" >"$home/.config/heroic/gog_store/installed.json"
  printf '{"1207658691": {"winePrefix": "%s"}}\n' "$heroic_prefix" \
    >"$home/.config/heroic/GamesConfig/1207658691.json"
  # Lutris: the game in a library folder of the player's, its prefix apart.
  lutris_game="$home/Games/Library/Silent Hunter III"
  "$make_demo_folder" "$lutris_game" NYG
  wine_prefix "$home/Games/silent-hunter-iii"
  mkdir -p "$home/.local/share/lutris/games"
  printf 'game:\n  arch: win64\n  exe: %s\n  prefix: %s\n' "$lutris_game/sh3.exe" "$home/Games/silent-hunter-iii" \
    >"$home/.local/share/lutris/games/silent-hunter-iii-1690000000.yml"
fi
if [[ $option == --windows ]]; then
  # In lower case with forward slashes, as Steam writes it.
  steam_path="z:$steam"
  printf '%s\n' "${steam_path,,}"
fi
