# SQLite for the history, as the target kestrova_sqlite. On Linux the system's, through
# pkg-config. On Windows there is none to link: SQLite is compiled from the amalgamation made
# from Debian's own source package (tools/sqlite-amalgamation.sh), fetched once into the build
# folder and kept there.
if(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SQLite3 REQUIRED IMPORTED_TARGET sqlite3)
    add_library(kestrova_sqlite INTERFACE)
    target_link_libraries(kestrova_sqlite INTERFACE PkgConfig::SQLite3)
    return()
endif()

enable_language(C)
set(KESTROVA_SQLITE_DIR ${PROJECT_BINARY_DIR}/sqlite)
set(KESTROVA_SQLITE_NOTICE ${KESTROVA_SQLITE_DIR}/SQLITE-COPYRIGHT)
add_custom_command(
    OUTPUT ${KESTROVA_SQLITE_DIR}/sqlite3.c ${KESTROVA_SQLITE_DIR}/sqlite3.h
           ${KESTROVA_SQLITE_NOTICE}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/sqlite-amalgamation.sh ${KESTROVA_SQLITE_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/sqlite-amalgamation.sh
    COMMENT "Making SQLite's amalgamation from Debian's sqlite3 source package"
    VERBATIM)
add_library(kestrova_sqlite STATIC ${KESTROVA_SQLITE_DIR}/sqlite3.c ${KESTROVA_SQLITE_DIR}/sqlite3.h)
target_include_directories(kestrova_sqlite SYSTEM PUBLIC ${KESTROVA_SQLITE_DIR})
# The options of Debian's own build that change what a program sees: connections usable from
# any thread, deleted content overwritten, no lookaside memory (as the Linux library). Loading
# extensions is left out: the program loads none.
target_compile_definitions(kestrova_sqlite PRIVATE
    SQLITE_THREADSAFE=1
    SQLITE_SECURE_DELETE
    SQLITE_OMIT_LOOKASIDE=1
    SQLITE_USE_URI=1
    SQLITE_MAX_SCHEMA_RETRY=25
    SQLITE_LIKE_DOESNT_MATCH_BLOBS
    SQLITE_OMIT_LOAD_EXTENSION)
# SQLite's own source, not the project's: its warnings are not ours to fix. Built for size:
# Wine reads a program's whole image into memory, and the history writes a few rows a second.
target_compile_options(kestrova_sqlite PRIVATE -w -Os)
