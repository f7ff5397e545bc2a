#!/usr/bin/env bash
# Installs the unpacked package's file type and desktop entry into a made-up
# desktop that sets no default programs (the generic case xdg-open falls
# back to, and GIO without a mimeapps.list), beside a made-up file manager
# for folders and a made-up runner for Windows programs, whose names sort
# after bunkwick's, as most do. Checks that folders and Windows programs open
# with the same programs with the package as without it, and that the game's
# FileManager.dll, and it alone, gets the package's type, opened by Bunkwick.
# Usage: file-types.sh UNPACKED_PACKAGE_ROOT
set -euo pipefail
root=$1
here=$(dirname "${BASH_SOURCE[0]}")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ours=application/x-sh3-filemanager-library

# GIO takes an entry only when the program in its Exec line is on PATH.
mkdir -p "$work/bin"
for program in sandbox-files wine-runner bunkwick; do
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/$program"
  chmod +x "$work/bin/$program"
done
entry() {
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%U\nMimeType=%s\n' "$2" "$2" "$3" >"$1/$2.desktop"
}

# One data folder without the package, one with it, each with the types of
# shared-mime-info's own database alone: other packages add types of their
# own (a file manager's may call every .dll a shared library).
for setup in without with; do
  share=$work/$setup/share
  mkdir -p "$share/mime/packages" "$share/applications"
  cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
  entry "$share/applications" sandbox-files "inode/directory;"
  entry "$share/applications" wine-runner "application/x-ms-dos-executable;application/x-msdownload;application/x-dosexec;"
  if [[ $setup == with ]]; then
    cp "$root/usr/share/mime/packages/bunkwick.xml" "$share/mime/packages/"
    cp "$root/usr/share/applications/bunkwick.desktop" "$share/applications/"
  fi
  XDG_DATA_DIRS=$share XDG_DATA_HOME=$share update-mime-database "$share/mime" >/dev/null
  update-desktop-database "$share/applications"
done

# The game's library, a library of another name, and the game's name in
# another letter case.
mkdir -p "$work/game"
for name in FileManager.dll Other.dll filemanager.dll SH3.exe; do
  { printf 'MZ'; head -c 1022 /dev/zero; } >"$work/game/$name"
done

# Everything the desktop reads from the user's home and the system, taken
# from the sandbox; no desktop named, so both tools take their generic way.
defaults() {
  local setup=$1
  shift
  mkdir -p "$work/$setup/home" "$work/$setup/config" "$work/$setup/etc-xdg"
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID -u XDG_SESSION_DESKTOP -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$work/$setup/home" XDG_CONFIG_HOME="$work/$setup/config" XDG_DATA_HOME="$work/$setup/home/.local/share" \
    XDG_CONFIG_DIRS="$work/$setup/etc-xdg" XDG_DATA_DIRS="$work/$setup/share" XDG_CACHE_HOME="$work/$setup/cache" \
    GIO_USE_VFS=local PATH="$work/bin:$PATH" \
    "$@"
}
for setup in without with; do
  defaults "$setup" "$here/default-programs.sh" "$work/game/FileManager.dll" "$work/game/Other.dll" \
    "$work/game/filemanager.dll" "$work/game/SH3.exe" >"$work/$setup.txt"
  echo "--- $setup the package"
  cat "$work/$setup.txt"
done

# Folders and Windows programs: the same programs, and the expected ones.
for number in 1 2 3 4; do
  before=$(sed -n "${number}p" "$work/without.txt")
  after=$(sed -n "${number}p" "$work/with.txt")
  [[ $before == "$after" ]] || fail "the package changes a default: '$before' became '$after'"
done
grep -qxF "inode/directory: xdg-mime sandbox-files.desktop, gio sandbox-files.desktop" "$work/with.txt" ||
  fail "folders do not open with the file manager"
grep -qxF "application/x-ms-dos-executable: xdg-mime wine-runner.desktop, gio wine-runner.desktop" "$work/with.txt" ||
  fail "Windows programs do not open with their runner"
# The game's library: the package's type, opened by Bunkwick; the others keep
# the type and the program they had, the runner of Windows programs.
grep -q "^FileManager.dll: $ours: xdg-mime bunkwick.desktop, gio bunkwick.desktop;" "$work/with.txt" ||
  fail "FileManager.dll does not have the package's type, opened by Bunkwick"
for name in Other.dll filemanager.dll SH3.exe; do
  before=$(grep "^$name: " "$work/without.txt")
  grep -qxF "$before" "$work/with.txt" || fail "$name does not keep the type and program it had: $before"
  grep -q "^$name: [^:]*: xdg-mime wine-runner.desktop, gio wine-runner.desktop; .*: wine-runner.desktop$" <<<"$before" ||
    fail "$name does not open with the runner of Windows programs: $before"
done
# The runner of Windows programs is still offered for the game's library.
defaults with gio mime "$ours" >"$work/offered.txt" 2>&1
grep -q 'wine-runner.desktop' "$work/offered.txt" || { cat "$work/offered.txt"; fail "the runner is not offered for FileManager.dll"; }
# The type's name, as a file manager shows it, from the built database.
grep -qF "<comment>SH3 library holding the save folder's name</comment>" "$work/with/share/mime/${ours}.xml" ||
  fail "the type's description is not in the database"
echo "--- offered for $ours"
cat "$work/offered.txt"
