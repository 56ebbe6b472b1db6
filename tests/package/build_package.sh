#!/usr/bin/env bash
# Builds the Debian package of a build with CPack into a folder of its own, emptied first, and
# checks that it holds the one package.
#
#     build_package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build_dir="$1"
package_dir="$2"

rm -rf "$package_dir"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$package_dir"
packages=("$package_dir"/kestrova_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || {
    echo "FAIL: CPack did not write one kestrova_*.deb" >&2
    exit 1
}
ls -l "${packages[0]}"
