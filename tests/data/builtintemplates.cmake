# Rebuilds the built-in project templates into a folder of the test's own and
# compares every file with the committed one: a change of the schema (or of
# a template's SQL) without scripts/build-templates fails here.
#
#   cmake -DBUILDER=<kestrune_templatebuilder> -DSOURCE=<src/resources> -DSCRATCH=<folder> -P builtintemplates.cmake
cmake_minimum_required(VERSION 3.13)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${BUILDER}" "${SOURCE}/templates/sql" "${SCRATCH}"
                RESULT_VARIABLE _result OUTPUT_QUIET ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "The template builder failed (${_result}): ${_errors}")
endif()

file(GLOB_RECURSE _made RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB_RECURSE _committed RELATIVE "${SOURCE}" "${SOURCE}/templates/*/Projects/*")
list(APPEND _committed templates.qrc)
set(_stale)
foreach(_file IN LISTS _made)
  if(NOT EXISTS "${SOURCE}/${_file}")
    list(APPEND _stale "${_file} (not committed)")
    continue()
  endif()
  file(SHA256 "${SCRATCH}/${_file}" _new)
  file(SHA256 "${SOURCE}/${_file}" _old)
  if(NOT _new STREQUAL _old)
    list(APPEND _stale "${_file}")
  endif()
endforeach()
foreach(_file IN LISTS _committed)
  if(NOT _file IN_LIST _made)
    list(APPEND _stale "${_file} (no longer made)")
  endif()
endforeach()
list(LENGTH _made _count)
if(_stale)
  string(REPLACE ";" "\n  " _list "${_stale}")
  message(FATAL_ERROR "The committed built-in templates are out of date:\n  ${_list}\n"
                      "Run scripts/build-templates and commit its output.")
endif()
message(STATUS "${_count} built-in template files are up to date")
file(REMOVE_RECURSE "${SCRATCH}")
