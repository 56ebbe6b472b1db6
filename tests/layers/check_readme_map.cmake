# Checks that the folder map of README (the "- `folder/` — ..." lines under its heading "## Where
# each part lives") names exactly the folders that have a row in RULES (include_rules.txt), so
# the map cannot drift from the layers; says each folder missing or left over in one line.
#
#   cmake -DREADME=<file> -DRULES=<file> -P check_readme_map.cmake

cmake_minimum_required(VERSION 3.25)

set(map_heading "## Where each part lives")

file(STRINGS ${RULES} rule_lines)
set(rule_folders)
foreach(line IN LISTS rule_lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(line MATCHES "^[ \t]*([^: \t]+)[ \t]*:")
        list(APPEND rule_folders ${CMAKE_MATCH_1})
    endif()
endforeach()

file(STRINGS ${README} readme_lines)
set(map_folders)
set(in_map FALSE)
foreach(line IN LISTS readme_lines)
    if(line STREQUAL map_heading)
        set(in_map TRUE)
    elseif(line MATCHES "^## ")
        set(in_map FALSE)
    elseif(in_map AND line MATCHES "^- `([^`]+)/` ")
        list(APPEND map_folders ${CMAKE_MATCH_1})
    endif()
endforeach()

set(faults 0)
foreach(folder IN LISTS rule_folders)
    if(NOT folder IN_LIST map_folders)
        message("${README} has no line for ${folder}/, which has a row in the include rules: "
                "add \"- `${folder}/` — its part\" under \"${map_heading}\"")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()
foreach(folder IN LISTS map_folders)
    if(NOT folder IN_LIST rule_folders)
        message("${README} has a line for ${folder}/, which has no row in ${RULES}")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} folder(s) of the map disagree with ${RULES}")
endif()
