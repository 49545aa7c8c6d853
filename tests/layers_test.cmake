# The layers' check (cmake/layers.cmake): the tree as it is passes, and a
# small tree of its own with includes that break the rules, written here the
# ways the compiler still finds them, fails with one line for each.
#   cmake -DVELKOR_ROOT=<source tree> -DWORK=<scratch folder> -P layers_test.cmake
cmake_minimum_required(VERSION 3.25)
set(checker ${CMAKE_CURRENT_LIST_DIR}/../cmake/layers.cmake)

function(check root)
  execute_process(COMMAND ${CMAKE_COMMAND} -DVELKOR_ROOT=${root} -P ${checker} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${root}: exit ${rc}\n${out}")
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

check(${VELKOR_ROOT})
if(NOT rc EQUAL 0 OR out MATCHES "breaks the layers")
  message(FATAL_ERROR "the tree as it is breaks the layers")
endif()

# Each file with its lines; those marked "<-" break the rule of their place.
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
set(faults "")
foreach(file
    "platform/pi.h|#include <cmath>"
    "platform/clock.h|"
    "platform/surface.h|#include <engine/draw.h>  <-"
    "engine/draw.h|#include \"platform/pi.h\"|// #include \"game/scenes.h\""
    "engine/draw.cpp|#include \"draw.h\"|#include \"game/scenes.h\"  <-"
    "world/angles.h|#include \"platform/pi.h\"|#include \"../foes/foes.h\"  <-"
    "world/pictures.cpp|#include \"platform/clock.h\"  <-"
    "foes/foes.h|#include \"world/angles.h\"|#include \"engine/draw.h\""
    "game/scenes.h|#include \"foes/foes.h\"|  #  include \"assets/pack.h\"  <-"
    "assets/pack.h|#include \"platform/pi.h\""
    "main.cpp|#include \"assets/pack.h\"|#include \"engine/draw.h\"|#include \"game/scenes.h\"  <-"
    "tests/draw_test.cpp|#include \"game/scenes.h\"")
  string(REPLACE "|" ";" lines "${file}")
  list(POP_FRONT lines path)
  set(number 0)
  set(text "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^(.*[^ ]) +<-$")
      set(line "${CMAKE_MATCH_1}")
      string(STRIP "${line}" shown)
      string(REGEX REPLACE "/.*" "/" place "${path}")
      list(APPEND faults "${path}:${number}: ${shown} breaks the layers: ${place} may include ")
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE ${tree}/${path} "${text}")
endforeach()

check(${tree})
if(rc EQUAL 0)
  message(FATAL_ERROR "includes that break the layers passed the check")
endif()
# Each fault's line names the file, the include, the place and its rule.
foreach(fault IN LISTS faults)
  string(FIND "\n${out}" "\n${fault}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no line starts ${fault}")
  endif()
  string(SUBSTRING "${out}" ${at} -1 line)
  string(REGEX MATCH "^[^\n]*" line "${line}")
  if(NOT line MATCHES "may include [a-z]+/.* \\(cmake/layers.cmake\\)$")
    message(FATAL_ERROR "no rule on the line ${line}")
  endif()
endforeach()
string(REGEX MATCHALL "breaks the layers:" lines "${out}")
list(LENGTH lines found)
list(LENGTH faults planted)
if(NOT found EQUAL planted)
  message(FATAL_ERROR "${found} faults named where ${planted} were planted")
endif()
