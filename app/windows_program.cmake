# The program on Windows: one GUI executable at the top of the build folder, with its icon,
# manifest, version and pictures as resources, and beside it the Kai face it loads where
# Windows has none.
enable_language(RC)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

# The icon at the sizes Windows shows it at, the largest kept as PNG inside the icon file.
set(kestrova_icon ${CMAKE_CURRENT_BINARY_DIR}/kestrova.ico)
set(icon_source ${PROJECT_SOURCE_DIR}/assets/desktop/org.kestrova.Kestrova.svg)
set(icon_pictures)
set(icon_arguments)
foreach(size 16 24 32 48 64 128 256)
    set(picture ${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${picture} ${icon_source}
        DEPENDS ${icon_source}
        VERBATIM)
    list(APPEND icon_pictures ${picture})
    if(size EQUAL 256)
        list(APPEND icon_arguments --raw=${picture})
    else()
        list(APPEND icon_arguments ${picture})
    endif()
endforeach()
add_custom_command(OUTPUT ${kestrova_icon}
    COMMAND ${ICOTOOL} --create --output=${kestrova_icon} ${icon_arguments}
    DEPENDS ${icon_pictures}
    COMMENT "Making the program's icon"
    VERBATIM)
# The installer and its uninstaller show it too (cmake/windows/Packaging.cmake).
set(KESTROVA_ICON ${kestrova_icon} PARENT_SCOPE)

set(kestrova_manifest ${CMAKE_CURRENT_BINARY_DIR}/kestrova.manifest)
configure_file(kestrova.manifest.in ${kestrova_manifest} @ONLY)
configure_file(kestrova.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kestrova.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kestrova.rc PROPERTIES
    OBJECT_DEPENDS "${kestrova_icon};${kestrova_manifest};${PROJECT_SOURCE_DIR}/assets/decoration.png")

# The Traditional Chinese Kai face (AR PL UKai TW, Debian's fonts-arphic-ukai) and its licence.
set(KESTROVA_KAI_FONT /usr/share/fonts/truetype/arphic/ukai.ttc CACHE FILEPATH
    "The Kai face copied beside the Windows program")
set(KESTROVA_KAI_FONT_COPYRIGHT /usr/share/doc/fonts-arphic-ukai/copyright CACHE FILEPATH
    "The copyright and licence of that face")
set(beside_program ${CMAKE_BINARY_DIR}/ukai.ttc ${CMAKE_BINARY_DIR}/ukai-copyright.txt)
add_custom_command(OUTPUT ${beside_program}
    COMMAND ${CMAKE_COMMAND} -E copy ${KESTROVA_KAI_FONT} ${CMAKE_BINARY_DIR}/ukai.ttc
    COMMAND ${CMAKE_COMMAND} -E copy ${KESTROVA_KAI_FONT_COPYRIGHT}
            ${CMAKE_BINARY_DIR}/ukai-copyright.txt
    DEPENDS ${KESTROVA_KAI_FONT} ${KESTROVA_KAI_FONT_COPYRIGHT}
    COMMENT "Copying the Kai face beside the program"
    VERBATIM)
add_custom_target(kestrova_beside_program DEPENDS ${beside_program})

add_executable(kestrova WIN32
    windows_main.cpp windows_console.cpp windows_utf8.cpp ${CMAKE_CURRENT_BINARY_DIR}/kestrova.rc)
target_link_libraries(kestrova PRIVATE
    kestrova_command_line kestrova_drill_program kestrova_win32 kestrova_history_export)
# --progress: the progress window.
target_sources(kestrova PRIVATE windows_progress_program.cpp)
target_link_libraries(kestrova PRIVATE kestrova_progress_reading kestrova_progress_win32)
# --card: the reference card, its PNG painted with GDI and encoded with zlib, linked in
# statically so that nothing more ships beside the program.
find_library(KESTROVA_STATIC_ZLIB NAMES libz.a REQUIRED)
target_sources(kestrova PRIVATE windows_card_png.cpp png_encoding.cpp)
target_link_libraries(kestrova PRIVATE kestrova_card_file ${KESTROVA_STATIC_ZLIB})
# The shipped program carries no symbols.
target_link_options(kestrova PRIVATE -municode $<$<CONFIG:Release>:-s>)
set_target_properties(kestrova PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(kestrova kestrova_beside_program)

# What the installer and the zip hold: the program, the face beside it, and the licences of
# everything shipped, all in one folder.
set(kestrova_licences ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/ukai-copyright.txt)
install(TARGETS kestrova RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/ukai.ttc ${kestrova_licences} DESTINATION .)
# SQLite's public-domain notice, from the source package it was built from.
install(FILES ${KESTROVA_SQLITE_NOTICE} DESTINATION . RENAME sqlite-copyright.txt)
# zlib's licence, from the package of the library linked in for the card's PNG.
set(KESTROVA_ZLIB_COPYRIGHT /usr/share/doc/libz-mingw-w64-dev/copyright CACHE FILEPATH
    "The copyright and licence of the zlib linked into the Windows program")
install(FILES ${KESTROVA_ZLIB_COPYRIGHT} DESTINATION . RENAME zlib-copyright.txt)
# The licences of the character table's sources, from their Debian packages.
install(FILES ${KESTROVA_CANGJIE_DATABASE_COPYRIGHT} DESTINATION . RENAME cangjie-table-copyright.txt)
install(FILES ${KESTROVA_UNIHAN_COPYRIGHT} DESTINATION . RENAME unihan-copyright.txt)
# And those of the typing texts' sources.
install(FILES ${KESTROVA_ESSAY_COPYRIGHT} DESTINATION . RENAME rime-essay-copyright.txt)
install(FILES ${KESTROVA_DEBIAN_REFERENCE_COPYRIGHT} DESTINATION .
        RENAME debian-reference-copyright.txt)
