#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what the application menu needs: a valid
# desktop entry whose Exec names the installed program and whose Icon names installed icons.
#
#     check_install.sh BUILD_DIR PREFIX
set -euo pipefail
build_dir="$1"
prefix="$2"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/kestrova.desktop"
[ -f "$entry" ] || fail "no desktop entry at share/applications/kestrova.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Name)" = "Kestrova" ] || fail "Name is '$(value Name)'"
[ "$(value Categories)" = "Education;" ] || fail "Categories is '$(value Categories)'"
program="$(value Exec)"
[ -x "$prefix/bin/$program" ] || fail "Exec=$program is not an installed program in bin/"

icon="$(value Icon)"
icons="$prefix/share/icons/hicolor"
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
png="$icons/256x256/apps/$icon.png"
[ -f "$png" ] || fail "no 256x256 icon $icon.png"
# A PNG's header chunk holds its width and height as 4-byte big-endian numbers at byte 16.
size="$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')"
[ "$size" = "0 0 1 0 0 0 1 0" ] || fail "$icon.png is not 256 x 256 (header bytes: $size)"
echo "installed desktop entry and icons are complete"
