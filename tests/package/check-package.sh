#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds and
# what it depends on.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/bunkwick_*.deb)

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
sizes=(16 24 32 48 64 128 256)
files=(./usr/bin/bunkwick ./usr/share/doc/Bunkwick/README.md ./usr/share/doc/Bunkwick/LICENSE
  ./usr/share/applications/bunkwick.desktop ./usr/share/mime/packages/bunkwick.xml)
for size in "${sizes[@]}"; do
  files+=("./usr/share/icons/hicolor/${size}x${size}/apps/bunkwick.png")
done
for expected in "${files[@]}"; do
  grep -qx "$expected" <<<"$contents" || { echo "missing from the package: $expected"; echo "$contents"; exit 1; }
done
# Nothing else, folders aside: those that lead to the files above.
allowed=$(for file in "${files[@]}"; do
  while [[ $file != . ]]; do echo "$file"; file=${file%/*}; done
done | sort -u)
unexpected=$(sed 's|/$||' <<<"$contents" | grep -vxF -f <(echo "$allowed") || true)
[[ -z $unexpected ]] || { echo "unexpected in the package:"; echo "$unexpected"; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libjpeg62-turbo libicu72 libc6; do
  grep -q "$library" <<<"$depends" || { echo "the computed dependencies lack $library: $depends"; exit 1; }
done
[[ $(dpkg-deb -f "$package" Version) == 1.0.1.0 ]] || { echo "wrong version: $(dpkg-deb -f "$package" Version)"; exit 1; }
# Each icon is the picture drawn for its size.
unpacked=$work/unpacked
dpkg-deb -x "$package" "$unpacked"
for size in "${sizes[@]}"; do
  installed=$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/bunkwick.png
  [[ $(file -b "$installed") == "PNG image data, $size x $size, "* ]] || { echo "not a $size pixel PNG: $(file -b "$installed")"; exit 1; }
done
# The desktop entry as desktop-file-validate reads it, offered for the game's
# library's own type alone, and in the menu's games: a start from there
# finds the game's copies.
entry=$unpacked/usr/share/applications/bunkwick.desktop
desktop-file-validate "$entry" || { echo "the desktop entry does not validate"; exit 1; }
for line in 'Exec=bunkwick %f' 'Icon=bunkwick' 'Terminal=false' 'Categories=Game;' \
  'MimeType=application/x-sh3-filemanager-library;'; do
  grep -qxF "$line" "$entry" || { echo "the desktop entry lacks $line"; cat "$entry"; exit 1; }
done
if grep -q '^NoDisplay=' "$entry"; then
  echo "the desktop entry keeps itself out of the menu"
  cat "$entry"
  exit 1
fi
# Qt's Wayland plugin is recommended, beside what was before.
recommends=$(dpkg-deb -f "$package" Recommends)
for package_name in qt6-wayland xdg-utils fonts-wine; do
  grep -q "$package_name" <<<"$recommends" || { echo "the package does not recommend $package_name: $recommends"; exit 1; }
done
# What the desktop opens with the package installed, and without it.
"$(dirname "${BASH_SOURCE[0]}")/file-types.sh" "$unpacked"
echo "package holds the program, README, LICENSE, the desktop entry, the file type and the icon at ${#sizes[@]} sizes; depends on: $depends"
