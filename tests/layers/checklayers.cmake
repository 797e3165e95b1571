cmake_minimum_required(VERSION 3.25)

# The house rule of the libraries, checked on every `make test`: each library
# sits on one layer, links only libraries of its own layer or below, the link
# graph has no cycle, no source file includes a folder of a higher layer, no
# member declared in a lower layer is defined in a higher one, and no library
# links a folder that none of its files includes. Test folders sit on the
# layer of the folder they test (tests/data on data, tests/ui/... on the
# shell; a folder outside the house, such as tests/QMLUI or tests/journeys,
# on top of it) and keep the same rules.
#
#   cmake -DGRAPH=<file> [-DSOURCE=<src folder>] [-DTESTS=<tests folder>]
#         -P checklayers.cmake
#   cmake -DGRAPHVIZ=<file.dot> -P checklayers.cmake
#
# GRAPH holds one line per library or test executable,
# "target|folder|linked targets..." (written at configure time from the
# targets' link lists, see cmake/KestruneLibrary.cmake); a field "@<dir>"
# names a further folder of the target's sources, relative to the project.
# GRAPHVIZ instead reads the graph CMake draws
# (`cmake --graphviz=libraries.dot build`). SOURCE, when given, is also
# searched for includes across layers, for upward definitions, and for
# links nothing includes; TESTS does the same for the test folders.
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
    ui/theme ui/panels ui/taskview ui/tasklist ui/mainwindow)
# Above the shell: the program, and tests of what lies outside the house.
set(_layer_top 8)
# The parts of the tests' shared fixtures (tests/support/CMakeLists.txt).
set(_layer_tests/support 0)
set(_layer_tests/support/data 2)
set(_layer_tests/support/program 6)
set(_layer_tests/support/screen 7)
# A test folder sits on the layer of the folder it tests.
foreach(_folder IN LISTS _folders)
  set(_layer_tests/${_folder} ${_layer_${_folder}})
endforeach()

# Links above the linker's own layer that stand until the code they serve
# moves: "<target>><linked target>", each with its reason.
set(_known_upward_links
  # storage's questions are checked as the program's own prompt puts them
  "tests_data>kestrune_app" "tests_data>kestrune_testsupport_program"
  # the models' writes are checked through the sync requests they queue
  "tests_model_tasks>kestrune_sync_cloud" "tests_model_library>kestrune_sync_cloud")
# Members declared in a lower layer and defined in a higher one, likewise:
# "<class>::<member>".
set(_known_upward_definitions)

# A graph drawn by CMake becomes the same lines: its edges carry the target
# names in a comment ("// kestrune_data -> kestrune_core"), and a target's
# folder follows from its name.
if(GRAPHVIZ)
  if(NOT EXISTS "${GRAPHVIZ}")
    message(FATAL_ERROR "no graph at '${GRAPHVIZ}'")
  endif()
  file(STRINGS "${GRAPHVIZ}" _edges REGEX "// kestrune_[a-z_]+ -> kestrune_[a-z_]+")
  set(_names "")
  foreach(_edge IN LISTS _edges)
    string(REGEX REPLACE ".*// (kestrune_[a-z_]+) -> (kestrune_[a-z_]+).*" "\\1;\\2" _pair "${_edge}")
    list(GET _pair 0 _from)
    list(GET _pair 1 _to)
    list(APPEND _names ${_from} ${_to})
    list(APPEND _links_of_${_from} ${_to})
  endforeach()
  list(REMOVE_DUPLICATES _names)
  set(_lines "")
  foreach(_name IN LISTS _names)
    string(REGEX REPLACE "^kestrune_" "" _folder "${_name}")
    string(REGEX REPLACE "^(model|sync|ui)_" "\\1/" _folder "${_folder}")
    if(NOT DEFINED _layer_${_folder})
      continue() # tests, benchmarks, tools and the program sit outside the house
    endif()
    set(_line "${_name}|${_folder}")
    foreach(_link IN LISTS _links_of_${_name})
      string(APPEND _line "|${_link}")
    endforeach()
    list(APPEND _lines "${_line}")
  endforeach()
elseif(NOT GRAPH OR NOT EXISTS "${GRAPH}")
  message(FATAL_ERROR "no library graph at '${GRAPH}'")
else()
  file(STRINGS "${GRAPH}" _lines)
endif()

