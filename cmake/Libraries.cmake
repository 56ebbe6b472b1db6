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

# A program made of every object of library and only what it links: its link fails when the
# library needs a symbol from a project library it does not link. Built with the tests unless
# EXCLUDE_FROM_ALL; the name of the program is set in the variable named by RESULT.
function(kestrova_add_link_check library)
    cmake_parse_arguments(PARSE_ARGV 1 check "EXCLUDE_FROM_ALL" "RESULT" "")
    set(program ${library}_link_check)
    set(exclusion)
    if(check_EXCLUDE_FROM_ALL)
        set(exclusion EXCLUDE_FROM_ALL)
    endif()
    add_executable(${program} ${exclusion} ${PROJECT_SOURCE_DIR}/tests/layers/link_check_main.cpp)
    target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    get_target_property(provides_main ${library} KESTROVA_PROVIDES_MAIN)
    if(provides_main)
        target_compile_definitions(${program} PRIVATE KESTROVA_LIBRARY_PROVIDES_MAIN)
    endif()
    if(check_RESULT)
        set(${check_RESULT} ${program} PARENT_SCOPE)
    endif()
endfunction()

# The link check of every library of the project.
function(kestrova_add_link_checks)
    get_property(libraries GLOBAL PROPERTY KESTROVA_LIBRARIES)
    foreach(library IN LISTS libraries)
        kestrova_add_link_check(${library})
    endforeach()
endfunction()
