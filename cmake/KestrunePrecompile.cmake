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

function(_kestrune_precompile_now target)
  _kestrune_qt_modules(${target} _modules)
  set(_headers ${KESTRUNE_PCH_CORE})
  foreach(_module Sql Gui Qml Quick Test)
    if(_module IN_LIST _modules)
      list(APPEND _headers ${KESTRUNE_PCH_${_module}})
    endif()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# Called where a target is made; the headers are chosen once the folder has
# added all of the target's links.
function(kestrune_precompile target)
  if(KESTRUNE_PRECOMPILE)
    # A deferred call reads its arguments when it runs: the name is spelled
    # into it now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _kestrune_precompile_now [[${target}]])")
  endif()
endfunction()
