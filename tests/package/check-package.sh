#!/usr/bin/env bash
# Builds the program as a release would be (in BUILD, kept between runs so
# that a later run builds only what changed), makes the Debian package and
# checks it as Debian's reviewers would: what it holds and where, its
# documents, manual page and AppStream metadata, that it depends on the
# libraries it links, the protections its program was built with, and
# lintian's verdict where lintian is installed.
# Usage: check-package.sh SOURCE BUILD [COMPILER_LAUNCHER]
set -euo pipefail
source_dir=$1
build=$2
launcher=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUNKWICK_BUILD_TESTS=OFF -DBUNKWICK_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/bunkwick_*.deb)
version=$(dpkg-deb -f "$package" Version)

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
sizes=(16 24 32 48 64 128 256)
docs=./usr/share/doc/bunkwick
metainfo=./usr/share/metainfo/org.example.bunkwick.metainfo.xml
files=(./usr/bin/bunkwick "$docs/README.md" "$docs/copyright" "$docs/changelog.gz"
  ./usr/share/man/man1/bunkwick.1.gz "$metainfo"
  ./usr/share/applications/bunkwick.desktop ./usr/share/mime/packages/bunkwick.xml)
for size in "${sizes[@]}"; do
  files+=("./usr/share/icons/hicolor/${size}x${size}/apps/bunkwick.png")
done
# A compiled catalogue for each language po/LINGUAS lists that has one.
catalogues=()
for language in $(sed 's/#.*//' "$source_dir/po/LINGUAS"); do
  [[ -f $source_dir/po/$language.po ]] || continue
  catalogues+=("$language")
  files+=("./usr/share/locale/$language/LC_MESSAGES/bunkwick.mo")
done
for expected in "${files[@]}"; do
  grep -qx "$expected" <<<"$contents" || { echo "$contents"; fail "missing from the package: $expected"; }
