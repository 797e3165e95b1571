# Installs the build into PREFIX and checks what landed there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${_output}")
endif()

foreach(_file
    bin/kestruneme
    libexec/kestruneme/kestruneme-full
    share/applications/kestruneme.desktop
    share/icons/hicolor/scalable/apps/kestruneme.svg
    share/icons/hicolor/16x16/apps/kestruneme.png
    share/icons/hicolor/48x48/apps/kestruneme.png
    share/icons/hicolor/256x256/apps/kestruneme.png
    share/kestruneme/translations/tallyforge_de.qm
    share/kestruneme/translations/tallyforge_fr.qm)
  if(NOT EXISTS ${PREFIX}/${_file})
    message(FATAL_ERROR "not installed: ${_file}")
  endif()
endforeach()

# What the desktop starts hands a link to a running program without loading
# Qt or the libraries of the window: those are the full program's alone.
find_program(_readelf readelf)
if(NOT _readelf)
  message(FATAL_ERROR "readelf is missing (binutils)")
endif()
execute_process(COMMAND ${_readelf} -d ${PREFIX}/bin/kestruneme OUTPUT_VARIABLE _dynamic)
foreach(_library Qt5Core Qt5WebEngine Qt5Widgets Qt5Gui Qt5Quick Qt5Qml Qt5Sql)
  if(_dynamic MATCHES "lib${_library}\\.so")
    message(FATAL_ERROR "bin/kestruneme loads lib${_library}:\n${_dynamic}")
  endif()
endforeach()
execute_process(COMMAND ${_readelf} -d ${PREFIX}/libexec/kestruneme/kestruneme-full OUTPUT_VARIABLE _dynamic)
if(NOT _dynamic MATCHES "libQt5Quick\\.so")
  message(FATAL_ERROR "the full program does not name its libraries:\n${_dynamic}")
endif()

file(READ ${PREFIX}/share/applications/kestruneme.desktop _entry)
foreach(_line "Exec=${PREFIX}/bin/kestruneme %u" "MimeType=x-scheme-handler/kestrune;" "Icon=kestruneme")
  string(FIND "${_entry}" "${_line}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${_line}\":\n${_entry}")
  endif()
endforeach()

find_program(_validator desktop-file-validate)
if(NOT _validator)
  message(FATAL_ERROR "desktop-file-validate is missing (scripts/bootstrap installs it)")
endif()
execute_process(COMMAND ${_validator} ${PREFIX}/share/applications/kestruneme.desktop
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _result EQUAL 0 OR NOT _output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${_output}")
endif()
file(REMOVE_RECURSE ${PREFIX})
