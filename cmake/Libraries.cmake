# Every library of the project is made with kestrova_add_library. Its headers are included by
# the path from the project's root ("ui/label.h"), by the targets that link it; and it is linked
# on its own with every object it holds, against only what it links (tests/layers), so a library
# that needs a symbol from one it does not link fails the build.
#
#   kestrova_add_library(name [PROVIDES_MAIN] sources...)
#
# PROVIDES_MAIN marks a library that holds a program's main function.
function(kestrova_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 library "PROVIDES_MAIN" "" "")
    add_library(${name} STATIC ${library_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY KESTROVA_LIBRARIES ${name})
    if(library_PROVIDES_MAIN)
        set_property(TARGET ${name} PROPERTY KESTROVA_PROVIDES_MAIN TRUE)
    endif()
endfunction()
