#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with
# --tests, for running every level of tests; with --screenshots, for taking
# the README's pictures; with --bench, for building and running the
# benchmarks; with --icon, for drawing the icon's pictures anew from its
# source; with --fuzz, for building and running the fuzzers; with --windows,
# also given after one of the others, for the Windows cross build and its
# tests under Wine). Uses sudo when not root.
set -euo pipefail

# xdg-utils hands ReadMe.htm to the desktop; without a desktop of its own it
# learns the file's type with `file`, which the package check needs as well.
# dpkg-dev: dpkg-buildflags for Debian's protections, and dpkg-shlibdeps for
# the Debian package's dependencies. nlohmann-json3-dev reads Heroic's
# records, in both builds; libyaml-cpp-dev reads Lutris' game files.
# gettext compiles the catalogues and translates the desktop entry; appstream
# holds the rules by which it reads the AppStream metadata.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libjpeg-dev libpng-dev libicu-dev fonts-wine fonts-dejavu-core
  xdg-utils file dpkg-dev nlohmann-json3-dev libyaml-cpp-dev gettext appstream)
case ${1:-} in
# x11-utils: xprop reads the windows' hints; dpkg-dev: dpkg-shlibdeps for the package check;
# exfatprogs, exfat-fuse, fuse3, ntfs-3g: drives of those kinds mounted for the Save tests;
# btrfs-progs: a btrfs image with a subvolume, on which the game's loaded library is looked for;
# lintian, devscripts (hardening-check), man-db and appstream: the Debian package as Debian's reviewers check it;
# xclip: the name box read back, and Cyrillic pasted, through the clipboard; desktop-file-utils:
# the package's desktop entry validated; locales: the Russian locale the end-to-end runs make with
# localedef; at-spi2-core, dbus-daemon, dbus-bin, python3-pyatspi: the window read as a screen
# reader reads it, through the accessibility bus on a session bus of the test's own;
# shared-mime-info, libglib2.0-bin (gio) and xdg-utils: the package's file type and the
# programs the desktop opens folders and Windows programs with, checked in a made-up desktop; sway,
# xwayland, qt6-wayland, wtype, jq and python3: the end-to-end runs on a headless Wayland compositor
# (its window list read with jq, keys typed with wtype, the game's loaded library stood in for by
# python3); g++-aarch64-linux-gnu: the protections chosen for another processor;
# qt6-translations-l10n: Qt's own words in the player's language; fonts-wqy-microhei:
# a font that holds Japanese and Chinese characters.
--tests) packages+=(qt6-translations-l10n fonts-wqy-microhei g++-aarch64-linux-gnu libgtest-dev googletest xvfb xauth xdotool openbox x11-utils dpkg-dev exfatprogs exfat-fuse fuse3 ntfs-3g
  btrfs-progs xclip desktop-file-utils locales at-spi2-core dbus-daemon dbus-bin python3-pyatspi shared-mime-info libglib2.0-bin
  sway xwayland qt6-wayland wtype jq python3 lintian devscripts man-db appstream) ;;
--screenshots) packages+=(xvfb xauth xdotool openbox x11-utils imagemagick) ;;
--bench) packages+=(libbenchmark-dev xvfb xauth jq valgrind) ;;
--icon) packages+=(librsvg2-bin icoutils) ;;
# The release's own clang and its sanitizer and libFuzzer runtimes for scripts/fuzz.sh.
--fuzz) packages+=(clang libclang-rt-dev) ;;
esac
# The build makes GoogleTest for Windows itself, from the sources of
# googletest; unzip reads the download back in its test; the Wine sessions
# link Tahoma to fonts-wqy-microhei for Japanese and Chinese.
if [[ " $* " == *" --windows "* ]]; then
  packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
             wine wine64 fonts-wine fonts-wqy-microhei googletest xvfb xauth unzip)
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
