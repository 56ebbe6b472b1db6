#!/usr/bin/env bash
# Opens the drill's window. Where there is no display, runs it on a virtual X display instead and
# plays a short demonstration through real key events, saving a screenshot of each step.
set -euo pipefail
build_dir="$1"
program="$build_dir/app/kestrova"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): running Kestrova on a virtual display (Xvfb) with a short demonstration."
exec "$build_dir/tools/drill_screen/kestrova-demo" "$program" "$build_dir/screenshots"
