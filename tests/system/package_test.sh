#!/usr/bin/env bash
# The Debian package: made by CPack with its dependencies computed, checked as a school's IT
# checks a package (lintian, the AppStream data, the manual page, the copyright), the program in
# it stripped, hardened and free of build paths, then unpacked into a throwaway root and started.
# A check whose tool is missing is named and the test skips (exit 77) after the others ran.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
command -v dpkg-shlibdeps >/dev/null || { echo "skipped: no dpkg-shlibdeps (dpkg-dev)"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
skipped=()
# have TOOL PACKAGE WHAT: whether TOOL is there; if not, WHAT is remembered as not checked.
have() {
  command -v "$1" >/dev/null && return 0
  skipped+=("$3: no $1 ($2)")
  return 1
}

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null) ||
  fail "cpack did not make the package"
deb=$(ls "$out"/kakitori_*.deb)

# The fields: dependencies found by dpkg-shlibdeps and those opened by name, input methods
# recommended, a maintainer address that mail can reach.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6widgets6 libqt6printsupport6 libharfbuzz0b libmecab2 \
  mecab-ipadic-utf8 fonts-klee qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in "ibus-mozc | fcitx5-mozc" fcitx5-frontend-qt6; do
  grep -qF "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer == *@*.* && $maintainer != *@localhost* ]] || fail "Maintainer is '$maintainer'"
while IFS= read -r line; do
  [ ${#line} -le 80 ] || fail "a line of the description is longer than 80 columns: '$line'"
done < <(dpkg-deb -f "$deb" Description)

dpkg-deb -c "$deb" >"$out/contents"
for file in usr/share/applications/kakitori.desktop usr/share/man/man1/kakitori.1.gz \
  usr/share/metainfo/io.github.kakitori.kakitori.metainfo.xml \
  usr/share/doc/kakitori/copyright usr/share/doc/kakitori/changelog.gz \
  usr/share/lintian/overrides/kakitori usr/share/icons/hicolor/48x48/apps/kakitori.png; do
  grep -q "\./$file\$" "$out/contents" || fail "the package lacks /$file"
done

# lintian, pedantic: no error and no warning; the one tag the file format asks for is overridden
# in the package (the sample problem is code page 932).
if have lintian lintian "lintian's verdict"; then
  lintian -I --pedantic --fail-on none "$deb" >"$out/lintian" 2>"$out/lintian.err" ||
    fail "lintian did not run: $(cat "$out/lintian.err")"
  if grep -E '^(E|W):' "$out/lintian"; then
    fail "lintian has errors or warnings (above)"
  fi
  echo "lintian (info and pedantic tags, kept for the record):"
  sed 's/^/  /' "$out/lintian"
fi

dpkg -x "$deb" "$out/root"
root=$out/root

# The copyright is machine-readable and covers the program and the kanji data.
copyright=$root/usr/share/doc/kakitori/copyright
[ "$(head -n 1 "$copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
for stanza in "Files: *" "Files: resources/kanji/*" "License: GPL-3+" "License: CC-BY-SA-4.0"; do
  grep -qxF "$stanza" "$copyright" || fail "the copyright file lacks '$stanza'"
done
gzip -t "$root/usr/share/doc/kakitori/changelog.gz" || fail "changelog.gz is no gzip file"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/kakitori/changelog.gz")
[[ ${changelog%%$'\n'*} == "kakitori ($version) "* ]] ||
  fail "the changelog's first entry is not version $version"

# The AppStream data, without the network.
if have appstreamcli appstream "the AppStream metadata"; then
  appstreamcli validate --pedantic --no-net \
    "$root/usr/share/metainfo/io.github.kakitori.kakitori.metainfo.xml" >"$out/appstream" 2>&1 ||
    { cat "$out/appstream"; fail "appstreamcli validate refused the metainfo"; }
  grep -qF "<release version=\"$version\"" \
    "$root/usr/share/metainfo/io.github.kakitori.kakitori.metainfo.xml" ||
    fail "the metainfo has no release $version"
fi

# The manual page renders with man, without a warning of groff, and names the program.
manpage=$root/usr/share/man/man1/kakitori.1.gz
if have man man-db "the manual page"; then
  # As lintian runs it: groff's warnings (a line that cannot be broken, an unknown request).
  MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" >/dev/null 2>"$out/man.err" ||
    fail "man -l failed: $(cat "$out/man.err")"
  [ ! -s "$out/man.err" ] || fail "man -l warned: $(cat "$out/man.err")"
  MANWIDTH=80 man -l "$manpage" >"$out/man" 2>&1 || fail "man -l failed: $(cat "$out/man")"
  for text in "kakitori - vertical-writing kanji worksheets" 説明 DESCRIPTION "EXIT STATUS" \
    .config/kakitori/FM3.ini FN.txt kakitori.ini "~/kakitori" render paper kanji search \
    convert join readings check --version --help --printer --answers --two-sheet --narrow; do
    grep -qF -- "$text" <(sed 's/.\x08//g' "$out/man") || fail "the manual page lacks '$text'"
  done
  if have lexgrog man-db "the manual page's name line"; then
    lexgrog "$manpage" | grep -q 'kakitori - ' || fail "lexgrog finds no name line"
  fi
fi

# The program: stripped, hardened as Debian builds, no path of the build or the sources in it.
program=$root/usr/bin/kakitori
# (Each tool's output is read whole before grep looks: grep -q ends early, and pipefail would take
# the tool's broken pipe for a failure.)
if have readelf binutils "the program's sections"; then
  readelf -W -S "$program" >"$out/sections"
  ! grep -q '\.debug_info' "$out/sections" || fail "the packaged program has debug info"
  readelf -W -d "$program" >"$out/dynamic"
  grep -q 'BIND_NOW\|FLAGS.*NOW' "$out/dynamic" || fail "the program is not linked -z now"
  readelf -W -l "$program" >"$out/segments"
  grep -q GNU_RELRO "$out/segments" || fail "the program is not linked with relro"
  readelf -W --dyn-syms "$program" >"$out/symbols"
  grep -q __stack_chk_fail "$out/symbols" || fail "no stack protector"
fi
if have file file "the program's file type"; then
  file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"
fi
if have strings binutils "the program's strings"; then
  { strings -a "$program" && strings -a -e l "$program"; } >"$out/strings"
  for path in "$source_dir" "$build"; do
    ! grep -qF "$path" "$out/strings" || fail "the program holds the path $path"
  done
fi
# The program calls no C function that FORTIFY_SOURCE would replace (Qt does that work), so the
# binary cannot show it: every source of the program is compiled with it.
# (compile_commands.json holds each source's "command" line before its "file" line.)
unfortified=$(awk -v src="\"file\": \"$source_dir/src/" '
  /"command":/ { command = $0 }
  index($0, src) && command !~ /-D_FORTIFY_SOURCE=/ { print }' "$build/compile_commands.json")
[ -z "$unfortified" ] || fail "compiled without FORTIFY_SOURCE: $unfortified"

version_line=$("$program" --version)
[[ $version_line == "kakitori "* ]] || fail "the unpacked program printed '$version_line'"
ls -l "$deb" "$program" | awk '{print "  " $5, $NF}'
echo "package $(basename "$deb"): ok; Depends: $depends"
if [ ${#skipped[@]} -gt 0 ]; then
  printf 'skipped: %s\n' "${skipped[@]}"
  exit 77
fi
