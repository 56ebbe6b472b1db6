# The Windows packages of the program's install rules (app/windows_program.cmake), both written
# by `cpack` in the build folder (the Makefile's `make windows`):
#   Kestrova-<version>-win64.exe  the installer, for the current user alone and without
#                                 administrator rights, into %LOCALAPPDATA%\Programs\Kestrova
#   Kestrova-<version>-win64.zip  the same files in one folder, to run from wherever it is unpacked
add_custom_target(kestrova_package_contents DEPENDS kestrova)

set(CPACK_GENERATOR "NSIS;ZIP")
# The settings reach CPack as written here, backslashes and quotes of NSIS included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Kestrova)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kestrova)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kestrova)

# The installer's script is CPack's own, changed for a per-user install (NSIS.template.in here).
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
set(CPACK_NSIS_PACKAGE_NAME Kestrova)
set(CPACK_NSIS_DISPLAY_NAME Kestrova)
set(CPACK_NSIS_MUI_ICON ${KESTROVA_ICON})
set(CPACK_NSIS_MUI_UNIICON ${KESTROVA_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME kestrova.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# An older installation is removed first, silently where the installer runs silently.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# A shortcut in the program's Start-menu folder to kestrova.exe with the given arguments, made by
# the installer and removed by the uninstaller.
function(kestrova_start_menu_shortcut name arguments)
    set(shortcut "$SMPROGRAMS\\$STARTMENU_FOLDER\\${name}.lnk")
    set(create "CreateShortCut \"${shortcut}\" \"$INSTDIR\\kestrova.exe\" \"${arguments}\"")
    set(CPACK_NSIS_CREATE_ICONS_EXTRA "${CPACK_NSIS_CREATE_ICONS_EXTRA}\n  ${create}" PARENT_SCOPE)
    set(CPACK_NSIS_DELETE_ICONS_EXTRA
        "${CPACK_NSIS_DELETE_ICONS_EXTRA}\n  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${name}.lnk\""
        PARENT_SCOPE)
endfunction()
kestrova_start_menu_shortcut(Kestrova "")
kestrova_start_menu_shortcut(Practice "--practice")
kestrova_start_menu_shortcut(Characters "--characters")
kestrova_start_menu_shortcut(Shapes "--shapes")
kestrova_start_menu_shortcut(Typing "--typing")
kestrova_start_menu_shortcut(Progress "--progress")
