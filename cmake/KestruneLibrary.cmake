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
function(kestrune_add_library target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} STATIC ${_sources})
  kestrune_autogen_on_sources(${target} ${_sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  # The shell and its neighbours call each other (the shell opens the database,
  # the database asks the user through the shell); static libraries may.
  set_target_properties(${target} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
endfunction()

# Tests: one executable per test folder holding every *test.cpp of it; each
# test class runs as its own CTest entry, named after its file.
#
#   kestrune_add_test_folder(<folder> LIBS <libs...>
#                            [ZONED <basenames...>]   run once per zone too
#                            [ENV <VAR=value...>]
#                            [SCREEN <basenames...>]  run in the rendering lane
#                            [WM <basenames...>])     the same, under a window manager
#
# The rendering lane (label "screen"): tests that look at pixels or press keys
# run through tests/support/screen-run, on a virtual X screen with OpenGL
# (Mesa's llvmpipe), pinned fonts, their own HOME and a session bus. One at a
# time: they share the input devices of the screen. Their pictures go to
# <build>/screenshots.
set(KESTRUNE_TEST_ZONES "Europe/Berlin;Asia/Kolkata" CACHE STRING
    "Time zones that date-sensitive tests run under besides UTC")
set(KESTRUNE_SCREEN_RUN ${PROJECT_SOURCE_DIR}/tests/support/screen-run)
set(KESTRUNE_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/screenshots)

function(kestrune_add_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS;ZONED;ENV;BACKENDS;SCREEN;WM" ${ARGN})
  string(REPLACE "/" "_" _id "${folder}")
  set(_exe tests_${_id})
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(${_exe} ${_sources})
  kestrune_autogen_on_sources(${_exe} ${_sources})
  target_link_libraries(${_exe} PRIVATE kestrune_testsupport ${ARG_LIBS} Qt5::Test)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*test.cpp)
  foreach(_file ${_tests})
    get_filename_component(_name ${_file} NAME_WE)
    if(_name IN_LIST ARG_SCREEN OR _name IN_LIST ARG_WM)
      set(_lane ${KESTRUNE_SCREEN_RUN})
      if(_name IN_LIST ARG_WM)
        list(APPEND _lane --wm)
      endif()
      add_test(NAME ${folder}/${_name} COMMAND ${_lane} $<TARGET_FILE:${_exe}> ${_name})
      set_tests_properties(${folder}/${_name} PROPERTIES
        ENVIRONMENT "TZ=UTC;KESTRUNE_SCREENSHOT_DIR=${KESTRUNE_SCREENSHOT_DIR};${ARG_ENV}" TIMEOUT 600
        LABELS screen RESOURCE_LOCK screen)
      continue()
    endif()
    add_test(NAME ${folder}/${_name} COMMAND ${_exe} ${_name})
    set_tests_properties(${folder}/${_name} PROPERTIES
      ENVIRONMENT "TZ=UTC;${ARG_ENV}" TIMEOUT 600)
    if(_name IN_LIST ARG_ZONED)
      foreach(_zone ${KESTRUNE_TEST_ZONES})
        add_test(NAME ${folder}/${_name}@${_zone} COMMAND ${_exe} ${_name})
        set_tests_properties(${folder}/${_name}@${_zone} PROPERTIES
          ENVIRONMENT "TZ=${_zone};${ARG_ENV}" TIMEOUT 600)
      endforeach()
    endif()
    if(_name IN_LIST ARG_BACKENDS)
      add_test(NAME ${folder}/${_name}@postgres COMMAND ${_exe} ${_name})
      set_tests_properties(${folder}/${_name}@postgres PROPERTIES
        ENVIRONMENT "TZ=UTC;KESTRUNE_TEST_BACKEND=postgres;${ARG_ENV}" TIMEOUT 600)
    endif()
  endforeach()
endfunction()
