#!/usr/bin/env bash
# Opens the drill's window.
set -euo pipefail
build_dir="$1"
exec "$build_dir/app/kestrova"
