#!/usr/bin/env bash
# Prints, one line each, the program the desktop opens folders and Windows
# programs with, as xdg-mime (xdg-open's way) and GIO (a file manager's way)
# see it in the current environment; then, for each FILE, the type GIO gives
# it and the program both open that type with, and the type xdg-mime itself
# gives it (from `file`, where no desktop is named) with that type's program,
# which is what xdg-open then starts. "none" where there is none.
# Usage: default-programs.sh [FILE...]
set -euo pipefail

gio_default() {
  local line
  line=$(LC_ALL=C gio mime "$1" 2>/dev/null | grep '^Default application for' || true)
  [[ -n $line ]] && echo "${line##*: }" || echo none
}
xdg_default() {
  local answer
  answer=$(xdg-mime query default "$1" 2>/dev/null || true)
  echo "${answer:-none}"
}
line() {
  echo "$1: xdg-mime $(xdg_default "$2"), gio $(gio_default "$2")"
}

# The folder type, and every type a Windows program or library goes by.
for type in inode/directory application/x-ms-dos-executable application/x-msdownload application/x-dosexec; do
  line "$type" "$type"
done
for file in "$@"; do
  type=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  own=$(xdg-mime query filetype "$file")
  echo "${file##*/}: $type: xdg-mime $(xdg_default "$type"), gio $(gio_default "$type"); xdg-open's type $own: $(xdg_default "$own")"
done
