cmake_minimum_required(VERSION 3.25)

# The house rule of the controllers whose members come in families, checked
# on every `make test`: the header has one section per family, each section's
# comment names its file ("// ---- Menu state (mainwindowqmlintegrated_menustate.cpp)"),
# and every member declared in a section is defined in the file the section
# names, not in another family file. A section whose comment names no file
# (signals, shared fields) may define nothing. A reader who opens a section's
# file then finds every body of that section there.
#
#   cmake -DHEADER=<controller header> -DCLASS=<class name> -P checkfamilyfiles.cmake
#
# A controller built of faces (base classes that each declare a group of
# its families) names every header and its class, the controller's own
# first: -DHEADER=<controller header>,<face header>,... and
# -DCLASS=<class>,<face class>,...; a member counts for the class it is
# defined on, and every family file must be named by a section of one of
# them.
#
# A controller whose families are still moving into their files can hold
# some of them to the rule already: -DFAMILIES=<file>,<file>,... names them,
# and only a member defined in one of those files or declared in a section
# naming one of them counts.
#
# The family files are the header's own .cpp and every <header name>_*.cpp
# beside it. To see it refuse a misplaced member, move one definition into
# another family file and run `ctest -R layers/familyfiles`.

string(REPLACE "," ";" _headers "${HEADER}")
string(REPLACE "," ";" _classes "${CLASS}")
if(NOT _classes)
  message(FATAL_ERROR "no class named (-DCLASS=...)")
endif()
list(LENGTH _headers _header_count)
list(LENGTH _classes _class_count)
if(NOT _header_count EQUAL _class_count)
  message(FATAL_ERROR "${_header_count} headers for ${_class_count} classes: name one class for each header")
endif()
set(_absolute_headers "")
foreach(_header IN LISTS _headers)
  if(NOT EXISTS "${_header}")
    message(FATAL_ERROR "no controller header at '${_header}'")
  endif()
  get_filename_component(_header "${_header}" ABSOLUTE)
  list(APPEND _absolute_headers "${_header}")
endforeach()
list(GET _classes 0 CLASS)

string(REPLACE "," ";" _held_families "${FAMILIES}")

list(GET _absolute_headers 0 HEADER)
get_filename_component(_folder "${HEADER}" DIRECTORY)
get_filename_component(_stem "${HEADER}" NAME_WE)
file(GLOB _family_files "${_folder}/${_stem}.cpp" "${_folder}/${_stem}_*.cpp")
list(SORT _family_files)

# The lines of a file as a list. Semicolons and brackets would split or join
# CMake list items, so they are replaced first: a semicolon by "<sc>", which
# tells a declaration's end from a comma that ends the first line of a long
# signature.
function(_family_lines path out)
  file(READ "${path}" _text)
  string(REPLACE ";" "<sc>" _text "${_text}")
  string(REPLACE "[" "<" _text "${_text}")
  string(REPLACE "]" ">" _text "${_text}")
  string(REPLACE "\\" "/" _text "${_text}")
  string(REPLACE "\n" ";" _text "${_text}")
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

