#!/usr/bin/env bash
# Installs the build into an empty folder and checks what the application menu and the software
# centre need there.
#
#     check_install.sh BUILD_DIR FOLDER
set -euo pipefail
build_dir="$1"
folder="$2"

rm -rf "$folder"
cmake --install "$build_dir" --prefix "$folder/usr" >/dev/null
exec "$(dirname "$0")/../package/check_desktop_files.sh" "$folder" usr
