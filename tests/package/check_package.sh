#!/usr/bin/env bash
# Checks the Debian package that build_package.sh wrote, taken apart in a temporary folder:
# nothing is installed into the machine.
#
#     check_package.sh CASE PACKAGE_DIR
# CASE: files, control, lintian, desktop-files, program, first-question. The environment gives
# KESTROVA_VERSION, and BUILD_TREE and SOURCE_TREE (files), SCREENSHOTS (desktop-files,
# first-question), FIRST_QUESTION (first-question: the program that watches for it).
set -uo pipefail
case=$1
package_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

package=$(echo "$package_dir"/kestrova_*.deb)
[ -f "$package" ] || {
    echo "FAIL: no package in $package_dir" >&2
    exit 1
}
root="$work/root"
dpkg-deb -x "$package" "$root" || exit 1
program="$root/usr/bin/kestrova"

# Every file the package installs, and nothing else.
check_files() {
    local expected=(
        ./usr/bin/kestrova
        ./usr/share/applications/org.kestrova.Kestrova.desktop
        ./usr/share/doc/kestrova/changelog.gz
        ./usr/share/doc/kestrova/copyright
        ./usr/share/icons/hicolor/scalable/apps/org.kestrova.Kestrova.svg
        ./usr/share/man/man1/kestrova.1.gz
        ./usr/share/metainfo/org.kestrova.Kestrova.metainfo.xml
    )
    local size
    for size in 16 22 24 32 48 64 128 256; do
        expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.kestrova.Kestrova.png")
    done
    # dpkg-deb lists "permissions owner size date time path"; everything but folders.
    dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/files"
    printf '%s\n' "${expected[@]}" | sort >"$work/expected"
    diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above"
    # Nothing of the build: no file, the program's run path included, names the build or the
    # source tree.
    local tree
    for tree in "$BUILD_TREE" "$SOURCE_TREE"; do
        grep -rlF -- "$tree" "$root" && fail "the files above name $tree"
    done
    zcat "$root/usr/share/man/man1/kestrova.1.gz" | grep -F -- "$BUILD_TREE" && fail "the manual page names $BUILD_TREE"
    readelf -d "$program" | grep -E 'RPATH|RUNPATH' && fail "the program carries a library search path"
    dpkg-deb -c "$package" | awk '$2 != "root/root"' | grep . && fail "files above are not owned by root"
}

# The control data: the package's name, version, section and what it needs at run time.
check_control() {
    local field
    field() { dpkg-deb -f "$package" "$1"; }
    [ "$(field Package)" = kestrova ] || fail "Package is '$(field Package)'"
    [ "$(field Version)" = "$KESTROVA_VERSION" ] || fail "Version is '$(field Version)'"
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
    [ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
    [ -n "$(field Maintainer)" ] || fail "no Maintainer"
    # The packages opened at run time by name, and the libraries linked as dpkg-shlibdeps found.
    local depends needed
    depends=", $(field Depends),"
    echo "Depends: $(field Depends)"
    for needed in fonts-arphic-ukai fonts-liberation2 fonts-dejavu-core sound-theme-freedesktop \
        libqt6widgets6 libqt6gui6 libqt6core6 libcanberra0 libc6; do
        [[ "$depends" =~ ,\ $needed[\ ,] ]] || fail "Depends does not name $needed"
    done
    # The changelog's newest entry and the metainfo's newest release are this version.
    local logged released
    logged=$(zcat "$root/usr/share/doc/kestrova/changelog.gz" | dpkg-parsechangelog -l - -S Version)
    [ "$logged" = "$KESTROVA_VERSION" ] || fail "the changelog's newest entry is $logged"
    released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
        "$root/usr/share/metainfo/org.kestrova.Kestrova.metainfo.xml" | head -n 1)
    [ "$released" = "$KESTROVA_VERSION" ] || fail "the metainfo's newest release is $released"
}

check_lintian() {
    lintian --display-info --fail-on error,warning "$package" || fail "lintian reports an error or a warning"
}

check_desktop_files() {
    "$(dirname "$0")/check_desktop_files.sh" "$root" usr "$SCREENSHOTS/icon-48.png" ||
        fail "the desktop files are not complete"
}

# The extracted program answers its command line, and opens the drill's window on the offscreen
# platform: it stays up, silent, past the time its first question opens, until it is ended.
check_program() {
    local version
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version | head -n 1)
    [ "$version" = "kestrova $KESTROVA_VERSION" ] || fail "--version says '$version'"
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q '^Usage: kestrova' ||
        fail "--help shows no usage"

    mkdir -m 700 "$work/runtime"
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$program" 2>"$work/stderr" &
    local pid=$!
    sleep "$first_question_due"
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid"
    else
        wait "$pid"
        fail "the program ended by itself with status $? before its first question"
    fi
    [ -s "$work/stderr" ] && fail "the program wrote to standard error"
    cat "$work/stderr"
}

# The extracted program on a virtual display of its own, watched until its first question.
check_first_question() {
    "$FIRST_QUESTION" "$program" "$SCREENSHOTS/first-question.png" ||
        fail "the window did not reach its first question"
}

# The first question opens about 2.8 s after start.
first_question_due=5

case "$case" in
files) check_files ;;
control) check_control ;;
lintian) check_lintian ;;
desktop-files) check_desktop_files ;;
program) check_program ;;
first-question) check_first_question ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
exit $((failures > 0))
