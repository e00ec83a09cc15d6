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
  share/doc/kakitori/examples/sample.mojx share/doc/kakitori/screenshots/writing-test-vertical.png \
  share/doc/kakitori/copyright share/doc/kakitori/changelog.gz share/man/man1/kakitori.1.gz \
  share/metainfo/io.github.kakitori.kakitori.metainfo.xml share/lintian/overrides/kakitori; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# The icon in every size a menu or a panel asks for, each as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kakitori.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  if command -v file >/dev/null; then
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is $(file -b "$icon")"
  fi
done

# One main category, Education, so that the menu lists the program once.
categories=$(grep '^Categories=' "$prefix/share/applications/kakitori.desktop")
main_categories='AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility'
main=$(tr '=;' '\n\n' <<<"$categories" | grep -cxE "$main_categories" || true)
[ "$main" = 1 ] && grep -q '=Education;' <<<"$categories" ||
  fail "the desktop file's main category is not Education alone: $categories"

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
env -u KAKITORI_GUIDE "$prefix/bin/kakitori" --help |
  grep -qF "$prefix/share/doc/kakitori/guide.md" ||
  fail "the installed program does not find its installed guide"
# No path of the build is compiled in: a copy of the program away from any guide finds none,
# and one beside the source tree's guide only through KAKITORI_GUIDE.
elsewhere=$prefix/elsewhere/bin
mkdir -p "$elsewhere"
cp "$prefix/bin/kakitori" "$elsewhere/"
env -u KAKITORI_GUIDE "$elsewhere/kakitori" --help | grep -qF "使い方の説明: （見つかりません）" ||
  fail "a copy of the program away from the guide still names one"
KAKITORI_GUIDE="$prefix/share/doc/kakitori/guide.md" "$elsewhere/kakitori" --help |
  grep -qF "$prefix/share/doc/kakitori/guide.md" || fail "KAKITORI_GUIDE is not followed"
echo "install tree: ok"
