#!/usr/bin/env bash
# A virtual X server for the real-window tests.
#   xvfb.sh start DIR          starts Xvfb on a free display number; DIR keeps its number and pid
#   xvfb.sh run DIR COMMAND... runs the command on that display
#   xvfb.sh stop DIR           stops the server that "start" left in DIR
set -euo pipefail
action=$1
state=$2
shift 2

case "$action" in
start)
    mkdir -p "$state"
    rm -f "$state/display" "$state/pid"
    # Xvfb picks a free display number itself and writes it to descriptor 3 once it is ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$state/display" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    for _ in $(seq 100); do
        if grep -q '^[0-9][0-9]*$' "$state/display" 2>/dev/null; then
            exit 0
        fi
        if ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    echo "Xvfb did not start:" >&2
    cat "$state/xvfb.log" >&2
    exit 1
    ;;
run)
    DISPLAY=":$(cat "$state/display")" exec "$@"
    ;;
stop)
    if [ -f "$state/pid" ]; then
        pid=$(cat "$state/pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        rm -f "$state/pid" "$state/display"
    fi
    ;;
*)
    echo "usage: xvfb.sh start|run|stop DIR [COMMAND...]" >&2
    exit 2
    ;;
esac
