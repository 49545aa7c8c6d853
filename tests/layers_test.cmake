# The layers' check (cmake/layers.cmake), on a small tree of its own built as
# the game is built. As first written the tree passes: its only includes that
# break a rule are ones the compiler never follows (in a comment, under
# #if 0, in a raw string), and a test includes anything. Then lines marked
# "+" are added, and building a target of the tests alone fails, with one line
# for each include that breaks a rule as the compiler follows it and one for
# the folder that has no row.
#   cmake -DWORK=<scratch folder> -DGENERATOR=<generator> -DCXX=<C++ compiler>
#         -DCXX_ID=<its CMAKE_CXX_COMPILER_ID> -P layers_test.cmake
cmake_minimum_required(VERSION 3.25)
set(layers ${CMAKE_CURRENT_LIST_DIR}/../cmake/layers.cmake)
set(tree ${WORK}/tree)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})

# Each file as first written, and as it is with the lines marked "+".
function(plant path text)
  string(REGEX REPLACE "(^|\n)\\+[^\n]*" "" first "${text}")
  string(REGEX REPLACE "^\n" "" first "${first}")
  file(WRITE ${tree}/${path} "${first}")
  string(REGEX REPLACE "(^|\n)\\+" "\\1" added "${text}")
  if(NOT added STREQUAL first)
    file(WRITE ${WORK}/added/${path} "${added}")
  endif()
endfunction()

plant(CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(layers_tree LANGUAGES CXX)
include(${LAYERS})
file(GLOB sources CONFIGURE_DEPENDS platform/*.cpp engine/*.cpp world/*.cpp game/*.cpp main.cpp)
add_library(tree OBJECT ${sources})
target_include_directories(tree PRIVATE ${CMAKE_SOURCE_DIR})
add_subdirectory(tests)
velkor_check_layers()
]])
plant(platform/pi.h [[
#pragma once
#include <cmath>
]])
plant(platform/clock.h [[
#pragma once
]])
plant(platform/surface.h [[
#pragma once
+#include <engine/draw.h>
]])
plant(platform/surface.cpp [[
#include "surface.h"
]])
plant(engine/draw.h [[
#pragma once
#include "platform/pi.h"
// #include "game/scenes.h"
]])
plant(engine/sound.h [[
#pragma once
+#include "sound.inl"
]])
plant(engine/sound.inl [[
+#include "game/scenes.h"
]])
plant(engine/sound.cpp [[
#include "sound.h"
]])
plant(engine/draw.cpp [[
#include "draw.h"
/*
#include "game/scenes.h"
*/
#if 0
#include "game/scenes.h"
#endif
const char* text = R"(
#include "game/scenes.h"
)";
+#include "game/scenes.h"
]])
plant(engine/random.cpp [[
#include "engine/draw.h"
+#define SCENES "game/scenes.h"
+#include SCENES
]])
plant(world/angles.h [[
#pragma once
#include "platform/pi.h"
+#include "../foes/foes.h"
]])
plant(world/hit.h [[
#pragma once
+#include "foes/foes.h"
]])
plant(world/pictures.cpp [[
#include "world/angles.h"
+#include "platform/clock.h"
]])
plant(foes/foes.h [[
#pragma once
#include "world/angles.h"
#include "engine/draw.h"
]])
plant(game/scenes.h [[
#pragma once
#include "foes/foes.h"
+  #  include "assets/pack.h"
]])
plant(game/scenes.cpp [[
#include "scenes.h"
#include "world/hit.h"
]])
plant(assets/pack.h [[
#pragma once
#include "platform/pi.h"
]])
plant(audio/mix.h [[
#pragma once
]])
plant(main.cpp [[
#include "assets/pack.h"
#include "engine/draw.h"
+#include "game/scenes.h"
]])
plant(tests/CMakeLists.txt [[
add_library(tests OBJECT draw_test.cpp)
target_include_directories(tests PRIVATE ${CMAKE_SOURCE_DIR})
]])
plant(tests/draw_test.cpp [[
#include "game/scenes.h"
+#include "audio/mix.h"
]])

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${ARGN}: exit ${rc}\n${out}")
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} -S ${tree} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DLAYERS=${layers})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the tree does not configure")
endif()
run(${CMAKE_COMMAND} --build ${build})
if(NOT rc EQUAL 0 OR NOT out MATCHES "Checking the layers' includes" OR out MATCHES "breaks the layers")
  message(FATAL_ERROR "the tree as first written did not pass the check")
endif()

file(GLOB_RECURSE added RELATIVE ${WORK}/added ${WORK}/added/*)
foreach(path IN LISTS added)
  file(READ ${WORK}/added/${path} text)
  file(WRITE ${tree}/${path} "${text}")
endforeach()
run(${CMAKE_COMMAND} --build ${build} --target tests)
if(rc EQUAL 0)
  message(FATAL_ERROR "a target of the tests was built without the check, or the check passed")
endif()
set(expected
  [[audio/mix.h: audio/ has no row in the layers' table: give it one (cmake/layers.cmake)]]
  [[engine/draw.cpp:11: #include "game/scenes.h" breaks the layers: engine/ may include engine/ platform/ (cmake/layers.cmake)]]
  [[engine/random.cpp:3: #include SCENES breaks the layers: engine/ may include engine/ platform/ (cmake/layers.cmake)]]
  [[engine/sound.inl:1: #include "game/scenes.h" breaks the layers: engine/ may include engine/ platform/ (cmake/layers.cmake)]]
  [[game/scenes.h:3: #  include "assets/pack.h" breaks the layers: game/ may include game/ engine/ world/ foes/ bullets/ platform/ (cmake/layers.cmake)]]
  [[main.cpp:3: #include "game/scenes.h" breaks the layers: main.cpp may include engine/ platform/ assets/pack.h (cmake/layers.cmake)]]
  [[platform/surface.h:2: #include <engine/draw.h> breaks the layers: platform/ may include platform/ (cmake/layers.cmake)]]
  [[world/angles.h:3: #include "../foes/foes.h" breaks the layers: world/ may include world/ engine/ platform/pi.h (cmake/layers.cmake)]]
  [[world/pictures.cpp:2: #include "platform/clock.h" breaks the layers: world/ may include world/ engine/ platform/pi.h (cmake/layers.cmake)]])
# Where the compiler lists the includes it skips (clang), an include of a
# header that every unit read before.
if(CXX_ID MATCHES "Clang")
  list(APPEND expected
       [[world/hit.h:2: #include "foes/foes.h" breaks the layers: world/ may include world/ engine/ platform/pi.h (cmake/layers.cmake)]])
endif()
string(REGEX MATCHALL "[^\n]*(breaks the layers|has no row)[^\n]*" found "${out}")
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" expected)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "the check said\n${found}\nwhere it should say\n${expected}")
endif()
