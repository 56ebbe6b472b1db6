#!/usr/bin/env bash
# Runs every benchmark of a built tree and prints one table of the figures, with the machine
# they ran on. The benchmarks' own reports go to a log next to them.
#   run.sh BUILD_DIR [WINDOWS_BUILD_DIR]
# With a Windows build (configured with benchmarks), its countdown pace and event costs run under
# Wine on a virtual display too, in the Linux build's Wine prefix for the benchmarks.
#
# Figures are only as good as the machine is quiet: the run waits (up to BENCH_WAIT_SECONDS,
# default 600) for the one-minute load average to fall to BENCH_MAX_LOAD (default 1.0), and
# says so when it never did.
set -euo pipefail

build_dir="$1"
windows_build_dir="${2:-}"
bench_dir="$build_dir/bench"
log="$bench_dir/bench.log"
max_load="${BENCH_MAX_LOAD:-1.0}"
wait_seconds="${BENCH_WAIT_SECONDS:-600}"
poll_seconds=15

load_average() { cut -d' ' -f1 /proc/loadavg; }
quiet_at() { awk -v load="$1" -v max="$max_load" 'BEGIN { exit !(load <= max) }'; }

waited=0
while ! quiet_at "$(load_average)" && [ "$waited" -lt "$wait_seconds" ]; do
    echo "Load average $(load_average) is above $max_load; waiting for a quieter machine..." >&2
    sleep "$poll_seconds"
    waited=$((waited + poll_seconds))
done
load_at_start="$(load_average)"

cpu_model="$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
memory_gib="$(awk '/^MemTotal:/ { printf "%.1f", $2 / 1048576 }' /proc/meminfo)"

: >"$log"
echo "| Figure | Measured | Goal | Met |"
echo "|---|---|---|---|"
status=0
for benchmark in countdown_pace_bench window_startup_bench timer_rearm_bench event_cost_bench \
    history/history_bench progress_window_bench practice_bench; do
    echo "== $benchmark" >>"$log"
    "$bench_dir/$benchmark" 2>>"$log" || status=1
done
if [ -n "$windows_build_dir" ]; then
    echo "== Windows countdown_pace_bench under Wine" >>"$log"
    prefix="$bench_dir/wine-prefix"
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96 -nolisten tcp" \
        "$(dirname "$0")/../tools/wine/run-under-wine.sh" "$prefix" --with-display \
        "$windows_build_dir/bench/countdown_pace_bench.exe" 2>>"$log" || status=1
    echo "== Windows event_cost_bench under Wine" >>"$log"
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96 -nolisten tcp" \
        "$(dirname "$0")/../tools/wine/run-under-wine.sh" "$prefix" --with-display \
        "$windows_build_dir/bench/event_cost_bench.exe" 2>>"$log" || status=1
    # Its Wine server, and the desktop it keeps, would outlive the virtual display.
    WINEPREFIX="$(realpath -m "$prefix")" wineserver -k || true
fi

echo
echo "Machine: $(nproc) processors, $cpu_model, $memory_gib GiB memory;" \
    "load average $load_at_start at the start, $(load_average) at the end."
if ! quiet_at "$load_at_start"; then
    echo "The machine was busy when the run started: the figures are noisy."
fi
echo "Each benchmark's own report: $log"
exit "$status"
