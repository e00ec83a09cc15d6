#!/usr/bin/env bash
# The Debian package: made by CPack with its dependencies computed, unpacked into a throwaway
# root, started from there.
set -euo pipefail
build=$(cd "$1" && pwd)
command -v dpkg-shlibdeps >/dev/null || { echo "skipped: no dpkg-shlibdeps (dpkg-dev)"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null) ||
  fail "cpack did not make the package"
deb=$(ls "$out"/kakitori_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6widgets6 libqt6printsupport6 libharfbuzz0b libmecab2 \
  mecab-ipadic-utf8 fonts-klee qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
dpkg-deb -c "$deb" >"$out/contents"
grep -q './usr/share/applications/kakitori.desktop' "$out/contents" || fail "no desktop file"

dpkg -x "$deb" "$out/root"
version=$("$out/root/usr/bin/kakitori" --version)
[[ $version == "kakitori "* ]] || fail "the unpacked program printed '$version'"
echo "package $(basename "$deb"): ok; Depends: $depends"
