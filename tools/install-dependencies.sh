#!/usr/bin/env bash
# Installs the Debian packages Kestrova needs to build, run and test, only those missing.
# With `windows`, also those of the Windows build and of its tests under Wine.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev strace
    libcanberra-dev sound-theme-freedesktop
    libsqlite3-dev
    python3 libcangjie2-data unicode-data rime-essay debian-reference-zh-tw
    fonts-arphic-ukai fonts-liberation2 fonts-dejavu-core libfontconfig-dev
    xvfb xauth x11-utils libx11-dev libxtst-dev
    weston qt6-wayland
    desktop-file-utils
    dpkg-dev lintian appstream help2man librsvg2-bin
)
# tcl makes SQLite's amalgamation from its source package (tools/sqlite-amalgamation.sh);
# libz-mingw-w64-dev encodes the card's PNG (kestrova --card), linked in statically.
windows_packages=(
    g++-mingw-w64-x86-64-posix
    libz-mingw-w64-dev
    googletest
    wine wine64
    icoutils
    tcl
    nsis
    openbox
)
if [ "${1:-}" = windows ]; then
    packages+=("${windows_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
