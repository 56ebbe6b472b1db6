#!/usr/bin/env bash
# Makes SQLite's amalgamation (sqlite3.c, sqlite3.h) from Debian's own sqlite3 source package,
# for the builds that have no system SQLite to link (Windows), and puts it with SQLite's notice
# into OUTPUT_DIR.
#   sqlite-amalgamation.sh OUTPUT_DIR
# The source is fetched with apt-get through a source list of this script's own in a temporary
# folder, made from the machine's configured Debian sources (their archives and keys, as
# deb-src), so that apt checks the signatures and hashes and the machine's apt configuration is
# never changed.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTPUT_DIR" >&2
    exit 2
fi
output=$(realpath -m "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-sqlite-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial" "$work/source"
: >"$work/sources.list"

# Every enabled entry of type deb in a deb822 file, as the same entry of type deb-src.
deb822_as_source() {
    awk '
        function flush() {
            if (entry != "" && binary && enabled) printf "%s\n", entry
            entry = ""; binary = 0; enabled = 1
        }
        BEGIN { enabled = 1 }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        tolower($1) == "types:" {
            for (i = 2; i <= NF; ++i) if ($i == "deb") binary = 1
            entry = entry "Types: deb-src\n"
            next
        }
        tolower($1) == "enabled:" { if (tolower($2) == "no") enabled = 0 }
        { entry = entry $0 "\n" }
        END { flush() }
    ' "$1"
}

# Every entry of type deb in a one-line list, as the same entry of type deb-src.
one_line_as_source() {
    sed -n -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$1"
}

shopt -s nullglob
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && one_line_as_source "$list" >>"$work/sources.list"
done
for list in /etc/apt/sources.list.d/*.sources; do
    deb822_as_source "$list" >>"$work/sources.list.d/kestrova.sources"
done

apt_options=(
    -o "Dir::Etc::SourceList=$work/sources.list"
    -o "Dir::Etc::SourceParts=$work/sources.list.d"
    -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache=$work/cache"
)
echo "Fetching Debian's sqlite3 source package" >&2
apt-get "${apt_options[@]}" -qq update
(cd "$work/source" && apt-get "${apt_options[@]}" -qq source sqlite3 >/dev/null)

tree=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)
if [ -z "$tree" ]; then
    echo "$0: apt-get source sqlite3 unpacked no source tree" >&2
    exit 1
fi
echo "Making the amalgamation in $(basename "$tree")" >&2
# A make of its own, not a job of the build that runs this script.
(cd "$tree" && ./configure --quiet >/dev/null &&
    env -u MAKEFLAGS -u MFLAGS make -s sqlite3.c >/dev/null)

mkdir -p "$output"
cp "$tree/sqlite3.c" "$tree/sqlite3.h" "$output/"
# SQLite is in the public domain; its notice, as Debian's copyright file gives it.
cp "$tree/debian/copyright" "$output/SQLITE-COPYRIGHT"
