# The list of the players (players/players.txt), read once for the whole build:
#   SUITE_PLAYERS          the names: Brindel ...
#   SUITE_PLAYER_PROGRAMS  the programs: brindel ...
#   SUITE_PLAYER_FOLDERS   their folders under players/: linking ...
#   SUITE_PLAYER_LIBS      the players' window libraries: brindel_lib ...
#   SUITE_PLAYER_CORES     the players' Qt-Core-only libraries: brindel_core ...
# and the header suiteplayers.h (target suite_player_list) that gives C++ the same
# list as SUITE_PLAYERS(X): X(Class, Exercise, "program", "FOLDER_VARIABLE") each.
set(SUITE_PLAYERS_FILE ${CMAKE_CURRENT_LIST_DIR}/players.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SUITE_PLAYERS_FILE})
file(STRINGS ${SUITE_PLAYERS_FILE} suite_player_lines REGEX "^[A-Za-z]")

set(SUITE_PLAYERS)
set(SUITE_PLAYER_PROGRAMS)
set(SUITE_PLAYER_FOLDERS)
set(SUITE_PLAYER_LIBS)
set(SUITE_PLAYER_CORES)
set(suite_player_entries)
set(suite_player_includes)
set(suite_exercise_includes)
foreach(line ${suite_player_lines})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 folder)
  list(GET fields 2 exercise)
  string(TOLOWER ${name} program)
  string(TOUPPER ${name} upper)
  string(TOLOWER ${exercise} exercise_header)
  list(APPEND SUITE_PLAYERS ${name})
  list(APPEND SUITE_PLAYER_PROGRAMS ${program})
  list(APPEND SUITE_PLAYER_FOLDERS ${folder})
  list(APPEND SUITE_PLAYER_LIBS ${program}_lib)
  list(APPEND SUITE_PLAYER_CORES ${program}_core)
  string(APPEND suite_player_entries "    X(${name}, ${exercise}, \"${program}\", \"${upper}_DIR\") \\\n")
  string(APPEND suite_player_includes "#include \"${program}.h\"\n")
  string(APPEND suite_exercise_includes "#include \"${exercise_header}.h\"\n")
endforeach()

set(suite_generated ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${suite_generated}/suiteplayers.h CONTENT
"#pragma once

// The players of the suite, written by the build from players/players.txt.
// SUITE_PLAYERS(X) is X(Class, Exercise, \"program\", \"FOLDER_VARIABLE\") for each
// player, in the list's order.
#define SUITE_PLAYERS(X) \\
${suite_player_entries}
")
file(CONFIGURE OUTPUT ${suite_generated}/suiteplayerwindows.h CONTENT
"#pragma once

// The window class of every player of players/players.txt.
#include \"suiteplayers.h\"

${suite_player_includes}")
file(CONFIGURE OUTPUT ${suite_generated}/suiteexercises.h CONTENT
"#pragma once

// The exercise type of every player of players/players.txt.
#include \"suiteplayers.h\"

${suite_exercise_includes}")
add_library(suite_player_list INTERFACE)
target_include_directories(suite_player_list INTERFACE ${suite_generated})

# suite_player(<Name> CORE <sources> WINDOW <sources>): a player's Qt-Core-only
# library of its reader, model and scoring (<program>_core), its window library
# (<program>_lib) and its program from main.cpp.
function(suite_player name)
  cmake_parse_arguments(ARG "" "" "CORE;WINDOW" ${ARGN})
  string(TOLOWER ${name} program)
  add_library(${program}_core STATIC ${ARG_CORE})
  target_include_directories(${program}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${program}_core PUBLIC player_core)
  add_library(${program}_lib STATIC ${ARG_WINDOW})
  target_link_libraries(${program}_lib PUBLIC ${program}_core player_frame)
  suite_program(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${program}_lib)
endfunction()
