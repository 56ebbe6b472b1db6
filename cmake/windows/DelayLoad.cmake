# Windows libraries the program loads when it first calls them rather than at its start: under
# Wine each library loaded takes its share of the start-up and of the memory, and the drill's
# window needs none of these before its first frame (the progress window's drawing, the shell's
# folder lookup, COM for decoding a picture on a thread of its own).
#
# For each, a delay-import library is made at configure time with binutils' dlltool from the
# functions that MinGW-w64's import library names, as the target kestrova_delay_loaded_<name>.
# Linked before the default libraries, it takes the place of the import library; MinGW-w64's
# runtime holds the loader that resolves a function at its first call.
function(kestrova_delay_loaded_library name)
    set(target kestrova_delay_loaded_${name})
    if(TARGET ${target})
        return()
    endif()
    find_library(import_library_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
    execute_process(
        COMMAND ${CMAKE_NM} --extern-only --defined-only ${import_library_${name}}
        OUTPUT_VARIABLE symbols
        COMMAND_ERROR_IS_FATAL ANY)
    # An import library defines each function as a text symbol (its thunk) beside __imp_.
    string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z_][A-Za-z0-9_@]*" functions "${symbols}")
    list(TRANSFORM functions REPLACE "^[0-9a-f]+ T " "")
    list(REMOVE_DUPLICATES functions)
    set(folder ${PROJECT_BINARY_DIR}/delay-loaded)
    list(JOIN functions "\n" exports)
    file(WRITE ${folder}/${name}.def "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(
        COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${name}.def --dllname ${name}.dll
                --output-delaylib ${folder}/lib${name}-delayed.a
        COMMAND_ERROR_IS_FATAL ANY)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION ${folder}/lib${name}-delayed.a)
endfunction()

foreach(name gdiplus ole32 shell32)
    kestrova_delay_loaded_library(${name})
endforeach()
