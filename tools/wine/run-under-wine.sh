#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the build's own, so that nothing of Wine's is
# written into the user's home.
#   run-under-wine.sh PREFIX [--with-display] PROGRAM.exe [ARGUMENTS...]
# The prefix is made on first use, once, however many runs start at the same time (under a lock
# that nothing started here keeps open). Programs run without a display unless --with-display
# keeps the caller's DISPLAY.
set -euo pipefail
prefix=$(realpath -m "$1")
shift
keep_display=false
if [ "${1:-}" = --with-display ]; then
    keep_display=true
    shift
fi

export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No menu entries or file associations in the home, and no prompts to fetch Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if ! $keep_display; then
    unset DISPLAY WAYLAND_DISPLAY
fi

# One wine server serves every program of a run: started here, under the lock, so that two runs
# never start one each, with its output closed so that it holds none of the caller's pipes open
# (a test runner would wait for them), and kept 20 s after its last program, so that the next one
# of a run does not meet a server that is just shutting down.
# True when it started a new server, false when one was running.
start_server() {
    wineserver --persistent=20 </dev/null >/dev/null 2>&1 9>&-
}

mkdir -p "$(dirname "$prefix")"
(
    flock 9
    if [ ! -f "$prefix/.made" ]; then
        rm -rf "$prefix"
        if ! env -u DISPLAY -u WAYLAND_DISPLAY wineboot --init </dev/null >"$prefix.log" 2>&1 9>&- ||
            ! wineserver --wait; then
            echo "Wine could not make its prefix $prefix (its output: $prefix.log)" >&2
            exit 1
        fi
        touch "$prefix/.made"
    fi
    # Wine's desktop, started by the first program of a server, keeps the display it was started
    # with: a program with the display in a prefix whose server runs for another display, or for
    # none, would open its window on no screen. The server of such a run is ended first; the
    # display a server serves is noted beside the prefix when it starts.
    wanted=none
    if $keep_display; then
        wanted=display:${DISPLAY:-}
    fi
    server_display="$prefix.server-display"
    if start_server; then
        echo "$wanted" >"$server_display"
    elif $keep_display && [ "$(cat "$server_display" 2>/dev/null)" != "$wanted" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        start_server || true
        echo "$wanted" >"$server_display"
    fi
) 9>"$prefix.lock"

# A program with the display is the caller's to watch and end: it runs as this process.
if $keep_display; then
    exec wine "$@"
fi
# Without it, the output goes through files of its own: Wine's background services, which the
# first program of a server starts and which outlive it, inherit that program's output, and a
# test runner reading a pipe would wait for them to end.
output=$(mktemp "$prefix.out.XXXXXX")
errors=$(mktemp "$prefix.err.XXXXXX")
trap 'rm -f "$output" "$errors"' EXIT
status=0
wine "$@" </dev/null >"$output" 2>"$errors" || status=$?
cat "$output"
cat "$errors" >&2
exit "$status"
