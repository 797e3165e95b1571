cmake_minimum_required(VERSION 3.25)

# The house rule of the libraries, checked on every `make test`: each library
# sits on one layer, links only libraries of its own layer or below, the link
# graph has no cycle, and no source file includes a folder of a higher layer.
#
#   cmake -DGRAPH=<file> [-DSOURCE=<src folder>] -P checklayers.cmake
#
# GRAPH holds one line per library, "target|folder|linked targets..."
# (written at configure time from the targets' link lists, see
# cmake/KestruneLibrary.cmake). SOURCE, when given, is also searched for
# includes across layers.
#
# To see it refuse a back-link, configure with -DKESTRUNE_TRY_BACKLINK=ON
# (storage then links the shell) and run `ctest -R layers/`; or add
# kestrune_app to the LIBS of src/data/CMakeLists.txt by hand.

# Bottom-up: the layer of every folder; folders of one number share a layer.
set(_layer_core 0)
set(_layer_platform 1)
set(_layer_data 2)
set(_layer_model/tasks 3)
set(_layer_model/library 3)
set(_layer_sync/cloud 4)
set(_layer_sync/lan 4)
set(_layer_io 4)
set(_layer_intake 5)
set(_layer_app 6)
set(_layer_ui/theme 6)
set(_layer_ui/panels 7)
set(_layer_ui/taskview 7)
set(_layer_ui/tasklist 7)
set(_layer_ui/mainwindow 7)
set(_folders core platform data model/tasks model/library sync/cloud sync/lan io intake app
    ui/panels ui/taskview ui/tasklist ui/mainwindow)

if(NOT GRAPH OR NOT EXISTS "${GRAPH}")
  message(FATAL_ERROR "no library graph at '${GRAPH}'")
endif()

set(_failures "")
file(STRINGS "${GRAPH}" _lines)
set(_targets "")
foreach(_line IN LISTS _lines)
  string(REPLACE "|" ";" _fields "${_line}")
  list(GET _fields 0 _target)
  list(GET _fields 1 _folder)
  list(LENGTH _fields _count)
  set(_deps "")
  if(_count GREATER 2)
    list(SUBLIST _fields 2 -1 _deps)
  endif()
  list(APPEND _targets ${_target})
  set(_folder_of_${_target} ${_folder})
  set(_deps_of_${_target} ${_deps})
  if(NOT DEFINED _layer_${_folder})
    list(APPEND _failures "${_target}: folder '${_folder}' has no layer")
  endif()
endforeach()

# Arrows downward only.
foreach(_target IN LISTS _targets)
  set(_from ${_folder_of_${_target}})
  foreach(_dep IN LISTS _deps_of_${_target})
    if(NOT DEFINED _folder_of_${_dep})
      continue()
    endif()
    set(_to ${_folder_of_${_dep}})
    if(DEFINED _layer_${_from} AND DEFINED _layer_${_to})
      if(_layer_${_to} GREATER _layer_${_from})
        list(APPEND _failures "${_target} (${_from}) links ${_dep} (${_to}), a higher layer")
      endif()
    endif()
  endforeach()
endforeach()

# No cycle: a depth-first walk that keeps the path it is on.
set(_done "")
function(_visit target path)
  if(target IN_LIST path)
    list(APPEND path ${target})
    string(REPLACE ";" " -> " _cycle "${path}")
    set(_cycle_found "${_cycle}" PARENT_SCOPE)
    return()
  endif()
  if(target IN_LIST _done)
    return()
  endif()
  list(APPEND path ${target})
  foreach(_dep IN LISTS _deps_of_${target})
    if(DEFINED _folder_of_${_dep})
      _visit(${_dep} "${path}")
      if(_cycle_found)
        set(_cycle_found "${_cycle_found}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  list(APPEND _done ${target})
  set(_done "${_done}" PARENT_SCOPE)
endfunction()
foreach(_target IN LISTS _targets)
  set(_cycle_found "")
  _visit(${_target} "")
  if(_cycle_found)
    list(APPEND _failures "link cycle: ${_cycle_found}")
    break()
  endif()
endforeach()

# The house drawn from the includes: `#include "<folder>/..."` of a source
# file may name its own layer or a lower one.
if(SOURCE)
  foreach(_folder IN LISTS _folders)
    if(NOT IS_DIRECTORY "${SOURCE}/${_folder}")
      continue()
    endif()
    file(GLOB _files "${SOURCE}/${_folder}/*.h" "${SOURCE}/${_folder}/*.cpp")
    foreach(_file IN LISTS _files)
      file(STRINGS "${_file}" _includes REGEX "^#include \"[a-z/]+/[^\"]+\"")
      foreach(_include IN LISTS _includes)
        string(REGEX REPLACE "^#include \"([^\"]+)/[^/\"]+\".*" "\\1" _included "${_include}")
        if(NOT DEFINED _layer_${_included})
          continue()
        endif()
        if(_layer_${_included} GREATER _layer_${_folder})
          file(RELATIVE_PATH _name "${SOURCE}" "${_file}")
          list(APPEND _failures "${_name} includes ${_included}/, a higher layer")
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

if(_failures)
  list(JOIN _failures "\n  " _text)
  message(FATAL_ERROR "The library layers are broken:\n  ${_text}")
endif()
list(LENGTH _targets _n)
message(STATUS "${_n} libraries, every arrow pointing down, no cycle")