set(_failures "")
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
  set(_dirs "")
  foreach(_dep IN LISTS _deps)
    if(_dep MATCHES "^@(.+)$")
      list(APPEND _dirs ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(FILTER _deps EXCLUDE REGEX "^@")
  list(APPEND _targets ${_target})
  set(_folder_of_${_target} ${_folder})
  set(_deps_of_${_target} ${_deps})
  set(_dirs_of_${_target} ${_dirs})
  if(NOT DEFINED _layer_${_folder} AND _folder MATCHES "^tests/")
    set(_layer_${_folder} ${_layer_top})
  endif()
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
      if(_layer_${_to} GREATER _layer_${_from} AND NOT "${_target}>${_dep}" IN_LIST _known_upward_links)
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

# Statements and the connection belong to storage and the models: the shell,
# the windows and the file formats above them ask those layers for rows and
# hand them commands, so none of their files includes a query class or
# fetches the connection by its name's text.
if(SOURCE)
  foreach(_folder IN LISTS _folders)
    if(NOT _folder MATCHES "^(ui|app|QMLUI|io|intake)(/|$)" OR NOT IS_DIRECTORY "${SOURCE}/${_folder}")
      continue()
    endif()
    file(GLOB _files "${SOURCE}/${_folder}/*.h" "${SOURCE}/${_folder}/*.cpp")
    foreach(_file IN LISTS _files)
      file(RELATIVE_PATH _name "${SOURCE}" "${_file}")
      file(STRINGS "${_file}" _queries REGEX "^#include <(QtSql/)?QSql(Query|QueryModel|TableModel|RelationalTableModel)>")
      if(_queries)
        list(APPEND _failures "${_name} includes a query class: statements belong to data/")
      endif()
      file(STRINGS "${_file}" _named REGEX "\"MASTER\"")
      list(FILTER _named EXCLUDE REGEX "^[ \t]*//")
      if(_named)
        list(APPEND _failures "${_name} names the task database's connection by its text")
      endif()
    endforeach()
  endforeach()
endif()

# A member belongs to the layer that declares it: a definition in a higher
# layer's file makes the lower library need the higher one to link, which the
# arrows above cannot see. Classes are found where a header of the house
# declares them at the start of a line; definitions where a source file
# starts a line with "<Class>::<member>(".
if(SOURCE)
  foreach(_folder IN LISTS _folders)
    file(GLOB _headers "${SOURCE}/${_folder}/*.h")
    foreach(_header IN LISTS _headers)
      file(STRINGS "${_header}" _declarations REGEX "^(class|struct) [A-Za-z_][A-Za-z0-9_]*( final)?( *:.*| *\\{.*)?$")
      foreach(_declaration IN LISTS _declarations)
        string(REGEX REPLACE "^(class|struct) ([A-Za-z_][A-Za-z0-9_]*).*" "\\2" _class "${_declaration}")
        # The lowest layer that declares a name owns it.
        if(NOT DEFINED _class_folder_${_class}
           OR _layer_${_folder} LESS _layer_${_class_folder_${_class}})
          set(_class_folder_${_class} ${_folder})
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(_folder IN LISTS _folders)
    file(GLOB _files "${SOURCE}/${_folder}/*.cpp")
    foreach(_file IN LISTS _files)
      file(STRINGS "${_file}" _definitions REGEX "^[A-Za-z_][^;=]*[A-Za-z0-9_]::~?[A-Za-z_][A-Za-z0-9_]*\\(")
      foreach(_definition IN LISTS _definitions)
        if(NOT _definition MATCHES "([A-Za-z_][A-Za-z0-9_]*)::(~?[A-Za-z_][A-Za-z0-9_]*)\\(")
          continue()
        endif()
        set(_class ${CMAKE_MATCH_1})
        set(_member "${CMAKE_MATCH_1}::${CMAKE_MATCH_2}")
        if(NOT DEFINED _class_folder_${_class} OR "${_member}" IN_LIST _known_upward_definitions)
          continue()
        endif()
        set(_owner ${_class_folder_${_class}})
        if(_layer_${_owner} LESS _layer_${_folder})
          file(RELATIVE_PATH _name "${SOURCE}" "${_file}")
          list(APPEND _failures "${_name} defines ${_member}, declared in ${_owner}/, a lower layer")
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

# Every link is used: some file of the linking folder includes a header of
# the linked library's folder. A link nothing uses still rebuilds and
# relinks the target whenever the linked library changes.
function(_included_folders out)
  set(_found "")
  foreach(_dir IN LISTS ARGN)
    file(GLOB _files "${_dir}/*.h" "${_dir}/*.cpp")
    foreach(_file IN LISTS _files)
      file(STRINGS "${_file}" _includes REGEX "^#include \"[a-z/]+/[^\"]+\"")
      foreach(_include IN LISTS _includes)
        string(REGEX REPLACE "^#include \"([^\"]+)/[^/\"]+\".*" "\\1" _included "${_include}")
        list(APPEND _found ${_included})
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _found)
  set(${out} ${_found} PARENT_SCOPE)
endfunction()
get_filename_component(_root "${SOURCE}/.." ABSOLUTE)
if(TESTS)
  get_filename_component(_root "${TESTS}/.." ABSOLUTE)
endif()
foreach(_target IN LISTS _targets)
  set(_from ${_folder_of_${_target}})
  set(_dirs "")
  if(_from MATCHES "^tests/(.+)$")
    set(_test_folder ${CMAKE_MATCH_1})
    if(NOT TESTS OR _from MATCHES "^tests/support")
      continue()
    endif()
    list(APPEND _dirs "${TESTS}/${_test_folder}")
  elseif(SOURCE AND IS_DIRECTORY "${SOURCE}/${_from}")
    list(APPEND _dirs "${SOURCE}/${_from}")
  else()
    continue()
  endif()
  foreach(_dir IN LISTS _dirs_of_${_target})
    list(APPEND _dirs "${_root}/${_dir}")
  endforeach()
  _included_folders(_included ${_dirs})
  foreach(_dep IN LISTS _deps_of_${_target})
    if(NOT DEFINED _folder_of_${_dep})
      continue()
    endif()
    set(_to ${_folder_of_${_dep}})
    # The test main and the program's seams are linked for what they do at
    # start-up, the storage fixtures through headers of their own names.
    if(_to MATCHES "^tests/support(/data|/program)?$")
      continue()
    endif()
    string(REGEX REPLACE "^tests/" "" _header_folder "${_to}")
    if(NOT _header_folder IN_LIST _included)
      list(APPEND _failures "${_target} (${_from}) links ${_dep} (${_to}), which none of its files includes")
    endif()
  endforeach()
endforeach()

if(_failures)
  list(JOIN _failures "\n  " _text)
  message(FATAL_ERROR "The library layers are broken:\n  ${_text}")
endif()
set(_tests ${_targets})
list(FILTER _tests INCLUDE REGEX "^tests_")
list(LENGTH _tests _t)
list(LENGTH _targets _n)
math(EXPR _n "${_n} - ${_t}")
message(STATUS "${_n} libraries and ${_t} test folders, every arrow pointing down, no cycle, no link unused")
