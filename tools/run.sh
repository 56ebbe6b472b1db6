#!/usr/bin/env bash
# Opens the drill's window. Where there is no display, runs it on a virtual X display instead and
# plays a short demonstration through real key events, then a drill typed through to graduation,
# saving a screenshot of each step.
set -euo pipefail
build_dir="$1"
program="$build_dir/app/kestrova"

# The program's own rule decides (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM).
if "$build_dir/app/kestrova-has-display"; then
    exec "$program"
fi

echo "No display here (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM name none): running Kestrova on a virtual display (Xvfb) with a short demonstration, then a drill typed through to graduation (about a minute)."
exec "$build_dir/tools/drill_screen/kestrova-demo" "$program" "$build_dir/screenshots"
