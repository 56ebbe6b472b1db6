#!/usr/bin/env bash
# The Windows installer and the portable zip, built by CPack into a folder of the tests' own and
# tried under Wine in a prefix of their own, made new for the installation; nothing is installed
# into the machine or its home.
#   check_installer.sh CASE WORK_DIR
# CASE: build, resources, install, start-menu, registry, version, window, uninstall, zip.
# The environment gives BUILD_TREE, SOURCE_TREE, KESTROVA_VERSION, PROGRAM_ICON and ZIP_PREFIX.
set -euo pipefail
case_name=$1
work=$2

wine_run=$SOURCE_TREE/tools/wine/run-under-wine.sh
xvfb=$SOURCE_TREE/tests/qt/xvfb.sh
packages=$work/packages
package_name=Kestrova-$KESTROVA_VERSION-win64
installer=$packages/$package_name.exe
zip=$packages/$package_name.zip
# The installation's own prefix; the zip's program runs in the build's (ZIP_PREFIX), where
# nothing is installed.
prefix=$work/wine-prefix
# The files CPack packed, as its install rules put them.
staged=$packages/_CPack_Packages/win64/NSIS/$package_name
# Where the installation step wrote down the prefix's folders.
folders=$work/folders

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrova'
vendor_key='HKCU\Software\The Kestrova developers'
machine_uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrova'
window_title='Velquist   Tarnwick'
shipped_files='LICENSE cangjie-table-copyright.txt debian-reference-copyright.txt kestrova.exe rime-essay-copyright.txt sqlite-copyright.txt ukai-copyright.txt ukai.ttc unihan-copyright.txt zlib-copyright.txt'
history_text='the learner history, planted before the installation'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

in_wine() {
    local wine_prefix=$1
    shift
    "$wine_run" "$wine_prefix" "$@" </dev/null
}

# A folder Wine knows by the name of its environment variable, as a Windows path.
windows_folder() {
    in_wine "$prefix" cmd /c echo "%$1%" | tr -d '\r'
}

unix_path() {
    in_wine "$prefix" winepath -u "$1" | tr -d '\r'
}

# The files of a folder, one line, sorted.
files_of() {
    (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
}

# Every file below a folder with the checksum of its contents, one a line.
contents_of() {
    (cd "$1" && find . -type f -exec md5sum {} + | LC_ALL=C sort -k 2)
}

# Whether the program opens its drill window on a virtual display: the window is looked up by its
# title, then the program is ended.
opens_window() {
    local wine_prefix=$1 program=$2
    display_state=$work/xvfb-$case_name
    "$xvfb" start "$display_state"
    trap '"$xvfb" stop "$display_state"' EXIT
    "$xvfb" run "$display_state" "$wine_run" "$wine_prefix" --with-display "$program" \
        </dev/null >"$work/$case_name-program.log" 2>&1 &
    local program_pid=$!
    local found=false
    for _ in $(seq 600); do
        if "$xvfb" run "$display_state" xwininfo -name "$window_title" >/dev/null 2>&1; then
            found=true
            break
        fi
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    $found || fail "$program opened no window \"$window_title\" within 60 s"
    echo "$program opened its window \"$window_title\""
}

answers_version() {
    local wine_prefix=$1 program=$2
    local answer
    answer=$(in_wine "$wine_prefix" "$program" --version | head -n 1 | tr -d '\r')
    [ "$answer" = "kestrova $KESTROVA_VERSION" ] ||
        fail "$program --version answered \"$answer\", not \"kestrova $KESTROVA_VERSION\""
    echo "$program --version: $answer"
}

# The sizes of the icons of an icon file or of a Windows program (read from a file: icotool reads
# the PNG of the largest size only from a file it can seek in).
icon_sizes() {
    local icon=$1
    if [[ $icon == *.exe ]]; then
        icon=$work/$case_name-$(basename "$1").ico
        wrestool -x --type=14 --output="$icon" "$1"
    fi
    icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' '
}

has_program_icon() {
    local expected
    expected=$(icon_sizes "$PROGRAM_ICON")
    [ "$expected" = "16 24 32 48 64 128 256 " ] || fail "the program's icon has the sizes $expected"
    [ "$(icon_sizes "$1")" = "$expected" ] ||
        fail "$1 has icons of the sizes $(icon_sizes "$1"), not those of the program: $expected"
}

# A value of the registry as `reg query` shows it: its type and data.
registry_value() {
    in_wine "$prefix" reg query "$1" /v "$2" | tr -d '\r' |
        sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p"
}

key_exists() {
    in_wine "$prefix" reg query "$1" >/dev/null 2>&1
}

load_folders() {
    [ -f "$folders" ] || fail "the installation did not run"
    # shellcheck source=/dev/null
    source "$folders"
}

case "$case_name" in
build)
    rm -rf "$packages"
    cpack -G "NSIS;ZIP" --config "$BUILD_TREE/CPackConfig.cmake" -B "$packages"
    for package in "$installer" "$zip"; do
        [ -f "$package" ] || fail "CPack did not write $package"
    done
    ls -l "$installer" "$zip"
    ;;
