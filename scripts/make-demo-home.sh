#!/usr/bin/env bash
# Makes a stand-in home with the game installed three times, as a player's
# may be: in Steam's own library and in a second Steam library that Steam's
# libraryfolders.vdf names, and in Wine's default prefix. Each copy is a
# demo game folder (scripts/make-demo-folder.sh) whose library names a save
# folder of its own: SH3, GWX and LSH.
# Usage: scripts/make-demo-home.sh HOME
set -euo pipefail
home=$1
make_demo_folder=$(dirname "${BASH_SOURCE[0]}")/make-demo-folder.sh
steam=$home/.local/share/Steam
library=$home/SteamLibrary
mkdir -p "$steam/steamapps" "$library/steamapps"
cat >"$steam/steamapps/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$steam"
		"label"		""
	}
	"1"
	{
		"path"		"$library"
		"label"		""
	}
}
VDF
"$make_demo_folder" "$steam/steamapps/common/Silent Hunter III" SH3
"$make_demo_folder" "$library/steamapps/common/Silent Hunter III GWX" GWX
"$make_demo_folder" "$home/.wine/drive_c/Games/Silent Hunter III" LSH
