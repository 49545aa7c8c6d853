# The layers: which of our folders each part of the game may include. Every
# target of the build waits for the check (layers.sh), which asks the compiler
# what each translation unit includes, with the unit's own flags; an include
# that breaks a rule fails the build with one line naming the file, the
# include and the rule.
#
# Each row names a place, a folder or a file at the top, and what its files
# may include besides their own folder: folders (ending in /) or single
# files; "*" is anything (the tests and the bench). A folder of ours that the
# compiler reads and no row names fails the check until it is given a row. A
# call that has to run upwards goes through a door, declared in the lower
# folder and defined in the upper one (engine/game_doors.h,
# foes/stage_door.h), so that no row needs an exception.
set(VELKOR_LAYERS
  "platform/:"
  "engine/: platform/"
  "world/: engine/ platform/pi.h"
  "foes/: engine/ world/"
  "bullets/: engine/ world/ foes/"
  "game/: engine/ world/ foes/ bullets/ platform/"
  "assets/: platform/"
  "main.cpp: engine/ platform/ assets/pack.h"
  "tests/: *"
  "bench/: *")

# The check reads every unit's command from compile_commands.json.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Called at the end of the top CMakeLists.txt, once every target is made: the
# check runs before anything else is built, and again whenever the table,
# the set of units or their flags, or any file of ours it read changes.
function(velkor_check_layers)
  set(stamp ${CMAKE_BINARY_DIR}/layers.stamp)
  # Clang also lists the includes it skips because their header was read
  # already (see layers.sh).
  set(extra "")
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(extra -fshow-skipped-includes)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layers.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${stamp}
            "${extra}" ${VELKOR_LAYERS}
    DEPENDS ${CMAKE_BINARY_DIR}/compile_commands.json ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layers.cmake
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layers.sh
    DEPFILE ${stamp}.d
    COMMENT "Checking the layers' includes"
    VERBATIM)
  add_custom_target(velkor_layers ALL DEPENDS ${stamp})

  # Every target of every folder waits for it.
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      if(NOT target STREQUAL "velkor_layers")
        add_dependencies(${target} velkor_layers)
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