resources)
    # Started by a user without administrator rights, Windows asks for none.
    manifest=$(wrestool -x --raw --type=24 "$installer")
    grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
        fail "the installer's manifest asks for more than the user's rights: $manifest"
    has_program_icon "$installer"
    ;;
install)
    rm -rf "$prefix" "$prefix.lock" "$prefix.log" "$folders"
    in_wine "$prefix" "$installer" /S || fail "the silent installation failed ($?)"
    install_windows=$(windows_folder LOCALAPPDATA)'\Programs\Kestrova'
    {
        echo "install_windows='$install_windows'"
        echo "install_dir='$(unix_path "$install_windows")'"
        appdata=$(windows_folder APPDATA)
        echo "start_menu='$(unix_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs")'"
        echo "history_dir='$(unix_path "$appdata\\Kestrova")'"
        echo "program_files='$(unix_path "$(windows_folder ProgramFiles)")'"
    } >"$folders"
    load_folders
    installed=$(files_of "$install_dir")
    [ "$installed" = "LICENSE Uninstall.exe cangjie-table-copyright.txt debian-reference-copyright.txt kestrova.exe rime-essay-copyright.txt sqlite-copyright.txt ukai-copyright.txt ukai.ttc unihan-copyright.txt zlib-copyright.txt" ] ||
        fail "the installation folder holds: $installed"
    for file in $shipped_files; do
        cmp -s "$install_dir/$file" "$staged/$file" ||
            fail "the installed $file is not the packaged one"
    done
    has_program_icon "$install_dir/Uninstall.exe"
    ! key_exists "$machine_uninstall_key" || fail "the installation wrote the machine's registry"
    [ ! -e "$program_files/Kestrova" ] || fail "the installation wrote into $program_files"
    # The learner's history, which the uninstaller must leave.
    mkdir -p "$history_dir"
    echo "$history_text" >"$history_dir/history.sqlite"
    echo "Installed into $install_windows:"
    ls -l "$install_dir"
    ;;
start-menu)
    load_folders
    for shortcut in Kestrova Practice Characters Shapes Typing Progress Uninstall; do
        [ -f "$start_menu/Kestrova/$shortcut.lnk" ] || fail "no Start-menu shortcut $shortcut"
    done
    for shortcut in Kestrova Practice Characters Shapes Typing Progress; do
        grep -qaF "$install_windows\\kestrova.exe" "$start_menu/Kestrova/$shortcut.lnk" ||
            fail "the shortcut $shortcut does not start $install_windows\\kestrova.exe"
    done
    # The arguments are kept as UTF-16 text.
    LC_ALL=C grep -qaP -- '-\x00-\x00p\x00r\x00o\x00g\x00r\x00e\x00s\x00s' \
        "$start_menu/Kestrova/Progress.lnk" ||
        fail "the shortcut Progress does not open the progress window"
    LC_ALL=C grep -qaP -- '-\x00-\x00c\x00h\x00a\x00r\x00a\x00c\x00t\x00e\x00r\x00s' \
        "$start_menu/Kestrova/Characters.lnk" ||
        fail "the shortcut Characters does not open the characters drill"
    LC_ALL=C grep -qaP -- '-\x00-\x00t\x00y\x00p\x00i\x00n\x00g' \
        "$start_menu/Kestrova/Typing.lnk" ||
        fail "the shortcut Typing does not open the typing window"
    LC_ALL=C grep -qaP -- '-\x00-\x00p\x00r\x00a\x00c\x00t\x00i\x00c\x00e' \
        "$start_menu/Kestrova/Practice.lnk" ||
        fail "the shortcut Practice does not open the practice"
    LC_ALL=C grep -qaP -- '-\x00-\x00s\x00h\x00a\x00p\x00e\x00s' \
        "$start_menu/Kestrova/Shapes.lnk" ||
        fail "the shortcut Shapes does not open the shapes drill"
    grep -qaF "$install_windows\\Uninstall.exe" "$start_menu/Kestrova/Uninstall.lnk" ||
        fail "the shortcut Uninstall does not start $install_windows\\Uninstall.exe"
    ;;
