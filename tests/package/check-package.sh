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
for expected in ./usr/bin/bunkwick ./usr/share/doc/Bunkwick/README.md ./usr/share/doc/Bunkwick/LICENSE; do
  grep -qx "$expected" <<<"$contents" || { echo "missing from the package: $expected"; echo "$contents"; exit 1; }
done
unexpected=$(grep -vE '^\./(usr/?|usr/bin/?|usr/bin/bunkwick|usr/share/?|usr/share/doc/?|usr/share/doc/Bunkwick/?|usr/share/doc/Bunkwick/(README\.md|LICENSE))$' <<<"$contents" || true)
[[ -z $unexpected ]] || { echo "unexpected in the package:"; echo "$unexpected"; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libjpeg62-turbo libicu72 libc6; do
  grep -q "$library" <<<"$depends" || { echo "the computed dependencies lack $library: $depends"; exit 1; }
done
[[ $(dpkg-deb -f "$package" Version) == 1.0.1.0 ]] || { echo "wrong version: $(dpkg-deb -f "$package" Version)"; exit 1; }
echo "package holds the program, README and LICENSE; depends on: $depends"
