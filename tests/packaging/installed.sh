#!/usr/bin/env bash
# Installs the built suite into a fresh prefix and checks what a desktop and its
# users find there: the programs and their help, each program's content, the menu
# entries and icons (desktop-file-validate), the metainfo (appstreamcli), the man
# pages (man's own warnings). The players are those of the list given second.
set -euo pipefail
build="$1"
names="Tilvano $(awk '/^[A-Za-z]/ {print $1}' "$2") Tobrin Verificateur"
players="$(awk '/^[A-Za-z]/ {print tolower($1)}' "$2")"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }

for program in tilvano $players tobrin verificateur; do
  [ -x "$prefix/bin/$program" ] || fail "no program $program"
  QT_QPA_PLATFORM=xcb DISPLAY= "$prefix/bin/$program" --help | grep -q "Utilisation : $program" \
    || fail "$program --help"
  page="$prefix/share/man/man1/$program.1.gz"
  [ -f "$page" ] || fail "no man page for $program"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man page of $program: $warnings"
done
for id in $names; do
  desktop="$prefix/share/applications/org.tilvano.$id.desktop"
  desktop-file-validate "$desktop" || fail "menu entry of $id"
  icon="$(sed -n 's/^Icon=//p' "$desktop")"
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon"
  program="$(sed -n 's/^Exec=//p' "$desktop")"
  [ -x "$prefix/bin/$program" ] || fail "menu entry of $id starts $program, not installed"
  grep -q "<launchable type=\"desktop-id\">org.tilvano.$id.desktop</launchable>" \
    "$prefix/share/metainfo/org.tilvano.Tilvano.metainfo.xml" || fail "metainfo does not launch $id"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.tilvano.Tilvano.metainfo.xml" \
  || fail "metainfo"
[ -f "$prefix/share/tilvano/tilvano/Progressions/LEC_001.TXT" ] || fail "no demo lessons"
for player in $players; do
  ls "$prefix/share/tilvano/$player/parties/"*.dat >/dev/null || fail "no demo exercises for $player"
done
[ -f "$prefix/share/tilvano/tobrin/reglages.txt" ] || fail "no settings for Tobrin"
# The installed demo is clean: the checker finds nothing to mend in it.
"$prefix/bin/verificateur" --texte "$prefix/share/tilvano" || fail "checker on the installed demo"
[ -f "$prefix/share/doc/tilvano/copyright" ] || fail "no copyright file"
echo "installed suite checked in $prefix"