registry)
    load_folders
    in_wine "$prefix" reg query "$uninstall_key" | tr -d '\r'
    while IFS='|' read -r name expected; do
        actual=$(registry_value "$uninstall_key" "$name")
        [ "$actual" = "$expected" ] || fail "$name is \"$actual\", not \"$expected\""
    done <<EOF
DisplayName|REG_SZ Kestrova
DisplayVersion|REG_SZ $KESTROVA_VERSION
Publisher|REG_SZ The Kestrova developers
DisplayIcon|REG_SZ $install_windows\\kestrova.exe
InstallLocation|REG_SZ $install_windows
UninstallString|REG_SZ "$install_windows\\Uninstall.exe"
QuietUninstallString|REG_SZ "$install_windows\\Uninstall.exe" /S
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EOF
    # The size, in KiB, is that of the installed files, within a KiB for each file's rounding.
    size=$(registry_value "$uninstall_key" EstimatedSize)
    [[ $size == "REG_DWORD 0x"* ]] || fail "EstimatedSize is \"$size\""
    kib=$((${size#REG_DWORD }))
    installed_kib=$((($(find "$install_dir" -type f -printf '%s+' | sed 's/+$//')) / 1024))
    ((kib >= installed_kib && kib <= installed_kib + 5)) ||
        fail "EstimatedSize is $kib KiB, the installed files $installed_kib KiB"
    ;;
version)
    load_folders
    answers_version "$prefix" "$install_windows\\kestrova.exe"
    ;;
window)
    load_folders
    opens_window "$prefix" "$install_windows\\kestrova.exe"
    ;;
uninstall)
    load_folders
    # The learner's history as the installed program left it (the window's case ran it, and it
    # keeps its history there), which the uninstaller must leave as it is.
    history_before=$(contents_of "$history_dir")
    [ -n "$history_before" ] || fail "no history to keep in $history_dir"
    # Run in place (_?=), the uninstaller is waited for; it leaves only itself, which Windows does
    # not let a running program delete, to the one who ran it.
    in_wine "$prefix" "$install_dir/Uninstall.exe" /S "_?=$install_windows" ||
        fail "the silent uninstallation failed ($?)"
    [ "$(files_of "$install_dir")" = Uninstall.exe ] ||
        fail "the uninstaller left in the installation folder: $(files_of "$install_dir")"
    rm "$install_dir/Uninstall.exe"
    rmdir "$install_dir"
    [ ! -e "$start_menu/Kestrova" ] || fail "the uninstaller left $start_menu/Kestrova"
    for key in "$uninstall_key" "$vendor_key"; do
        ! key_exists "$key" || fail "the uninstaller left the key $key"
    done
    [ "$(contents_of "$history_dir")" = "$history_before" ] ||
        fail "the uninstaller touched the learner's history"
    ;;
zip)
    unpacked=$work/unpacked
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    (cd "$unpacked" && cmake -E tar xf "$zip")
    expected=$package_name
    for file in $shipped_files; do
        expected+=" $package_name/$file"
    done
    [ "$(files_of "$unpacked")" = "$expected" ] || fail "the zip holds: $(files_of "$unpacked")"
    answers_version "$ZIP_PREFIX" "$unpacked/$package_name/kestrova.exe"
    opens_window "$ZIP_PREFIX" "$unpacked/$package_name/kestrova.exe"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
