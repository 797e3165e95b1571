# Re-runs moc for a target whenever its globbed source list changes: the moc
# step otherwise only learns of new files when an old one is touched. A new
# list (seen when CMake re-globs) removes the step's stamp, so it runs again.
function(kestrune_autogen_on_sources target)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" _content "${ARGN}")
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL _content)
    file(WRITE ${_list} "${_content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# One static library per source folder. Sources are picked up from the folder
# itself so that adding a class means adding its two files.
#
#   kestrune_add_library(<target> LIBS <libs...>)
#
# Includes spell the folder ("core/clock.h", "model/tasks/actionmodel.h"),
# but a library publishes only its own folder: its include root in the build
# tree holds one link, at the folder's path, to the folder. A file can thus
# include only the folders of the libraries its library links, and an include
# across the layers fails to compile instead of slipping through.
function(kestrune_include_root target folder source_dir)
  set(_root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(_parent ${_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  file(CREATE_LINK ${source_dir} ${_root}/${folder} SYMBOLIC)
  set(${target}_INCLUDE_ROOT ${_root} PARENT_SCOPE)
endfunction()

function(kestrune_add_library target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} STATIC ${_sources})
  kestrune_autogen_on_sources(${target} ${_sources})
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  kestrune_include_root(${target} ${_folder} ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${target} PUBLIC ${${target}_INCLUDE_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  kestrune_precompile(${target})
  kestrune_unity(${target})
  # The layer check (tests/layers) reads this folder back.
  set_target_properties(${target} PROPERTIES KESTRUNE_FOLDER ${_folder})
  set_property(GLOBAL APPEND PROPERTY KESTRUNE_LIBRARIES ${target})
endfunction()

# Writes the graph of the libraries as their CMake targets state it, one line
# per library: "target|folder|linked kestrune targets...". Test executables
# and the test support libraries follow, with folders under "tests/". The layer check
# (tests/layers) reads it; `cmake --graphviz=<file.dot> <build>` draws the
# same graph for people.
function(kestrune_write_library_graph file)
  get_property(_libraries GLOBAL PROPERTY KESTRUNE_LIBRARIES)
  # The test folders and their support libraries sit on layers too.
  get_property(_tests GLOBAL PROPERTY KESTRUNE_TEST_TARGETS)
  foreach(_support kestrune_testsupport kestrune_testsupport_data kestrune_testsupport_program
                   kestrune_testsupport_screen)
    if(TARGET ${_support})
      list(APPEND _libraries ${_support})
    endif()
  endforeach()
  list(APPEND _libraries ${_tests})
  set(_text "")
  foreach(_library IN LISTS _libraries)
    get_target_property(_folder ${_library} KESTRUNE_FOLDER)
    get_target_property(_links ${_library} LINK_LIBRARIES)
    set(_line "${_library}|${_folder}")
    # Sources a test executable takes from another folder count as its own.
    if(_library IN_LIST _tests)
      get_target_property(_sources ${_library} SOURCES)
      set(_dirs "")
      foreach(_source IN LISTS _sources)
        if(IS_ABSOLUTE "${_source}" AND _source MATCHES "^${PROJECT_SOURCE_DIR}/"
           AND NOT _source MATCHES "^${PROJECT_BINARY_DIR}/")
          get_filename_component(_dir "${_source}" DIRECTORY)
          file(RELATIVE_PATH _dir ${PROJECT_SOURCE_DIR} ${_dir})
          if(NOT _dir STREQUAL _folder)
            list(APPEND _dirs ${_dir})
          endif()
        endif()
      endforeach()
      list(REMOVE_DUPLICATES _dirs)
      foreach(_dir IN LISTS _dirs)
        string(APPEND _line "|@${_dir}")
      endforeach()
    endif()
    foreach(_link IN LISTS _links)
      if(_link MATCHES "^kestrune_")
        string(APPEND _line "|${_link}")
      endif()
    endforeach()
    string(APPEND _text "${_line}\n")
  endforeach()
  file(WRITE ${file} "${_text}")
endfunction()

# Tests: one executable per test folder holding every *test.cpp of it; each
# test class runs as its own CTest entry, named after its file.
#
#   kestrune_add_test_folder(<folder> LIBS <libs...>
#                            [ZONED <basenames...>]   run once per zone too
#                            [BACKENDS <basenames...>] and once on PostgreSQL
#                            [ENV <VAR=value...>]
#                            [SCREEN <basenames...>]  run in the rendering lane
#                            [WM <basenames...>]      the same, under a window manager
#                            [SPLIT <basename:function,function...>...])
#
# A SPLIT class runs as several entries side by side: "<folder>/<basename>"
# runs every function but the named ones, "<folder>/<basename>@part2" the
# functions of its first group, "@part3" those of the next, and so on: the
# same basename named again under SPLIT adds a group. The first entry leaves
# out every named function through KESTRUNE_TEST_LEAVE_OUT, so a function
# added later always runs there, and the test main refuses a name the class
# does not have. A function named in two groups is refused here. Its
# @postgres variant is split the same way; a ZONED variant that names its
# functions is not.
#
# A ZONED or BACKENDS entry may name the test functions that depend on the
# zone or on SQL, as "<basename>:<function>,<function>": the extra variants
# then run only those, and the whole class runs once. A class whose every
# case reads dates or SQL is named alone and runs whole in every variant.
#
# The rendering lane (label "screen"): tests that look at pixels or press keys
# run through tests/support/screen-run, on a virtual X screen with OpenGL
# (Mesa's llvmpipe), pinned fonts, their own HOME and a session bus. Each has
# a screen, input devices and a bus of its own, so they run side by side like
# any other test. Their pictures go to <build>/screenshots.
set(KESTRUNE_TEST_ZONES "Europe/Berlin;Asia/Kolkata" CACHE STRING
    "Time zones that date-sensitive tests run under besides UTC")
set(KESTRUNE_SCREEN_RUN ${PROJECT_SOURCE_DIR}/tests/support/screen-run)
set(KESTRUNE_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/screenshots)

# One CTest entry running <command...>, or one more per group of functions
# that <split> names (see SPLIT above): <split> is a list of groups, each a
# comma-separated list of functions. <label> may be empty; <env> is a list of
# VAR=value.
function(_kestrune_add_test_entry entry split label env)
  add_test(NAME ${entry} COMMAND ${ARGN})
  set(_entries ${entry})
  set(_part 1)
  foreach(_group ${split})
    math(EXPR _part "${_part} + 1")
    string(REPLACE "," ";" _functions "${_group}")
    add_test(NAME ${entry}@part${_part} COMMAND ${ARGN} ${_functions})
    list(APPEND _entries ${entry}@part${_part})
  endforeach()
  foreach(_entry ${_entries})
    set_tests_properties(${_entry} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
    if(label)
      set_tests_properties(${_entry} PROPERTIES LABELS ${label})
    endif()
  endforeach()
  if(split)
    string(REPLACE ";" "," _named "${split}")
    set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT "KESTRUNE_TEST_LEAVE_OUT=${_named}")
  endif()
endfunction()

function(kestrune_add_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS;ZONED;ENV;BACKENDS;SCREEN;WM;SPLIT" ${ARGN})
  string(REPLACE "/" "_" _id "${folder}")
  set(_exe tests_${_id})
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(${_exe} ${_sources})
  kestrune_autogen_on_sources(${_exe} ${_sources})
  target_link_libraries(${_exe} PRIVATE kestrune_testsupport ${ARG_LIBS} Qt5::Test)
  # A folder that links the shell (or storage's prompt, which lives there)
  # runs with the program's own prompt and desktop seams wired in its main().
  if(ARG_LIBS MATCHES "(^|;)kestrune_(app|ui_[a-z]+|testsupport_screen)(;|$)")
    target_link_libraries(${_exe} PRIVATE kestrune_testsupport_program)
  endif()
  # The layer check (tests/layers) reads the folder's links and files back.
  set_target_properties(${_exe} PROPERTIES KESTRUNE_FOLDER tests/${folder})
  set_property(GLOBAL APPEND PROPERTY KESTRUNE_TEST_TARGETS ${_exe})
  kestrune_precompile(${_exe})
  kestrune_unity(${_exe})
  # "name:f1,f2" entries: the name alone goes into the list, the functions
  # into _functions_ZONED_<name> / _functions_BACKENDS_<name>. A SPLIT name
  # gathers one group per entry in _functions_SPLIT_<name>, each group kept
  # comma-separated.
  foreach(_kind ZONED BACKENDS SPLIT)
    set(_names "")
    foreach(_entry ${ARG_${_kind}})
      string(REPLACE ":" ";" _parts "${_entry}")
      list(GET _parts 0 _entry_name)
      list(APPEND _names ${_entry_name})
      list(LENGTH _parts _count)
      if(_kind STREQUAL "SPLIT")
        if(NOT _count EQUAL 2)
          message(FATAL_ERROR "tests/${folder}: SPLIT ${_entry} names no functions; "
                              "write <basename>:<function>,<function>")
        endif()
        list(GET _parts 1 _group)
        string(REPLACE "," ";" _functions "${_group}")
        foreach(_function ${_functions})
          if(_function IN_LIST _split_named_${_entry_name})
            message(FATAL_ERROR "tests/${folder}: SPLIT names ${_entry_name}:${_function} twice")
          endif()
          list(APPEND _split_named_${_entry_name} ${_function})
        endforeach()
        list(APPEND _functions_SPLIT_${_entry_name} "${_group}")
      elseif(_count GREATER 1)
        list(GET _parts 1 _functions)
        string(REPLACE "," ";" _functions "${_functions}")
        set(_functions_${_kind}_${_entry_name} ${_functions})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _names)
    set(ARG_${_kind} ${_names})
  endforeach()
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*test.cpp)
  # A misspelt SPLIT class would otherwise run whole, in one long entry.
  foreach(_name ${ARG_SPLIT})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_name}.cpp)
      message(FATAL_ERROR "tests/${folder}: SPLIT names ${_name}, which has no ${_name}.cpp")
    endif()
  endforeach()
  foreach(_file ${_tests})
    get_filename_component(_name ${_file} NAME_WE)
    if(_name IN_LIST ARG_SCREEN OR _name IN_LIST ARG_WM)
      set(_lane ${KESTRUNE_SCREEN_RUN})
      if(_name IN_LIST ARG_WM)
        list(APPEND _lane --wm)
      endif()
      _kestrune_add_test_entry(${folder}/${_name} "${_functions_SPLIT_${_name}}" screen
        "TZ=UTC;KESTRUNE_SCREENSHOT_DIR=${KESTRUNE_SCREENSHOT_DIR};${ARG_ENV}"
        ${_lane} $<TARGET_FILE:${_exe}> ${_name})
      continue()
    endif()
    _kestrune_add_test_entry(${folder}/${_name} "${_functions_SPLIT_${_name}}" "" "TZ=UTC;${ARG_ENV}"
      ${_exe} ${_name})
    if(_name IN_LIST ARG_ZONED)
      foreach(_zone ${KESTRUNE_TEST_ZONES})
        add_test(NAME ${folder}/${_name}@${_zone} COMMAND ${_exe} ${_name} ${_functions_ZONED_${_name}})
        set_tests_properties(${folder}/${_name}@${_zone} PROPERTIES
          ENVIRONMENT "TZ=${_zone};${ARG_ENV}" TIMEOUT 600)
      endforeach()
    endif()
    if(_name IN_LIST ARG_BACKENDS)
      if(_functions_BACKENDS_${_name})
        add_test(NAME ${folder}/${_name}@postgres COMMAND ${_exe} ${_name} ${_functions_BACKENDS_${_name}})
        set_tests_properties(${folder}/${_name}@postgres PROPERTIES
          ENVIRONMENT "TZ=UTC;KESTRUNE_TEST_BACKEND=postgres;${ARG_ENV}" TIMEOUT 600)
      else()
        _kestrune_add_test_entry(${folder}/${_name}@postgres "${_functions_SPLIT_${_name}}" ""
          "TZ=UTC;KESTRUNE_TEST_BACKEND=postgres;${ARG_ENV}" ${_exe} ${_name})
      endif()
    endif()
  endforeach()
endfunction()
