#!/usr/bin/env bash
# The program's command line, answered with no display at all: --help and --version print and
# succeed, anything else it does not know is one line of error, the usage, and a failure status
# (2 for a focus that names no radical).
#   command_line_test.sh PROGRAM VERSION CASE
# COMMAND_LINE_TIMEOUT (20 s unless set) bounds the program's run.
set -uo pipefail
program=$1
version=$2
case=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "$case" in
help) arguments=(--help) ;;
short-help) arguments=(-h) ;;
version) arguments=(--version) ;;
unknown-option) arguments=(--bogus) error="Unknown option '--bogus'." ;;
unknown-short-option) arguments=(-x) error="Unknown option '-x'." ;;
stray-argument) arguments=(lesson.txt) error="unexpected argument 'lesson.txt'" ;;
grade-without-characters) arguments=(--grade 2) error="'--grade' is an option of '--characters'." ;;
focus-of-no-radical) arguments=(--practice --focus 我) error="Invalid focus '我': radicals or their letters, such as 心尸山 or psu." status_wanted=2 ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac

timeout "${COMMAND_LINE_TIMEOUT:-20}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" "${arguments[@]}" >"$work/stdout" 2>"$work/stderr"
status=$?

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
usage_line="Usage: kestrova [options]"
if [ "$status" -eq 124 ] || [ "$status" -ge 128 ]; then
    fail "the program did not end by itself (status $status)"
elif [ -z "${error:-}" ]; then
    [ "$status" -eq 0 ] || fail "status $status, not 0"
    [ -s "$work/stderr" ] && fail "the program wrote to standard error"
    case "$case" in
    version)
        [ "$(head -n 1 "$work/stdout")" = "kestrova $version" ] || fail "the first line is not 'kestrova $version'"
        grep -q 'GPL-3.0-or-later' "$work/stdout" || fail "the version does not name the licence"
        ;;
    *)
        [ "$(head -n 1 "$work/stdout")" = "$usage_line" ] || fail "the help does not begin with '$usage_line'"
        grep -q -- '-h, --help' "$work/stdout" || fail "the help does not list --help"
        grep -q -- '-v, --version' "$work/stdout" || fail "the help does not list --version"
        grep -q -- '--progress' "$work/stdout" || fail "the help does not list --progress"
        grep -q -- '--characters' "$work/stdout" || fail "the help does not list --characters"
        ;;
    esac
else
    if [ -n "${status_wanted:-}" ]; then
        [ "$status" -eq "$status_wanted" ] || fail "status $status, not $status_wanted"
    else
        [ "$status" -ne 0 ] || fail "the program reported success"
    fi
    [ -s "$work/stdout" ] && fail "the program wrote to standard output"
    [ "$(sed -n 1p "$work/stderr")" = "kestrova: $error" ] || fail "the first line is not 'kestrova: $error'"
    [ "$(sed -n 2p "$work/stderr")" = "$usage_line" ] || fail "the usage does not follow the error line"
fi

echo "exit status $status; standard output:"
cat "$work/stdout"
echo "standard error:"
cat "$work/stderr"
exit $((failures > 0))
