#!/usr/bin/env bash
# Checks what the application menu and the software centre read from an installed Kestrova: a
# valid desktop entry under the application's id whose Exec names the installed program (and
# whose Characters and Progress actions open it with --characters and --progress), its icon in
# the hicolor theme as a drawing and at every PNG size, and AppStream metainfo that validates against the installed tree.
#
#     check_desktop_files.sh ROOT PREFIX [ICON_48_COPY]
# ROOT is the folder installed into, PREFIX the prefix inside it ("usr" for a package); a copy
# of the 48 px icon the entry names is saved to ICON_48_COPY when given.
set -euo pipefail
root="$1"
prefix="$root/$2"
icon_copy="${3:-}"

id=org.kestrova.Kestrova
icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

entry="$prefix/share/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"

# A key of the entry's main group, or of one of its actions.
value() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$entry"; }
action_value() { sed -n "/^\[Desktop Action $1\]/,/^\[/s/^$2=//p" "$entry"; }
[ "$(value Name)" = "Kestrova" ] || fail "Name is '$(value Name)'"
[[ ";$(value Categories)" == *";Education;"* ]] || fail "Categories '$(value Categories)' lack Education"
program="$(value Exec)"
[ -x "$prefix/bin/$program" ] || fail "Exec=$program is not an installed program in bin/"
[ "$(value Actions)" = "Practice;Characters;Shapes;Typing;Progress;" ] || fail "Actions is '$(value Actions)'"
[ "$(action_value Practice Exec)" = "$program --practice" ] ||
    fail "the Practice action runs '$(action_value Practice Exec)'"
[ "$(action_value Characters Exec)" = "$program --characters" ] ||
    fail "the Characters action runs '$(action_value Characters Exec)'"
[ "$(action_value Shapes Exec)" = "$program --shapes" ] ||
    fail "the Shapes action runs '$(action_value Shapes Exec)'"
[ "$(action_value Typing Exec)" = "$program --typing" ] ||
    fail "the Typing action runs '$(action_value Typing Exec)'"
[ "$(action_value Progress Exec)" = "$program --progress" ] ||
    fail "the Progress action runs '$(action_value Progress Exec)'"

icon="$(value Icon)"
[ "$icon" = "$id" ] || fail "Icon is '$icon', not the application's id"
icons="$prefix/share/icons/hicolor"
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in "${icon_sizes[@]}"; do
    png="$icons/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon $icon.png"
    # A PNG's header chunk holds its width and height as 4-byte big-endian numbers at byte 16.
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is $width x $height"
done

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo share/metainfo/$id.metainfo.xml"
# The tree's check also finds the desktop entry the metainfo launches; --strict fails on any
# finding above the pedantic ones.
appstreamcli validate-tree --no-net --strict "$root" || fail "the AppStream metainfo is not valid"

if [ -n "$icon_copy" ]; then
    mkdir -p "$(dirname "$icon_copy")"
    cp "$icons/48x48/apps/$icon.png" "$icon_copy"
    echo "the 48 px icon: $icon_copy"
fi
echo "desktop entry, icons and metainfo are complete"
