#!/usr/bin/env bash
# The program started where no display can be opened ends with a failure status of its own, not
# by a signal, and its last line on standard error says why. With no display named at all that
# line is all it writes; where a named display cannot be opened, Qt's own warnings come first.
#   no_display_test.sh PROGRAM CASE
# CASE: unset (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), x-server-gone (DISPLAY names a
# display no X server runs on), compositor-gone (WAYLAND_DISPLAY names a socket nobody serves).
set -uo pipefail
program=$1
case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first display number from 200 on that no X server holds.
free_display() {
    local number=200
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
        number=$((number + 1))
    done
    echo ":$number"
}

case "$case" in
unset)
    settings=()
    only_line=yes
    ;;
x-server-gone)
    settings=("DISPLAY=$(free_display)")
    only_line=no
    ;;
compositor-gone)
    settings=("WAYLAND_DISPLAY=kestrova-no-compositor" "XDG_RUNTIME_DIR=$work")
    only_line=no
    ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac

timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
    "$program" >"$work/stdout" 2>"$work/stderr"
status=$?

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
if [ "$status" -eq 124 ]; then
    fail "the program did not end within 20 s"
elif [ "$status" -ge 128 ]; then
    fail "the program was ended by signal $((status - 128))"
elif [ "$status" -eq 0 ]; then
    fail "the program reported success without a display"
fi
[ -s "$work/stdout" ] && fail "the program wrote to standard output"
lines=$(wc -l <"$work/stderr")
if [ "$only_line" = yes ] && [ "$lines" -ne 1 ]; then
    fail "standard error holds $lines lines, not one"
fi
tail -n 1 "$work/stderr" | grep -q '^kestrova: ' || fail "the last line on standard error is not the program's own"
grep -qw 'display' "$work/stderr" ||
    fail "standard error does not say that the display could not be opened"

echo "exit status $status; standard error:"
cat "$work/stderr"
exit $((failures > 0))