done
# Nothing else, folders aside: those that lead to the files above.
allowed=$(for file in "${files[@]}"; do
  while [[ $file != . ]]; do echo "$file"; file=${file%/*}; done
done | sort -u)
unexpected=$(sed 's|/$||' <<<"$contents" | grep -vxF -f <(echo "$allowed") || true)
[[ -z $unexpected ]] || fail "unexpected in the package: $unexpected"
[[ $(dpkg-deb -f "$package" Section) == utils ]] || fail "section $(dpkg-deb -f "$package" Section), not utils"

# Each library the program needs must come with a package in Depends: the
# package this system installed it from, whatever that release calls it.
depends=$(dpkg-deb -f "$package" Depends)
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort -u)
owner() {
  # dpkg knows a file by the path its package gave it: /lib and /usr/lib are
  # one folder on a merged /usr, but not to dpkg.
  local path=$1 candidate
  for candidate in "$path" "/usr$path" "${path#/usr}" "$(realpath "$path")"; do
    dpkg-query -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1 && return 0
  done
  return 1
}
needed=$(objdump -p "$build/src/qt/bunkwick" | awk '$1 == "NEEDED" {print $2}')
[[ -n $needed ]] || fail "objdump found no library that the program needs"
while read -r library; do
  path=$(ldd "$build/src/qt/bunkwick" | awk -v name="$library" '$1 == name {print $3}')
  [[ -n $path ]] || fail "ldd cannot find $library, which the program needs"
  from=$(owner "$path") || fail "no installed package holds $path"
  grep -qx "$from" <<<"$depended" || fail "$library comes from $from, which the computed dependencies lack: $depends"
done <<<"$needed"
[[ $version == "$(sed -n 's/^project(Bunkwick VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")" ]] ||
  fail "version $version is not the project's"

# Without dpkg-shlibdeps no package is made, and cpack says what to install.
# It is hidden from cpack alone, in a mount namespace of its own, which takes
# root.
if [[ $(id -u) -eq 0 ]] && unshare -m true 2>/dev/null; then
  status=0
  unshare -m bash -c 'mount --bind /dev/null "$1" && cd "$2" && cpack -G DEB -B "$3"' _ \
    "$(command -v dpkg-shlibdeps)" "$build" "$work/without-shlibdeps" >"$work/without-shlibdeps.log" 2>&1 || status=$?
  if ((status == 0)) || ! grep -q "install the dpkg-dev package" "$work/without-shlibdeps.log" ||
    compgen -G "$work/without-shlibdeps/*.deb" >/dev/null; then
    cat "$work/without-shlibdeps.log"
    fail "without dpkg-shlibdeps cpack does not stop and say what to install"
  fi
  echo "without dpkg-shlibdeps: $(grep -m1 'dpkg-shlibdeps is missing' "$work/without-shlibdeps.log" | sed 's/^ *//')"
else
  echo "not root: the package build without dpkg-shlibdeps is not tried"
fi

unpacked=$work/unpacked
dpkg-deb -x "$package" "$unpacked"
program=$unpacked/usr/bin/bunkwick
[[ $(file -b "$program") == *", stripped"* ]] || fail "the program is not stripped: $(file -b "$program")"

# Documents: a machine-readable copyright file that carries the license, and
# a changelog whose latest entry is this version.
copyright=$unpacked/${docs#./}/copyright
[[ $(head -1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright file is not machine-readable: $(head -1 "$copyright")"
while IFS= read -r line; do
  [[ -z $line ]] && continue
  grep -qxF " $line" "$copyright" || fail "the copyright file lacks the license's line: $line"
done < <(sed -n '/^Permission/,$p' "$source_dir/LICENSE")
changelog_version=$(gzip -dc "$unpacked/${docs#./}/changelog.gz" | dpkg-parsechangelog -l- -S Version)
[[ $changelog_version == "$version" ]] || fail "the changelog's latest entry is $changelog_version, the package $version"

# The manual page: groff finds nothing to warn of, and it tells what --help
# tells, option by option.
page=$unpacked/usr/share/man/man1/bunkwick.1.gz
warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null || true)
[[ -z $warnings ]] || fail "man --warnings: $warnings"
shown=$(LC_ALL=C.UTF-8 MANWIDTH=400 man -l "$page" 2>/dev/null | tr -s ' ')
# The page is English, as the help is in the C locale.
help=$(env -u LANGUAGE LC_ALL=C "$build/src/qt/bunkwick" --help)
options=0
while read -r option description; do
  grep -qF -- "$option" <<<"$shown" && grep -qF -- "$description" <<<"$shown" ||
    fail "the manual page does not tell what --help does of $option: $description"
  options=$((options + 1))
done < <(sed -n 's/^  \(-[^ ]*\)  */\1 /p' <<<"$help")
((options >= 2)) || fail "--help names no options: $help"
for section in SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
  grep -qx "$section" <<<"$shown" || fail "the manual page has no $section"
done

# The AppStream metadata validates, launches the desktop entry and provides
# the file type the package defines.
appstreamcli validate --no-net "$unpacked/${metainfo#./}" || fail "the AppStream metadata does not validate"
grep -qF '<launchable type="desktop-id">bunkwick.desktop</launchable>' "$unpacked/${metainfo#./}" ||
  fail "the AppStream metadata does not launch bunkwick.desktop"
grep -qF '<mediatype>application/x-sh3-filemanager-library</mediatype>' "$unpacked/${metainfo#./}" ||
  fail "the AppStream metadata does not provide the library's type"
grep -qF "<release version=\"$version\"" "$unpacked/${metainfo#./}" || fail "the AppStream metadata has no release $version"
# Each catalogue reads back as gettext's tools read it, and its words reach
# the desktop entry and the AppStream metadata.
for language in "${catalogues[@]}"; do
  msgunfmt "$unpacked/usr/share/locale/$language/LC_MESSAGES/bunkwick.mo" >/dev/null ||
    fail "the $language catalogue in the package does not read back"
  grep -q "^Comment\[$language\]=" "$unpacked/usr/share/applications/bunkwick.desktop" ||
    fail "the desktop entry has no comment in $language"
  # Gettext writes the language's tag as its version has it: zh_CN, or in
  # the form of BCP 47 with the script, zh-Hans-CN (Debian 13).
  tag=$language
  if [[ $language == *_* ]]; then
    territory=${language#*_}
    tag="${language%%_*}(_$territory|-$territory|-[A-Z][a-z]{3}-$territory)"
  fi
  grep -qE "<summary xml:lang=\"$tag\">" "$unpacked/${metainfo#./}" ||
    fail "the AppStream metadata has no summary in $language"
done
echo "catalogues: ${catalogues[*]:-none}"

# The protections: every line of hardening-check says yes, stack clash
# protection may be unknown where no function has a frame large enough to
# need it, branch protection is AArch64's, and control flow protection may be missing only where the C
# library's own start files lack it (as Debian 12's do, so that no program
# linked with them is marked), as long as the program's own code was built
# for it.
report=$(hardening-check "$program" || true)
echo "$report"
start_files=$(realpath "$(gcc -print-file-name=Scrt1.o)")
while IFS= read -r line; do
  case $line in
  *": yes"*) ;;
  " Stack clash protection: unknown"*) ;;
  " Control flow integrity: no"*)
    ! readelf -n "$start_files" | grep -q "x86 feature: IBT, SHSTK" || fail "$line, although $start_files is marked for it"
    # Read whole: a search that stops at its first match would break the pipe.
    main_code=$(objdump -d --disassemble=main "$build/src/qt/bunkwick")
    grep -qw endbr64 <<<"$main_code" || fail "$line, and the program's own code was not built for it"
    echo "(control flow protection: the program's code is built for it; $start_files is not)"
    ;;
  " Branch Protection: no"*)
    # AArch64's protection, which newer hardening-checks ask of every
    # program: missing only where the compiler has none for its target.
    ! c++ -mbranch-protection=standard -x c++ -c -o /dev/null - <<<'int main() {}' 2>/dev/null ||
      fail "$line, although the compiler offers it"
    echo "(branch protection: the compiler has none for this processor)"
    ;;
  *) fail "hardening-check: $line" ;;
  esac
done < <(tail -n +2 <<<"$report")

# Each icon is the picture drawn for its size.
for size in "${sizes[@]}"; do
  installed=$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/bunkwick.png
  [[ $(file -b "$installed") == "PNG image data, $size x $size, "* ]] || fail "not a $size pixel PNG: $(file -b "$installed")"
done
# The desktop entry as desktop-file-validate reads it, offered for the game's
# library's own type alone, and in the menu's games: a start from there
# finds the game's copies.
entry=$unpacked/usr/share/applications/bunkwick.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
for line in 'Exec=bunkwick %f' 'Icon=bunkwick' 'Terminal=false' 'Categories=Game;' \
  'MimeType=application/x-sh3-filemanager-library;'; do
  grep -qxF "$line" "$entry" || { cat "$entry"; fail "the desktop entry lacks $line"; }
done
! grep -q '^NoDisplay=' "$entry" || { cat "$entry"; fail "the desktop entry keeps itself out of the menu"; }
# Qt's Wayland plugin and Qt's translations are recommended, beside what was
# before.
recommends=$(dpkg-deb -f "$package" Recommends)
for package_name in qt6-wayland xdg-utils fonts-wine qt6-translations-l10n; do
  grep -q "$package_name" <<<"$recommends" || fail "the package does not recommend $package_name: $recommends"
done

if command -v lintian >/dev/null; then
  echo "--- lintian"
  lintian_status=0
  lintian --fail-on error,warning "$package" >"$work/lintian.txt" 2>&1 || lintian_status=$?
  grep -v 'running with root privileges' "$work/lintian.txt" || true
  ((lintian_status == 0)) || fail "lintian finds errors or warnings"
else
  echo "--- lintian is not installed: the package is not checked by it"
fi

# What the desktop opens with the package installed, and without it.
"$(dirname "${BASH_SOURCE[0]}")/file-types.sh" "$unpacked"
echo "package $version: ${#files[@]} files, section utils, depends on: $depends"
