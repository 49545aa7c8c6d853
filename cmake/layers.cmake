# The layers: which of our folders each part of the game may include. The
# build runs this check before it compiles the game (CMakeLists.txt), and an
# include that breaks a rule fails the build with one line naming the file,
# the include and the rule.
#
# Each row names a place, a folder or a file at the top, and what its files
# may include besides their own folder: folders (ending in /) or single files.
# Nothing else of ours: tests/ and bench/ are not places here, and may include
# anything. A call that has to run upwards goes through a door, declared in
# the lower folder and defined in the upper one (engine/game_doors.h,
# foes/stage_door.h), so that no row needs an exception.
set(VELKOR_LAYERS
  "platform/:"
  "engine/: platform/"
  "world/: engine/ platform/pi.h"
  "foes/: engine/ world/"
  "bullets/: engine/ world/ foes/"
  "game/: engine/ world/ foes/ bullets/ platform/"
  "assets/: platform/"
  "main.cpp: engine/ platform/ assets/pack.h")

set(VELKOR_LAYER_SOURCES *.c *.cc *.cpp *.h *.hpp *.inc)

# The files of a place of the table, relative to root.
function(velkor_place_files root place out)
  if(NOT place MATCHES "/$")
    set(${out} "${place}" PARENT_SCOPE)
    return()
  endif()
  list(TRANSFORM VELKOR_LAYER_SOURCES PREPEND "${root}/${place}" OUTPUT_VARIABLE globs)
  if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE files RELATIVE "${root}" ${globs})
  else()
    file(GLOB_RECURSE files RELATIVE "${root}" CONFIGURE_DEPENDS ${globs})
  endif()
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# The files of every place, relative to root.
function(velkor_layer_files root out)
  set(all "")
  foreach(row IN LISTS VELKOR_LAYERS)
    string(REGEX REPLACE ":.*" "" place "${row}")
    velkor_place_files("${root}" "${place}" files)
    list(APPEND all ${files})
  endforeach()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# Prints a line for each include that breaks its place's rule, and fails
# after them if there was any. An include is read as the compiler finds it: a
# quoted name beside the including file first, then any name from the top of
# the tree (the one include root), so "../game/x.h" and <game/x.h> count as
# game/x.h; a name found in neither place is the system's.
function(velkor_check_layers root)
  set(faults 0)
  foreach(row IN LISTS VELKOR_LAYERS)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${row}")
    set(place "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" rule)
    separate_arguments(allowed UNIX_COMMAND "${rule}")
    if(place MATCHES "/$")
      list(PREPEND allowed "${place}")
    endif()
    list(JOIN allowed " " shown)
    velkor_place_files("${root}" "${place}" files)
    foreach(file IN LISTS files)
      get_filename_component(dir "${file}" DIRECTORY)
      if(dir)
        string(APPEND dir "/")
      endif()
      file(STRINGS "${root}/${file}" lines)
      set(number 0)
      foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)")
          continue()
        endif()
        set(name "${CMAKE_MATCH_2}")
        if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS "${root}/${dir}${name}")
          set(target "${dir}${name}")
        elseif(EXISTS "${root}/${name}")
          set(target "${name}")
        else()
          continue()
        endif()
        cmake_path(NORMAL_PATH target)
        set(ok FALSE)
        foreach(entry IN LISTS allowed)
          string(FIND "${target}" "${entry}" at)
          if(target STREQUAL entry OR (entry MATCHES "/$" AND at EQUAL 0))
            set(ok TRUE)
          endif()
        endforeach()
        if(NOT ok)
          string(STRIP "${line}" line)
          message("${file}:${number}: ${line} breaks the layers: ${place} may include ${shown} "
                  "(cmake/layers.cmake)")
          math(EXPR faults "${faults} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "${faults} include(s) break the layers")
  endif()
endfunction()

# cmake -DVELKOR_ROOT=<source tree> -P layers.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
  velkor_check_layers("${VELKOR_ROOT}")
endif()
