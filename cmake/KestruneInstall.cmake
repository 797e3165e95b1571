# What `cmake --install` puts where the desktop looks: the program, its
# desktop entry (the kestrune: link handler), the icon in the hicolor theme
# and the translations.
include(GNUInstallDirs)

set(_desktop ${PROJECT_SOURCE_DIR}/src/resources/desktop)
install(TARGETS kestruneme RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kestruneme_full RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kestruneme)
# The entry names the program where it was installed, so the prefix given
# to `cmake --install` counts, not the one of the build.
install(CODE "
  set(KESTRUNE_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kestruneme\")
  configure_file(\"${_desktop}/kestruneme.desktop.in\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kestruneme.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kestruneme.desktop\")
")
install(FILES ${_desktop}/kestruneme.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The fixed sizes, drawn from the one picture.
find_program(KESTRUNE_RSVG_CONVERT rsvg-convert)
if(KESTRUNE_RSVG_CONVERT)
  set(_icons "")
  foreach(_size 16 32 48 64 128 256)
    set(_png ${PROJECT_BINARY_DIR}/icons/${_size}/kestruneme.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${_size}
      COMMAND ${KESTRUNE_RSVG_CONVERT} -w ${_size} -h ${_size} -o ${_png} ${_desktop}/kestruneme.svg
      DEPENDS ${_desktop}/kestruneme.svg VERBATIM)
    list(APPEND _icons ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
  add_custom_target(kestrune_icons ALL DEPENDS ${_icons})
endif()

install(FILES ${PROJECT_BINARY_DIR}/src/resources/tallyforge_de.qm ${PROJECT_BINARY_DIR}/src/resources/tallyforge_fr.qm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kestruneme/translations)
