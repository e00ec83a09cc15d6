#!/usr/bin/env bash
# cmake --install into a throwaway prefix: every file a desktop needs is there and valid, and the
# installed program starts and finds its guide there.
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kakitori share/applications/kakitori.desktop share/mime/packages/kakitori-problem.xml \
  share/icons/hicolor/scalable/apps/kakitori.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-kakitori-problem.svg \
  share/doc/kakitori/guide.md share/doc/kakitori/kanji-data.md \
  share/doc/kakitori/examples/sample.mojx share/doc/kakitori/screenshots/writing-test-vertical.png; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/kakitori.desktop" || fail "desktop file"
else
  echo "desktop-file-validate is missing (desktop-file-utils); the desktop file was not validated"
fi
command -v update-mime-database >/dev/null || { echo "skipped: no update-mime-database"; exit 77; }
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the XML"
grep -q '^50:application/x-kakitori-problem:\*\.mojx$' "$prefix/share/mime/globs2" ||
  fail "*.mojx is not registered"
if grep -q 'csv\|\*\.txt' <(grep kakitori "$prefix/share/mime/globs2"); then
  fail "the problem type claims other files"
fi

version=$("$prefix/bin/kakitori" --version)
[[ $version == "kakitori "* ]] || fail "--version printed '$version'"
"$prefix/bin/kakitori" --help | grep -qF "$prefix/share/doc/kakitori/guide.md" ||
  fail "the installed program does not find its installed guide"
echo "install tree: ok"
