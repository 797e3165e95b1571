# Precompiled headers. Two thirds of a file's compile time went into parsing
# the Qt and standard library headers it includes (about 100,000 lines for a
# file of the task view); each library and test executable now parses the
# common ones once and every one of its files starts from that. The set
# follows the Qt modules the target reaches, so a storage library does not
# carry the QML headers. Project headers stay out of it: a change to one of
# them never invalidates a precompiled header.
option(KESTRUNE_PRECOMPILE "Precompile the common Qt headers of every library and test" ON)

set(KESTRUNE_PCH_CORE
  <algorithm> <functional> <memory> <vector>
  <QObject> <QString> <QStringList> <QVariant> <QVariantMap> <QHash> <QMap> <QSet> <QList> <QVector>
  <QDateTime> <QDebug> <QPointer> <QTimer> <QSettings> <QFile> <QFileInfo> <QDir> <QUrl>
  <QRegularExpression> <QModelIndex> <QAbstractItemModel> <QJsonObject> <QJsonArray> <QJsonDocument>)
set(KESTRUNE_PCH_Sql <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>)
set(KESTRUNE_PCH_Gui <QColor> <QImage> <QFont>)
set(KESTRUNE_PCH_Qml <QQmlEngine> <QQmlContext> <QQmlComponent> <QQmlApplicationEngine>)
set(KESTRUNE_PCH_Quick <QQuickItem> <QQuickWindow>)
set(KESTRUNE_PCH_Test <QTest> <QSignalSpy>)

# The Qt modules a target reaches through its own links and those of the
# project's libraries it links.
function(_kestrune_qt_modules target out)
  set(_seen "")
  set(_queue ${target})
  set(_modules "")
  while(_queue)
    list(POP_FRONT _queue _current)
    if(_current IN_LIST _seen OR NOT TARGET ${_current})
      continue()
    endif()
    list(APPEND _seen ${_current})
    if(_current MATCHES "^Qt5::(.+)$")
      list(APPEND _modules ${CMAKE_MATCH_1})
      get_target_property(_links ${_current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(_links ${_current} LINK_LIBRARIES)
    endif()
    if(_links)
      foreach(_link ${_links})
        # Generator expressions of imported targets name no further module.
        if(NOT _link MATCHES "^\\$<")
          list(APPEND _queue ${_link})
        endif()
      endforeach()
    endif()
  endwhile()
  list(REMOVE_DUPLICATES _modules)
  set(${out} ${_modules} PARENT_SCOPE)
endfunction()

# Modules that choose the headers, or whose QT_<MODULE>_LIB macro the
# headers read (QTest's header adds its widget, GUI and network helpers when
# those are defined). A precompiled header can serve another target only
# where these agree; the macros of the other modules appear in none of the
# headers.
set(KESTRUNE_PCH_KEY_MODULES Gui Network Qml Quick Sql Test Widgets)

# Targets that agree on those modules get the same headers and the same
# macros, so one precompiled header serves them all: it is built once, by a
# small object library of its own per set of modules, and every such target
# reuses it. Before, each library and test folder built its own, 10 to 50 s
# apiece.
function(_kestrune_precompile_now target)
  _kestrune_qt_modules(${target} _reached)
  set(_modules Core)
  foreach(_module ${KESTRUNE_PCH_KEY_MODULES})
    if(_module IN_LIST _reached)
      list(APPEND _modules ${_module})
    endif()
  endforeach()
  string(JOIN "_" _key ${_modules})
  string(TOLOWER "kestrune_pch_${_key}" _host)
  if(NOT TARGET ${_host})
    set(_headers ${KESTRUNE_PCH_CORE})
    foreach(_module Sql Gui Qml Quick Test)
      if(_module IN_LIST _modules)
        list(APPEND _headers ${KESTRUNE_PCH_${_module}})
      endif()
    endforeach()
    set(_source ${PROJECT_BINARY_DIR}/precompiled/${_host}.cpp)
    if(NOT EXISTS ${_source})
      file(WRITE ${_source} "// Holds the precompiled header that the targets of one set of Qt modules share.\n")
    endif()
    add_library(${_host} OBJECT ${_source})
    set_target_properties(${_host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    foreach(_module ${_modules})
      target_link_libraries(${_host} PRIVATE Qt5::${_module})
    endforeach()
    target_precompile_headers(${_host} PRIVATE ${_headers})
    if("Test" IN_LIST _modules AND NOT KESTRUNE_OPTIMIZE_TESTS)
      target_compile_options(${_host} PRIVATE -O0)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_host})
endfunction()

# Test code is compiled without optimisation: it runs for seconds, while
# optimising it cost a third of a cold build. The libraries under test keep
# the build type's flags. Tests are the only targets that reach QtTest, so
# their precompiled headers are never shared with a library.
option(KESTRUNE_OPTIMIZE_TESTS "Compile test code with the build type's optimisation" OFF)

function(_kestrune_target_settled target)
  _kestrune_qt_modules(${target} _reached)
  if("Test" IN_LIST _reached AND NOT KESTRUNE_OPTIMIZE_TESTS)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(KESTRUNE_PRECOMPILE)
    _kestrune_precompile_now(${target})
  endif()
endfunction()

# Called where a target is made; the headers are chosen once the folder has
# added all of the target's links.
function(kestrune_precompile target)
  # A deferred call reads its arguments when it runs: the name is spelled
  # into it now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _kestrune_target_settled [[${target}]])")
endfunction()
