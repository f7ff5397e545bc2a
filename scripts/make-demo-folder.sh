#!/usr/bin/env bash
# Makes a stand-in game folder: a made-up FileManager.dll of KIB KiB (200
# unless told) whose save-folder field holds NAME, and a ReadMe.htm.
# Usage: scripts/make-demo-folder.sh FOLDER [NAME [KIB]]
set -euo pipefail
folder=$1
name=${2:-SH3}
kib=${3:-200}
mkdir -p "$folder"
library="$folder/FileManager.dll"
{
  printf 'MZ'
  head -c $((kib * 1024 - 2)) /dev/zero
} > "$library"
printf '%s' "$name" | dd of="$library" bs=1 seek=38520 conv=notrunc status=none
cat > "$folder/ReadMe.htm" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Bunkwick</title></head>
<body><h1>Bunkwick</h1><p>Changes the folder below My Documents in which SH3 keeps its saved games.</p></body></html>
HTML