# The sections of each header and the members each declares. A member
# declared in several sections of its class (overloads kept apart) may
# live in any of their files.
set(_named_files "")
set(_declared "")
foreach(_index RANGE 1 ${_class_count})
  math(EXPR _index "${_index} - 1")
  list(GET _absolute_headers ${_index} _header)
  list(GET _classes ${_index} _class)
  _family_lines("${_header}" _header_lines)
  set(_section "")
  set(_in_class FALSE)
  set(_declared_here "")
  foreach(_line IN LISTS _header_lines)
    if(_line MATCHES "^class ${_class}[ :]|^class ${_class}$")
      set(_in_class TRUE)
      continue()
    endif()
    if(NOT _in_class)
      continue()
    endif()
    if(_line MATCHES "^}")
      break()
    endif()
    if(_line MATCHES "^[ \t]*// ----")
      if(_line MATCHES "\\(([A-Za-z0-9_]+\\.cpp)\\)")
        set(_section "${CMAKE_MATCH_1}")
        list(APPEND _named_files "${_section}")
      else()
        set(_section "<none>")
      endif()
      continue()
    endif()
    if(_section STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" _code "${_line}")
    # The first name followed by an opening parenthesis names the member;
    # macros (Q_ENUM, Q_PROPERTY) and continuation lines of a long
    # declaration name nothing.
    if(_code MATCHES "^[ \t]*[A-Za-z_~]" AND _code MATCHES "(~?[A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      set(_name "${CMAKE_MATCH_1}")
      if(_name MATCHES "^Q_" OR _code MATCHES "^[ \t]*(return|emit|if|for|while)[ \t(]")
        continue()
      endif()
      string(REPLACE "~" "_dtor_" _key "${_class}::${_name}")
      if(NOT DEFINED _sections_of_${_key})
        list(APPEND _declared "${_class}::${_name}")
        list(APPEND _declared_here "${_name}")
      endif()
      list(APPEND _sections_of_${_key} "${_section}")
    endif()
  endforeach()
  if(NOT _declared_here)
    message(FATAL_ERROR "${_header}: no section comment names a file for ${_class}")
  endif()
endforeach()

set(_failures "")
# A finding counts when every family is held to the rule, or when the file
# it is about or the file its member's section names is one of those held.
# An overload declared in a section that names no file yet belongs to a
# family still moving into its files: a file not held that defines it is
# judged once every family is.
function(_family_finding file homes text)
  if(_held_families)
    if(NOT file IN_LIST _held_families AND "<none>" IN_LIST homes)
      return()
    endif()
    set(_held FALSE)
    foreach(_candidate IN LISTS file homes)
      if(_candidate IN_LIST _held_families)
        set(_held TRUE)
      endif()
    endforeach()
    if(NOT _held)
      return()
    endif()
  endif()
  set(_failures ${_failures} "${text}" PARENT_SCOPE)
endfunction()

foreach(_path IN LISTS _family_files)
  get_filename_component(_file "${_path}" NAME)
  file(RELATIVE_PATH _shown "${_folder}/../.." "${_path}") # ui/mainwindow/...
  if(NOT _file IN_LIST _named_files)
    _family_finding("${_file}" "" "${_shown} is a family file of ${CLASS}, but no header section names it")
  endif()
  _family_lines("${_path}" _lines)
  foreach(_line IN LISTS _lines)
    # A definition starts at the left edge; calls and connections are
    # indented, and a declaration ends with a semicolon (now "<sc>").
    if(NOT _line MATCHES "^[A-Za-z_]" OR _line MATCHES "<sc>[ \t]*$")
      continue()
    endif()
    set(_class "")
    foreach(_candidate IN LISTS _classes)
      if(_line MATCHES "(^|[^A-Za-z0-9_:&])${_candidate}::(~?[A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
        set(_class "${_candidate}")
        set(_member "${CMAKE_MATCH_2}")
        break()
      endif()
    endforeach()
    if(_class STREQUAL "")
      continue()
    endif()
    string(REPLACE "~" "_dtor_" _key "${_class}::${_member}")
    if(NOT DEFINED _sections_of_${_key})
      _family_finding("${_file}" "" "${_shown} defines ${_class}::${_member}, which no header section declares")
    elseif(NOT _file IN_LIST _sections_of_${_key})
      set(_homes ${_sections_of_${_key}})
      list(REMOVE_DUPLICATES _homes)
      list(JOIN _homes " or " _home)
      if(_home STREQUAL "<none>")
        set(_home "no file")
      endif()
      _family_finding("${_file}" "${_homes}" "${_shown} defines ${_class}::${_member}, whose header section names ${_home}")
    endif()
  endforeach()
endforeach()

if(_failures)
  list(JOIN _failures "\n  " _text)
  message(FATAL_ERROR "Members of ${CLASS} live outside the file their section names:\n  ${_text}")
endif()
list(LENGTH _family_files _files)
list(LENGTH _declared _members)
if(_held_families)
  list(LENGTH _held_families _held)
  message(STATUS "${CLASS}: ${_held} of ${_files} family files held to the rule, each defining only its section's members")
else()
  message(STATUS "${CLASS}: ${_members} member names in ${_files} family files, each defined in its section's file")
endif()
